// Draws a sample picture, puts it through the three plug-ins, and writes the results side by side as a BMP.
// Each `picture.Call("Method", ...)` is what `picture.Method(...)` is in BASIC.
//
//   contact_sheet PLUGIN_FOLDER SHEET.bmp

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "standin/host.h"

using namespace standin;

namespace {

constexpr int ImageFormatRGB = 1, ScaleLanczos3 = 3, DitherOrdered4x4Matrix = 3;
constexpr int side = 160, gap = 8, columns = 6;

struct Tile {
    const char* caption;
    Ref picture;
};

Ref NewPicture(int width, int height) {
    return Host::Current().New("PictureKZV", width, height, ImageFormatRGB);
}

// `colourAt` answers &hRRGGBB.
Ref Drawn(int (*colourAt)(int x, int y)) {
    Bytes bytes;
    for (int i = 0; i < side * side; ++i) {
        for (const int shift : {16, 8, 0}) {
            bytes.push_back(static_cast<Byte>(colourAt(i % side, i / side) >> shift));
        }
    }
    Ref picture = NewPicture(side, side);
    picture.Assign("DataStringInFormat", ImageFormatRGB, String{bytes});
    return picture;
}

// A house on a striped hill, under the sun.
int Landscape(int x, int y) {
    if (x > 44 && x < 58 && y > 96 && y < 120) return 0x503828;
    if (x > 26 && x < 76 && y > 84 && y < 120) return 0xE0D8C0;
    if (y <= 84 && y > 54 + std::abs(x - 51)) return 0xB04030;
    if (y > 108 + 8 * std::sin(x / 22.0)) return (x + 2 * y) / 10 % 2 == 0 ? 0x489040 : 0x307838;
    if (std::hypot(x - 118, y - 38) < 20) return 0xE8C850;
    return (60 + y) << 16 | (100 + y * 3 / 4) << 8 | 200;
}

// Black in the middle, fading to white.
int Vignette(int x, int y) {
    return 0x010101 * std::clamp(static_cast<int>(std::hypot(x - side / 2, y - side / 2) * 7 - 300), 0, 255);
}

std::vector<Tile> LumariTiles(const Ref& sample) {
    const auto filtered = [&](const char* method, auto... arguments) {
        return sample.Call(method, nil, arguments...).Object();
    };
    const auto changed = [&](const char* method, auto... arguments) {
        Ref copy = sample.Call("Clone").Object();
        copy.Call(method, arguments...);
        return copy;
    };
    const Ref detail = sample.Call("ClipImage", 56, 44, 48, 48).Object();
    const Ref turned = sample.Call("Rotate", 30.0, 255, 255, 255, 0, 0).Object();

    std::vector<int> emboss(25), negative(256);
    emboss[6] = -2, emboss[12] = 1, emboss[18] = 2;
    for (int i = 0; i < 256; ++i) negative[i] = 255 - i;

    return {
        {"the sample", sample},
        {"a detail, enlarged by Scale with Lanczos 3",
         changed("Scale", detail, nil, ScaleLanczos3, side, side)},
        {"the same by ScaleFast", changed("ScaleFast", detail, side, side)},
        {"HMirror", changed("HMirror")},
        {"Rotate90", filtered("Rotate90")},
        {"Rotate by 30 degrees, scaled to fit", changed("Scale", turned, nil, ScaleLanczos3, side, side)},
        {"AutoLevel", changed("AutoLevel")},
        {"GammaFilter", filtered("GammaFilter", 2.2)},
        {"GainFilter", filtered("GainFilter", 0.85, 0.5)},
        {"SolarizeFilter", filtered("SolarizeFilter")},
        {"TransferFilter, as a negative", filtered("TransferFilter", Make<IntegerArray>(negative))},
        {"DitherFilter, 2 levels", filtered("DitherFilter", DitherOrdered4x4Matrix, 2)},
        {"BoxBlurFilter", filtered("BoxBlurFilter", 4.0)},
        {"BoxBlurFractionalFilter", filtered("BoxBlurFractionalFilter", 0.9)},
        {"UnsharpFilter", changed("UnsharpFilter", filtered("BoxBlurFilter", 3.0), 0.5, 0)},
        {"ApplyMatrix, embossing", filtered("ApplyMatrix", Make<IntegerArray>(emboss))},
        {"OilFilter", filtered("OilFilter", 8, 5)},
        {"DiffuseFilter", filtered("DiffuseFilter", 3)},
        {"EngraveFilter", filtered("EngraveFilter", 2)},
        {"NeonFilter", filtered("NeonFilter")},
        {"StampFilter", filtered("StampFilter", 3.0, 0.55, 0.1, Color{0x202060}, Color{0xFFF0D0})},
    };
}

// Veltra and Quorix work on the host's own pictures. Lumari makes those, and wraps the results again.
std::vector<Tile> HostPictureTiles(Host& host, const Ref& sample) {
    const Ref picture = sample.Call("CopyPicture").Object();
    const Ref turned = sample.Call("Rotate90").Object().Call("CopyPicture").Object();
    const Ref mask = Drawn(Vignette).Call("CopyPicture").Object();

    const Value blended = host.Call("BlendPicturesKZV", picture, 0.6, turned, 0.4);
    const Value masked = host.Call("BlendPicturesWithMaskKZV", picture, turned, mask);
    picture.Call("CombineKZV", mask, nil, 40, -40, 0, 0, side, side, true, Color{0xFF4080});
    return {
        {"Veltra: blended with its turned self", host.New("PictureKZV", blended)},
        {"Veltra: the same through a round mask", host.New("PictureKZV", masked)},
        {"Quorix: a colour painted through that mask", host.New("PictureKZV", picture)},
    };
}

void WriteBmp(const std::filesystem::path& path, const Picture& picture) {
    const auto size = static_cast<int>(picture.AllBytes().size());
    const int header[] = {
        54 + size, 0, 54, 40, picture.width, -picture.height, 1 | picture.depth << 16, 0, size, 0, 0, 0, 0};
    std::ofstream file;
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file.open(path, std::ios::binary);
    file.write("BM", 2).write(reinterpret_cast<const char*>(header), sizeof header);
    file.write(reinterpret_cast<const char*>(picture.pixels), size).flush();
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 3) throw std::invalid_argument("usage: contact_sheet PLUGIN_FOLDER SHEET.bmp");
    Host host;
    host.Load(argv[1]);

    const Ref sample = Drawn(Landscape);
    std::vector<Tile> tiles = LumariTiles(sample);
    for (const Tile& tile : HostPictureTiles(host, sample)) tiles.push_back(tile);

    const int count = static_cast<int>(tiles.size()), rows = (count + columns - 1) / columns;
    const Ref sheet = NewPicture(gap + columns * (side + gap), gap + rows * (side + gap));
    sheet.Call("FillRectRGB", Color{0xFFFFFF});
    for (int i = 0; i < count; ++i) {
        const int row = i / columns, column = i % columns;
        if (!tiles[i].picture) throw std::runtime_error(std::string(tiles[i].caption) + " gave no picture");
        sheet.Call("CopyPixels", tiles[i].picture, gap + column * (side + gap), gap + row * (side + gap),
                   side, side);
        std::printf("row %d, tile %d: %s\n", row + 1, column + 1, tiles[i].caption);
    }
    WriteBmp(argv[2], sheet.Call("CopyPicture").Object().As<Picture>());
    std::printf("The contact sheet is %s\n", argv[2]);
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
