#include "tests/support/image.h"

namespace {

Image HalfTurned(const Image& in) {
    return in.With([&](int x, int y, int c) { return in.At(in.width - 1 - x, in.height - 1 - y, c); });
}

Image TurnedLeft(const Image& in) {
    return Image::Of(in.height, in.width, in.channels,
                     [&](int x, int y, int c) { return in.At(in.width - 1 - y, x, c); });
}

}  // namespace

PLUGIN_TEST("mirrors and the half turn in place") {
    CheckInPlace([](const Ref& picture) { picture.Call("HMirror"); },
                 [](const Image& in) {
                     return in.With([&](int x, int y, int c) { return in.At(in.width - 1 - x, y, c); });
                 });
    CheckInPlace([](const Ref& picture) { picture.Call("VMirror"); },
                 [](const Image& in) {
                     return in.With([&](int x, int y, int c) { return in.At(x, in.height - 1 - y, c); });
                 });
    CheckInPlace([](const Ref& picture) { picture.Call("Rotate180"); }, HalfTurned);

    const Canvas canvas(3, 3, format::RGB);
    ledger.RefuseNth(2, HeapRequest);
    canvas.picture.Call("Rotate180");
    canvas.CheckUntouched();
}

PLUGIN_TEST("right-angle turns into a destination") {
    const Ref picture = GrayPicture(3, 2, {1, 2, 3, 4, 5, 6});
    for (const char* method : {"Rotate90", "Rotate90slow"}) {
        CHECK_EQ(ValuesOf(picture.Call(method)), Numbers{3, 6, 2, 5, 1, 4});
    }
    for (const char* method : {"Rotate270", "Rotate270slow"}) {
        CHECK_EQ(ValuesOf(picture.Call(method)), Numbers{4, 1, 5, 2, 6, 3});
    }

    CheckFilter([](const Ref& source, const Ref& dest) { return source.Call("Rotate90", dest); }, TurnedLeft);
    CheckFilter([](const Ref& source, const Ref& dest) { return source.Call("Rotate180", dest); },
                HalfTurned);
    CheckFilter([](const Ref& source, const Ref& dest) { return source.Call("Rotate270", dest); },
                [](const Image& in) { return TurnedLeft(HalfTurned(in)); });
}

PLUGIN_TEST("ScaleFast takes the pixel whose cell begins at or before, for every pair of kinds") {
    int turn = 0;
    ForEachSetup([&](const Setup& setup) {
        const int destChannels = 1 + turn % 4, height = 1 + turn * 5 % 17;
        const int width = std::max(setup.width * (turn++ % 3 == 0 ? 23 : 7) / 10, 1);
        const Canvas source = setup.Make(), dest = PartnerCanvas(width + 1, height + 1, destChannels);
        REQUIRE(dest.picture.Call("ScaleFast", source.picture, width, height).Boolean());

        const Image in = source.image.ConvertedFor(destChannels);
        const double xStep = static_cast<double>(in.width) / width,
                     yStep = static_cast<double>(in.height) / height;
        dest.CheckHolds(Image::Of(width, height, in.channels, [&](int x, int y, int c) {
            return in.At(static_cast<int>(x * xStep), static_cast<int>(y * yStep), c);
        }));
    });
}

PLUGIN_TEST("ScaleFast cuts the size to the destination, and takes a negative one for all of it") {
    const Ref source = GrayPicture(2, 1, {1, 2}), dest = NewPicture(4, 2, format::G);
    CHECK_FALSE(dest.Call("ScaleFast", source, 0, 1).Boolean());
    for (const Ref& unfit : {nil, NewPicture(0, 2, format::G), NewPicture(2, 2, format::Scaling)}) {
        CHECK_FALSE(dest.Call("ScaleFast", unfit, 1, 1).Boolean());
    }
    CHECK(dest.Call("ScaleFast", source, 20, 1).Boolean());
    CHECK_EQ(ValuesOf(dest), Numbers{1, 1, 2, 2, 0, 0, 0, 0});
    CHECK(dest.Call("ScaleFast", source, -1, INT_MIN).Boolean());
    CHECK_EQ(ValuesOf(dest), Numbers{1, 1, 2, 2, 1, 1, 2, 2});
}
