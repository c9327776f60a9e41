#include "tests/support/image.h"

#include <algorithm>

namespace {

Byte* RawRow(const Ref& picture, int y) {
    return picture.Call("RawRow", y).Object().As<MemoryBlock>().pointer;
}

struct Geometry {
    explicit Geometry(const Ref& picture) : pixelSize(picture.Get("PixelSize").Integer()) {
        if (picture.Get("IsRGB").Boolean()) {
            offsets = Properties(picture, {"RedOffset", "GreenOffset", "BlueOffset"});
        }
        if (picture.Get("IsGray").Boolean()) offsets = Properties(picture, {"GrayOffset"});
        if (picture.Get("HasAlpha").Boolean()) offsets.push_back(picture.Get("AlphaOffset").Integer());
    }

    void Put(Byte* row, int left, const Image& image, int y) const {
        for (int x = 0; x < image.width; ++x) {
            for (int c = 0; c < image.channels; ++c) {
                row[(left + x) * pixelSize + offsets.at(c)] = static_cast<Byte>(image.At(x, y, c));
            }
        }
    }

    int pixelSize;
    Numbers offsets;
};

Ref NewRoot(int width, int height, int format, Storage storage) {
    Host& host = Host::Current();
    if (storage == Storage::Mapped || storage == Storage::MappedView) {
        return host.New("PictureKZV", width, height, format, 0, nil);
    }
    if (storage != Storage::Block) return NewPicture(width, height, format);
    const int rowSize = width * NewPicture(1, 1, format).Get("PixelSize").Integer();
    return host.New("PictureKZV", Block(Bytes(rowSize * height)), width, height, format, rowSize);
}

constexpr int storageCount = 5;
int partnersMade = 0;

}  // namespace

int ChannelsOf(int format) {
    constexpr int channels[] = {0, 3, 4, 3, 4, 3, 3, 4, 3, 4, 3, 1, 2, 2, 0, 1, 1, 1, 1, 1, 1, 1};
    return channels[format];
}

Numbers AllFormats() {
    Numbers formats;
    for (int number = 1; number <= format::Last; ++number) {
        if (number != format::Scaling) formats.push_back(number);
    }
    return formats;
}

Image Image::Of(int width, int height, int channels, const std::function<int(int, int, int)>& value) {
    Image image{width, height, channels, Numbers(width * height * channels)};
    auto next = image.values.begin();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            for (int c = 0; c < channels; ++c) *next++ = value(x, y, c);
        }
    }
    return image;
}

Image Image::Flat(int width, int height, const Numbers& pixel) {
    return Of(width, height, static_cast<int>(pixel.size()), [&](int, int, int c) { return pixel[c]; });
}

Image Image::Noisy(int width, int height, int channels) {
    const Bytes noise = Noise(width * height * channels);
    return {width, height, channels, {noise.begin(), noise.end()}};
}

int Image::Nearest(std::int64_t x, std::int64_t y, int channel) const {
    return At(static_cast<int>(std::clamp<std::int64_t>(x, 0, width - 1)),
              static_cast<int>(std::clamp<std::int64_t>(y, 0, height - 1)), channel);
}

Image Image::With(const std::function<int(int, int, int)>& value) const {
    return Of(width, height, channels, value);
}

Image Image::ConvertedFor(int destChannels) const {
    const int colours = destChannels < 3 ? 1 : 3;
    const bool carriesAlpha = channels % 2 == 0 && destChannels % 2 == 0;
    return Of(width, height, colours + carriesAlpha, [&](int x, int y, int c) {
        if (c == colours) return At(x, y, channels - 1);
        if (channels < 3) return At(x, y, 0);
        return colours == 3 ? At(x, y, c) : (77 * At(x, y, 0) + 151 * At(x, y, 1) + 28 * At(x, y, 2)) / 256;
    });
}

Image ImageOf(const Ref& picture) {
    const Geometry geometry(picture);
    const Byte* row = nullptr;
    return Image::Of(picture.Get("Width").Integer(), picture.Get("Height").Integer(),
                     static_cast<int>(geometry.offsets.size()), [&](int x, int y, int c) {
                         if (x == 0 && c == 0) row = RawRow(picture, y);
                         return row[x * geometry.pixelSize + geometry.offsets[c]];
                     });
}

Ref NewPicture(int width, int height, int format) {
    return Host::Current().New("PictureKZV", width, height, format);
}

Ref PictureOf(const Image& image, int format) {
    Ref picture = NewPicture(image.width, image.height, format);
    const Geometry geometry(picture);
    for (int y = 0; y < image.height; ++y) geometry.Put(RawRow(picture, y), 0, image, y);
    return picture;
}

Canvas::Canvas(int width, int height, int format, Storage storage) {
    const bool isView = storage == Storage::View || storage == Storage::MappedView;
    root_ = NewRoot(width + (isView ? 5 : 0), height + (isView ? 2 : 0), format, storage);
    picture = isView ? root_.Call("ClipImage", 3, 1, width, height).Object() : root_;

    // A mapped row is mostly padding, of which the first bytes are enough to watch.
    const Numbers shape = Properties(root_, {"Width", "PixelSize", "RowSize", "Height"});
    for (int y = 0; y < shape[3]; ++y) {
        rows_.push_back(Noise(std::min(shape[0] * shape[1] + 64, shape[2])));
        std::copy(rows_[y].begin(), rows_[y].end(), RawRow(root_, y));
    }
    image = ImageOf(picture);
}

void Canvas::CheckHolds(const Image& expected, int left, int top) const {
    const Geometry geometry(picture);
    top += picture.Get("RowOffset").Integer();
    for (int y = 0; y < std::ssize(rows_); ++y) {
        Bytes wanted = rows_[y];
        if (y >= top && y < top + expected.height) geometry.Put(wanted.data(), left, expected, y - top);
        const auto [want, have] = std::mismatch(wanted.begin(), wanted.end(), RawRow(root_, y));
        if (want == wanted.end()) continue;
        FAIL("byte ", want - wanted.begin(), " of stored row ", y, " is ", int{*have}, " and should be ",
             int{*want});
    }
}

Canvas PartnerCanvas(int width, int height, int channels) {
    Numbers formats = AllFormats();
    std::erase_if(formats, [&](int format) { return ChannelsOf(format) != channels; });
    const int turn = partnersMade++;
    return {width, height, formats[turn / 3 % formats.size()],
            static_cast<Storage>(turn * 2 / 7 % storageCount)};
}

void ForEachSetup(const std::function<void(const Setup&)>& check) {
    std::vector<Setup> setups;
    for (const int format : AllFormats()) {
        for (int storage = 0; storage < storageCount; ++storage) {
            setups.push_back({19 + format, 9, format, static_cast<Storage>(storage)});
        }
    }
    for (const int format : {format::G, format::AG, format::RGB, format::BGRA, format::XRGB}) {
        for (const auto& [width, height] : {std::pair{1, 1}, {2, 3}, {5, 2}, {2100, 3}, {9, 140}}) {
            setups.push_back({width, height, format, Storage::Block});
        }
    }
    partnersMade = 0;
    for (const Setup& setup : setups) {
        INFO(setup.width, " x ", setup.height, ", format ", setup.format, ", storage ",
             static_cast<int>(setup.storage));
        check(setup);
    }
}

void CheckFilter(const Filter& filter, const Model& model) {
    ForEachSetup([&](const Setup& setup) {
        const Canvas source = setup.Make();
        const Image expected = model(source.image);
        const int spare = setup.storage == Storage::Block ? 0 : 2;
        const bool hasAlphaToSpare = expected.channels % 2 == 1 && setup.storage == Storage::View;
        const Canvas dest = PartnerCanvas(expected.width + spare, expected.height + spare,
                                          expected.channels + hasAlphaToSpare);
        REQUIRE(filter(source.picture, dest.picture).Object() == dest.picture);
        dest.CheckHolds(expected);
        source.CheckUntouched();
    });
}

void CheckInPlace(const std::function<void(const Ref&)>& operation, const Model& model) {
    ForEachSetup([&](const Setup& setup) {
        const Canvas canvas = setup.Make();
        operation(canvas.picture);
        canvas.CheckHolds(model(canvas.image));
    });
}
