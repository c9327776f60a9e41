#include "tests/support/host_picture.h"

namespace {

int Combined(bool preMultiplied, int image, int dest, int mask) {
    return preMultiplied ? (image + dest * mask / 255) % 256 : (dest * mask + image * (255 - mask)) / 255;
}

// The arguments after the destination, of the overload with as many as are given.
struct Call {
    Values Arguments(const Values& rect) const {
        Values arguments{image};
        if (preMultiplied) arguments.emplace_back(*preMultiplied);
        arguments.emplace_back(mask);
        arguments.insert(arguments.end(), rect.begin(), rect.end());
        arguments.emplace_back(useColours);
        for (const int colour : colours) arguments.push_back(asColor ? Value(Color{colour}) : Value(colour));
        return arguments;
    }

    // What the destination's channel becomes, over the image's pixel (x, y).
    int Expected(int dest, int x, int y, int c) const {
        const auto given = [&](std::size_t i) { return i < colours.size() && colours[i] >= 0; };
        const bool pre = preMultiplied.value_or(false);
        if (mask) return Combined(pre, ChannelAt(image, x, y, c), dest, ChannelAt(mask, x, y, c));
        if (given(1)) {
            return Combined(pre, ChannelAt(image, x, y, c), dest, useColours ? colours[1] >> 8 * c & 255 : 0);
        }
        if (given(0)) return Combined(pre, colours[0] >> 8 * c & 255, dest, LevelAt(image, x, y));
        return ChannelAt(image, x, y, c);
    }

    Ref image;
    std::optional<bool> preMultiplied;
    Ref mask;
    bool useColours;
    Numbers colours;
    bool asColor = false;
};

}  // namespace

PLUGIN_TEST("combining: worked figures") {
    const auto onto = [](int colour, const Call& call) {
        const Ref dest = Dot(colour);
        CallMethod(dest, "CombineKZV", call.Arguments({0, 0, 0, 0, 1, 1}), Access::Read);
        return ColourAt(dest);
    };
    CHECK_EQ(onto(0x112233, {Dot(0xAABBCC), false, Dot(0x0000FF)}), 0xAABB33);
    CHECK_EQ(onto(100, {Dot(200), true, Dot(255)}), 44);
    CHECK_EQ(onto(255, {Dot(100), true, Dot(128)}), 228);
    CHECK_EQ(onto(0x0000FF, {Dot(0xFF0000), false, nil, false, {0xFF0000}}), 0xAA0055);
    CHECK_EQ(onto(100, {Dot(0xFFFFFF), true, nil, false, {200}}), 44);
    CHECK_EQ(onto(0x112233, {Dot(0xAABBCC), false, nil, true, {0, 0x0000FF}}), 0xAABB33);
    CHECK_EQ(onto(0x112233, {Dot(0xAABBCC), false, nil, true, {0x336699, 0}}), 0xAABBCC);
}

PLUGIN_TEST(
    "every overload picks its operation, for every combination of depths, as a global and as a method") {
    const Numbers colourLists[] = {{},     {0}, {0x7F336699}, {-2}, {-1, 0x80C0FF}, {0x336699, 0x1040F0},
                                   {5, -9}};
    int turn = 0;
    for (int depths = 0; depths < 2 * 3 * 4; ++depths) {
        const Ref image = NoisyHostPicture(45, 4, InputDepths[depths / 2 % 3]);
        const Ref mask = depths / 6 < 3 ? NoisyHostPicture(45, 4, InputDepths[depths / 6]) : nil;
        for (const std::optional<bool> preMultiplied : {std::optional<bool>(), {false}, {true}}) {
            for (const Numbers& colours : colourLists) {
                for (int variant = 0; variant < (mask ? 1 : 8); ++variant, ++turn) {
                    CAPTURE(turn);
                    const Call call{image, preMultiplied, mask, turn % 2 == 0, colours, turn / 2 % 2 == 0};
                    const Ref dest = NoisyHostPicture(47, 5, OutputDepths[depths % 2]),
                              expected = CopyOf(dest);
                    Paint(expected, 1, 2, 42, 3, [&](int x, int y, int c) {
                        return call.Expected(ChannelAt(dest, 1 + x, 2 + y, c), 3 + x, 1 + y, c);
                    });

                    Values arguments = call.Arguments({1, 2, 3, 1, 100, 100});
                    const bool asGlobal = turn / 4 % 2 == 0;
                    if (asGlobal) arguments.insert(arguments.begin(), dest);
                    CHECK(Succeeded(asGlobal ? host.CallWithoutInstance("PictureCombineKZV", arguments)
                                             : CallMethod(dest, "CombineKZV", arguments, Access::Read)));
                    REQUIRE(BytesOf(dest) == BytesOf(expected));
                }
            }
        }
    }
}

PLUGIN_TEST("Quorix clips to both pictures without wrapping around") {
    struct Case {
        int destX, sourceX, width;
        int firstDest, firstSource, count;
    };
    const Case cases[] = {{5, -2, 4, 7, 0, 2},
                          {-2, 5, 4, 0, 7, 2},
                          {8, 0, INT_MAX, 8, 0, 2},
                          {0, 7, 5, 0, 7, 2},
                          {10, 0, 1},
                          {0, 9, 1},
                          {0, 0, 0},
                          {5, 5, -2},
                          {INT_MAX, INT_MIN, INT_MAX},
                          {INT_MIN, INT_MAX, INT_MAX},
                          {INT_MIN, INT_MIN, 5}};
    for (const Case& c : cases) {
        CAPTURE(c.destX);
        const Ref source = NoisyHostPicture(9, 9, 24), dest = NoisyHostPicture(10, 10),
                  expected = CopyOf(dest);
        Paint(expected, c.firstDest, c.firstDest, c.count, c.count, [&](int x, int y, int channel) {
            return ChannelAt(source, c.firstSource + x, c.firstSource + y, channel);
        });
        CHECK_EQ(host.Call("PictureCopyPixelFastKZV", dest, source, c.destX, c.destX, c.sourceX, c.sourceX,
                           c.width, c.width)
                     .Boolean(),
                 c.count > 0);
        CHECK(BytesOf(dest) == BytesOf(expected));
    }
}

PLUGIN_TEST("drawing a picture onto itself reads the pixels that the call has already written") {
    for (const int depth : OutputDepths) {
        for (const auto& shift :
             {std::pair{1, 0}, {0, 0}, {-1, 0}, {7, 0}, {9, 0}, {33, 0}, {-5, 1}, {2, -1}}) {
            INFO(depth, " bits, moved by ", shift.first, ", ", shift.second);
            const int left = 40 + shift.first, top = 1 + shift.second;
            const Ref picture = NoisyHostPicture(200, 5, depth), other = NoisyHostPicture(200, 5),
                      expected = CopyOf(picture);

            CHECK(picture.Call("CombineKZV", other, picture, left, top, 40, 1, 120, 3, false).Boolean());
            Paint(expected, left, top, 120, 3, [&](int x, int y, int c) {
                return Call{other, false, expected}.Expected(ChannelAt(expected, left + x, top + y, c),
                                                             40 + x, 1 + y, c);
            });
            CHECK(BytesOf(picture) == BytesOf(expected));

            CHECK(picture.Call("CopyPixelFastKZV", picture, left, top, 40, 1, 120, 3).Boolean());
            Paint(expected, left, top, 120, 3,
                  [&](int x, int y, int c) { return ChannelAt(expected, 40 + x, 1 + y, c); });
            CHECK(BytesOf(picture) == BytesOf(expected));
        }
    }
}

PLUGIN_TEST("a refused combine writes nothing, and ends its locks in reverse order") {
    const std::vector<Ref> all{Dot(7), Dot(1), Dot(2), NoisyHostPicture(2, 1)};
    const Ref &dest = all[0], &image = all[1], &mask = all[2], &wrongSize = all[3];
    const auto locksOfRefusal = [&](const Ref& to, const Ref& from, const Ref& through, int x, int width) {
        return LocksDuring(all, [&] {
            CHECK_FALSE(
                host.Call("PictureCombineKZV", to, from, through, x, 0, 0, 0, width, 1, false).Boolean());
        });
    };
    CHECK_EQ(locksOfRefusal(dest, image, wrongSize, 0, 1), Numbers{2, 4, 1, -1, -4, -2});
    CHECK_EQ(locksOfRefusal(dest, image, mask, 1, 1), Numbers{2, 3, 1, -1, -3, -2});
    CHECK_EQ(locksOfRefusal(dest, image, nil, 1, 1), Numbers{2, 1, -1, -2});
    CHECK_EQ(locksOfRefusal(NoisyHostPicture(1, 1, 16), image, nil, 0, 1), Numbers{2, 5, -5, 5, -5, -2});
    CHECK(locksOfRefusal(nil, image, mask, 0, 1).empty());
    CHECK(locksOfRefusal(dest, nil, mask, 0, 1).empty());
    CHECK(locksOfRefusal(dest, image, mask, 0, 0).empty());
    CHECK_EQ(ColourAt(dest), 7);
}
