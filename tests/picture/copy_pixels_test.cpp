#include "tests/support/image.h"

PLUGIN_TEST("CopyPixels converts between every two layouts") {
    for (const int from : AllFormats()) {
        const Canvas source(27, 2, from, Storage::Block);
        for (const int to : AllFormats()) {
            INFO("from ", from, " to ", to);
            const Canvas dest(27, 2, to, Storage::Block);
            dest.picture.Call("CopyPixels", source.picture);
            dest.CheckHolds(source.image.ConvertedFor(ChannelsOf(to)));
        }
    }
    const Ref gray = NewPicture(5, 1, format::G);
    gray.Call("CopyPixels", PictureOf({5, 1, 3, {255, 255, 255, 255, 0, 0, 0, 255, 0, 0, 0, 255, 10, 20, 30}},
                                      format::RGB));
    CHECK_EQ(ValuesOf(gray), Numbers{255, 76, 150, 27, 18});
}

PLUGIN_TEST("CopyPixels gives the same pixels in every storage") {
    CheckFilter([](const Ref& source, const Ref& dest) { return dest.Call("CopyPixels", source), dest; },
                [](const Image& in) { return in; });
}

PLUGIN_TEST("clipping keeps each destination pixel paired with its source pixel") {
    struct Case {
        int x, width, sourceX;
        Numbers expected;
    };
    const Case cases[] = {
        {1, 5, -3, {0, 0, 0, 0, 1, 2}},
        {-2, 4, 1, {4, 5, 0, 0, 0, 0}},
        {5, -4, 0, {0, 1, 2, 3, 4, 0}},
        {-10, 5, 0, Numbers(6)},
        {0, 6, 5, Numbers(6)},
        {4, INT_MAX, 0, {0, 0, 0, 0, 1, 2}},
        {INT_MAX, INT_MAX, INT_MIN, Numbers(6)},
        {INT_MIN + 9, INT_MAX, INT_MIN + 8, {0, 1, 2, 3, 4, 5}},
    };
    for (const auto& [x, width, sourceX, expected] : cases) {
        const Ref wide = NewPicture(6, 1, format::G), tall = NewPicture(1, 6, format::G);
        wide.Call("CopyPixels", GrayPicture(5, 1, {1, 2, 3, 4, 5}), x, 0, width, 1, sourceX, 0);
        tall.Call("CopyPixels", GrayPicture(1, 5, {1, 2, 3, 4, 5}), 0, x, 1, width, 0, sourceX);
        CHECK_EQ(ValuesOf(wide), expected);
        CHECK_EQ(ValuesOf(tall), expected);
    }

    const Canvas dest(3, 3, format::G);
    for (const Ref& source : {nil, NewPicture(3, 3, format::Scaling), NewPicture(3, 3, 0)}) {
        dest.picture.Call("CopyPixels", source);
    }
    dest.picture.Call("CopyPixels", GrayPicture(2, 1, {8, 9}), 1, 2, 1, 1);
    dest.CheckHolds({1, 1, 1, {8}}, 1, 2);
}

PLUGIN_TEST("a copy within one picture goes pixel by pixel in memory, and row by row in a mapping") {
    constexpr int width = 2100, height = 8;
    for (const auto& [storage, heapRefuses] :
         {std::pair{Storage::Heap, true}, {Storage::Mapped, false}, {Storage::Mapped, true}}) {
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {11, 0}, {-3, 1}, {2, -6}}) {
            const Numbers move{dx, dy};
            CAPTURE(move);
            const Canvas canvas(width, height, dx > 0 ? format::RGB : format::XRGB, storage);
            if (heapRefuses) ledger.RefuseNth(1, HeapRequest);
            canvas.picture.Call("CopyPixels", canvas.picture, dx, dy, width, height);
            ledger.EndRefusal();

            Image expected = canvas.image;
            for (int y = std::max(dy, 0); y < height + std::min(dy, 0); ++y) {
                const Image aside = expected;
                const Image& source = storage == Storage::Mapped ? aside : expected;
                for (int i = std::max(dx, 0) * 3; i < (width + std::min(dx, 0)) * 3; ++i) {
                    expected.values[y * width * 3 + i] = source.At(i / 3 - dx, y - dy, i % 3);
                }
            }
            canvas.CheckHolds(expected);
        }
    }
}
