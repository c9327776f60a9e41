#include "tests/support/image.h"

PLUGIN_TEST("Invert and FillRect change the channel bytes and no others") {
    CheckInPlace(
        [](const Ref& picture) { picture.Call("Invert"); },
        [](const Image& in) { return in.With([&](int x, int y, int c) { return 255 - in.At(x, y, c); }); });
    CheckInPlace([](const Ref& picture) { picture.Call("FillRect", 300); },
                 [](const Image& in) { return in.With([](int, int, int) { return 44; }); });
}

PLUGIN_TEST("a rectangle is normalised and clipped without wrapping around") {
    struct Case {
        int x, width, first, count;
    };
    const Case cases[] = {
        {-10, 5, 0, 0},    {-3, 5, 0, 2},        {10, -5, 5, 5},      {2, -5, 0, 2},
        {12, 1, 0, 0},     {11, INT_MAX, 11, 1}, {INT_MIN, -1, 0, 0}, {INT_MAX, INT_MIN, 0, 12},
        {3, INT_MIN, 0, 3}};
    for (const auto& [x, width, first, count] : cases) {
        const Canvas wide(12, 1, format::RGB), tall(1, 12, format::GA);
        wide.picture.Call("FillRect", x, 0, width, 1, 9);
        wide.CheckHolds(Image::Flat(count, 1, {9, 9, 9}), first, 0);
        tall.picture.Call("Invert", 0, x, 1, width);
        tall.CheckHolds(
            Image::Of(1, count, 2,
                      [&, top = first](int, int y, int c) { return 255 - tall.image.At(0, top + y, c); }),
            0, first);
    }
}

PLUGIN_TEST("FillRectRGB writes alpha only when it is given, and leaves gray pictures alone") {
    const Color colour{static_cast<int>(0xFF010203)};
    const Values overloads[] = {{257, 2, 3}, {colour}, {257, 2, 3, -1}, {colour, -1}};
    for (const int number : {format::ABGR, format::RGBX, format::GA}) {
        for (std::size_t i = 0; i < 8; ++i) {
            const bool inRect = i >= 4, withAlpha = i % 4 >= 2 && number == format::ABGR;
            Values arguments = inRect ? Values{1, 2, 3, 1} : Values{};
            arguments.insert(arguments.end(), overloads[i % 4].begin(), overloads[i % 4].end());
            const Canvas canvas(5, 4, number, Storage::View);
            CallMethod(canvas.picture, "FillRectRGB", arguments, Access::Read);

            const Numbers pixel = number == format::GA ? Numbers{}
                                  : withAlpha          ? Numbers{1, 2, 3, 255}
                                                       : Numbers{1, 2, 3};
            canvas.CheckHolds(inRect ? Image::Flat(3, 1, pixel) : Image::Flat(5, 4, pixel), inRect,
                              inRect * 2);
        }
    }
}

PLUGIN_TEST("ClearRect zeroes whole pixels or whole rows, but of a view only its channels") {
    const Ref block = Block(Bytes(9, 7));
    const Bytes& bytes = block.As<MemoryBlock>().bytes;
    const Ref picture = host.New("PictureKZV", block, 2, 1, format::RGBX, 9);
    picture.Call("ClipImage", 1, 0, 1, 1).Object().Call("ClearRect", 0, 0, 5, 5);
    CHECK_EQ(bytes, Bytes{7, 7, 7, 7, 0, 0, 0, 7, 7});
    picture.Call("ClearRect", 1, 0, 5, 5);
    CHECK_EQ(bytes, Bytes{7, 7, 7, 7, 0, 0, 0, 0, 7});
    picture.Call("ClearRect");
    CHECK_EQ(bytes, Bytes(9, 0));

    const Canvas work(3, 3, format::Scaling);
    work.picture.Call("FillRect", 1);
    work.picture.Call("Invert");
    work.CheckUntouched();
}
