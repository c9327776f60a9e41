#include "tests/support/image.h"

PLUGIN_TEST("ClipImage follows the rectangle rule, and goes on with an empty view") {
    const Ref picture = NewPicture(100, 100, format::RGB);
    struct Case {
        Numbers rect, widthHeightRedOffsetRowOffset;
    };
    const Case cases[] = {
        {{-10, -10, 20, 20}, {10, 10, 0, 0}},
        {{90, 0, 20, 10}, {10, 10, 270, 0}},
        {{30, 7, -20, -2}, {20, 2, 30, 5}},
        {{200, 0, 5, 5}, {0, 5, 600, 0}},
        {{5, 5, INT_MAX, INT_MAX}, {95, 95, 15, 5}},
        {{INT_MIN, INT_MIN, INT_MIN, INT_MAX}, {0, 0, 0, 0}},
        {{INT_MAX, INT_MAX, INT_MAX, INT_MAX}, {0, 0, INT_MAX, INT_MAX}},
    };
    for (const auto& [rect, expected] : cases) {
        const Ref view = picture.Call("ClipImage", rect[0], rect[1], rect[2], rect[3]).Object();
        CHECK_EQ(Properties(view, {"Width", "Height", "RedOffset", "RowOffset"}), expected);
    }

    const Ref outer = picture.Call("ClipImage", 10, 20, 50, 50).Object();
    const Ref inner = outer.Call("ClipImage", 1, 2, 3, 4).Object();
    CHECK_EQ(Properties(inner, {"BlueOffset", "RowOffset", "RowSize"}), Numbers{35, 22, 320});
    CHECK(inner.Get("Parent").Object() == outer);
}

PLUGIN_TEST("a channel view shows one channel, and changes only that") {
    ForEachSetup([](const Setup& setup) {
        const int channels = ChannelsOf(setup.format);
        const bool colour = channels >= 3;
        const std::pair<const char*, int> views[] = {
            {"RedChannel", colour ? 0 : -1},
            {"GreenChannel", colour ? 1 : -1},
            {"BlueChannel", colour ? 2 : -1},
            {"GrayChannel", colour ? -1 : 0},
            {"AlphaChannel", channels % 2 == 0 ? channels - 1 : -1},
        };
        for (const auto& view : views) {
            const Canvas canvas = setup.Make();
            const Ref channel = canvas.picture.Call(view.first).Object();
            REQUIRE_EQ(static_cast<bool>(channel), view.second >= 0);
            if (!channel) continue;
            CHECK_EQ(Properties(channel, {"ImageFormat", "IsGray", "HasAlpha"}), Numbers{format::G, 1, 0});
            channel.Call("ClearRect");
            canvas.CheckHolds(canvas.image.With(
                [&](int x, int y, int c) { return c == view.second ? 0 : canvas.image.At(x, y, c); }));
        }
    });
}

PLUGIN_TEST("a view that cannot have its object or its window is nil") {
    const Ref mapped = Canvas(2, 2, format::RGB, Storage::Mapped).picture;
    CheckFailsWhenRefused(AnyRequest, [&] { return mapped.Call("ClipImage", 0, 0, 1, 1); });
    CheckFailsWhenRefused(AnyRequest, [&] { return mapped.Call("RedChannel"); });
    CheckFailsWhenRefused(AnyRequest, [&] { return mapped.Call("RGBChannels"); });
}

PLUGIN_TEST("RGBChannels hides alpha") {
    const auto shape = [](int number) {
        return Properties(NewPicture(2, 2, number).Call("RGBChannels").Object(),
                          {"ImageFormat", "PixelSize", "RedOffset", "BlueOffset", "HasAlpha"});
    };
    CHECK_EQ(shape(format::ARGB), Numbers{format::RGB, 4, 1, 3, 0});
    CHECK_EQ(shape(format::XRGB), Numbers{format::RGB, 4, 1, 3, 0});
    CHECK_EQ(shape(format::BGR), Numbers{format::BGR, 3, 2, 0, 0});
    CHECK_EQ(shape(format::BGRA), Numbers{format::BGR, 4, 2, 0, 0});
    CHECK_FALSE(Succeeded(NewPicture(2, 2, format::GA).Call("RGBChannels")));
}

PLUGIN_TEST("a clone has the same pixels and shares nothing") {
    const Canvas canvas(3, 2, format::XRGB, Storage::View);
    const Ref clone = canvas.picture.Call("Clone").Object();
    CHECK_EQ(ValuesOf(clone), canvas.image.values);
    CHECK_FALSE(Succeeded(clone.Get("Parent")));

    clone.Call("ClearRect", 1, 0, 1, 2);
    CHECK_EQ(
        ValuesOf(clone),
        canvas.image.With([&](int x, int y, int c) { return x == 1 ? 0 : canvas.image.At(x, y, c); }).values);
    canvas.CheckUntouched();

    const Ref green = canvas.picture.Call("GreenChannel").Object();
    CHECK_EQ(ValuesOf(green.Call("Clone")), ValuesOf(green));
    CHECK_FALSE(Succeeded(Canvas(2, 2, format::G, Storage::Mapped).picture.Call("Clone")));
    CheckFailsWhenRefused(AnyRequest, [&] { return green.Call("Clone"); });
}

PLUGIN_TEST("a very long chain of views closes and dies without running out of stack") {
    const Ref root = NewPicture(1, 1, format::G);
    Ref view = root;
    for (int i = 0; i < 40000; ++i) view = view.Call("GrayChannel").Object();
    root.Call("Close");
    CHECK_FALSE(Succeeded(view.Get("Memory")));
    view = nil;
    CHECK_EQ(root.Existing().References(), 1);
}

PLUGIN_TEST("closing a picture closes the views made from it, and no others") {
    for (const Storage storage : {Storage::Heap, Storage::Mapped}) {
        const auto clip = [](const Ref& picture) { return picture.Call("ClipImage", 0, 0, 2, 2).Object(); };
        const auto isOpen = [](const Ref& view) {
            const bool hasRows = Succeeded(view.Call("Row", 0));
            CHECK_EQ(Succeeded(view.Get("Memory")), hasRows);
            CHECK_EQ(Succeeded(view.Call("NeonFilter", nil)), hasRows);
            if (!hasRows) CHECK_FALSE(Succeeded(view.Call("Clone")));
            return hasRows;
        };
        const Ref root = Canvas(4, 4, format::RGB, storage).picture;
        const Ref first = clip(root), middle = clip(root), last = clip(root);
        const Ref underFirst = clip(clip(first)), underMiddle = clip(clip(middle));

        middle.Call("Close");
        CHECK_FALSE(isOpen(underMiddle));
        for (const Ref& view : {root, first, last, underFirst}) CHECK(isOpen(view));
        root.Call("Close");
        for (const Ref& view : {first, last, underFirst, clip(first)}) CHECK_FALSE(isOpen(view));
    }
}
