// The operations in which a channel's new value depends on no other pixel.

#include <algorithm>
#include <numeric>

#include "tests/support/image.h"

namespace {

template <class... Arguments>
Numbers Mapped(const Numbers& values, const char* method, Arguments... arguments) {
    return ValuesOf(GrayPicture(static_cast<int>(values.size()), 1, values).Call(method, nil, arguments...));
}

// What a filter leaves of one pixel, in a destination whose channels are all 9.
template <class... Arguments>
Numbers Filtered(const Numbers& pixel, const char* method, Arguments... arguments) {
    const int number = pixel.size() == 2 ? format::AG : format::ABGR;
    const Ref dest = PictureOf(Image::Flat(1, 1, Numbers(pixel.size(), 9)), number);
    return ValuesOf(PictureOf(Image::Flat(1, 1, pixel), number).Call(method, dest, arguments...));
}

Numbers Ramp(int first) {
    Numbers values(256);
    std::iota(values.begin(), values.end(), first);
    return values;
}

}  // namespace

PLUGIN_TEST("solarize, gamma and gain: worked figures") {
    CHECK_EQ(Mapped({0, 37, 64, 127, 128, 191, 192, 255}, "SolarizeFilter"),
             Numbers{255, 180, 127, 0, 0, 127, 129, 255});
    CHECK_EQ(Filtered({0, 37, 64, 192}, "SolarizeFilter"), Numbers{255, 180, 127, 129});

    CHECK_EQ(Mapped(Ramp(0), "GammaFilter", 1.0), Ramp(0));
    CHECK_EQ(Mapped({0, 1, 64, 128, 192}, "GammaFilter", 2.0), Numbers{0, 16, 128, 181, 221});
    CHECK_EQ(Mapped({0, 1, 254, 255}, "GammaFilter", 1e308), Numbers{0, 255, 255, 255});
    CHECK_EQ(Mapped({0, 1, 254, 255}, "GammaFilter", 1e-320), Numbers{0, 0, 0, 255});
    CHECK_EQ(Mapped({0, 1, 255}, "GammaFilter", 1e308, 1e308, 1e308), Numbers{0, 255, 255});

    CHECK_EQ(Mapped({0, 64, 128, 192, 255}, "GainFilter", 0.25, 0.5), Numbers{0, 95, 127, 159, 255});
    CHECK_EQ(Filtered({64, 128}, "GainFilter", 0.5, 0.25), Numbers{25, 64});
    CHECK_EQ(Mapped({0, 127, 128, 255}, "GainFilter", 1.0, 0.5), Numbers{0, 0, 255, 255});
    CHECK_EQ(Mapped({0, 255}, "GainFilter", 0.5, 1.0), Numbers{0, 255});
}

PLUGIN_TEST("each gamma goes to its channel, and alpha is written only when it has one") {
    const Numbers colour(4, 128), gray(2, 128);
    CHECK_EQ(Filtered(colour, "GammaFilter", 2.0), Numbers{181, 181, 181, 9});
    CHECK_EQ(Filtered(colour, "GammaFilter", 2.0, 0.5), Numbers{181, 181, 181, 64});
    CHECK_EQ(Filtered(colour, "GammaFilter", 2.0, 1.0, 0.5), Numbers{181, 128, 64, 9});
    CHECK_EQ(Filtered(colour, "GammaFilter", 0.5, 1.0, 2.0, 0.5), Numbers{64, 128, 181, 64});
    CHECK_EQ(Mapped({128}, "GammaFilter", 2.0, double{NAN}), Numbers{181});

    // A gray picture takes a whole-number mixture of three gammas, unless that is 0.
    CHECK_EQ(Filtered(gray, "GammaFilter", 1.8, 1.8, 1.8), Numbers{128, 9});
    CHECK_EQ(Filtered(gray, "GammaFilter", 1.9, 3.2, 1.0, 0.5), Numbers{181, 64});
    CHECK_EQ(Filtered(gray, "GammaFilter", 0.5, 0.5, 0.5), Numbers{64, 9});
}

PLUGIN_TEST("each transfer array goes to its channel; what it lacks is 0, and only low bytes count") {
    const Ref one = Array({1}), two = Array({2}), three = Array({3}), four = Array({4});
    CHECK_EQ(Filtered({0, 0, 0, 0}, "TransferFilter", one), Numbers{1, 1, 1, 9});
    CHECK_EQ(Filtered({0, 0, 0, 0}, "TransferFilter", one, two), Numbers{1, 1, 1, 2});
    CHECK_EQ(Filtered({0, 0, 0, 0}, "TransferFilter", one, nil, three), Numbers{1, 0, 3, 9});
    CHECK_EQ(Filtered({0, 0}, "TransferFilter", one, two, three), Numbers{2, 9});
    CHECK_EQ(Filtered({0, 0}, "TransferFilter", one, two, three, four), Numbers{2, 4});
    CHECK_EQ(Mapped({0, 1, 2, 3, 255}, "TransferFilter", Array({256, 300, -1})), Numbers{0, 44, 255, 0, 0});
}

PLUGIN_TEST("tone tables work in every layout and storage, and in place") {
    const auto shift = [](const Ref& source, const Ref& dest) {
        return source.Call("TransferFilter", dest, Array(Ramp(10)), Array(Ramp(20)), Array(Ramp(30)),
                           Array(Ramp(40)));
    };
    const auto shifted = [](const Image& in) {
        return in.With([&](int x, int y, int c) {
            return (in.At(x, y, c) + (c + 1) * (in.channels < 3 ? 20 : 10)) % 256;
        });
    };
    CheckFilter(shift, shifted);
    CheckInPlace([&](const Ref& picture) { shift(picture, picture); }, shifted);
    CheckFilter([](const Ref& source,
                   const Ref& dest) { return source.Call("TransferFilter", dest, Array(Ramp(0))); },
                &Image::WithoutAlpha);
}

PLUGIN_TEST("dither picks between the two levels around each value") {
    static const Numbers halftone{29, 18, 12, 19, 30, 34, 17, 7,  4,  8,  20, 28, 11, 3,  0,  1,  9,  27,
                                  16, 6,  2,  5,  13, 26, 25, 15, 10, 14, 21, 31, 33, 25, 24, 23, 33, 36};
    const auto model = [](int levels) {
        return [levels](const Image& in) {
            return in.With([&](int x, int y, int c) {
                const int value = in.At(x, y, c);
                return 255 * ((levels - 1) * value / 256 + (37 * value / 256 > halftone[y % 6 * 6 + x % 6])) /
                       (levels - 1);
            });
        };
    };
    CheckFilter([](const Ref& source, const Ref& dest) { return source.Call("DitherFilter", dest, 5, 3); },
                model(3));
    CheckInPlace([](const Ref& picture) { picture.Call("DitherFilter", picture, 5, 7); }, model(7));

    const Image ramps = Image::Of(256, 6, 1, [](int x, int, int) { return x; });
    const Ref picture = PictureOf(ramps, format::G);
    for (int levels = 2; levels <= 256; ++levels) {
        CHECK(ValuesOf(picture.Call("DitherFilter", nil, 5, levels)) == model(levels)(ramps).values);
    }

    const Canvas dest(256, 6, format::G);
    for (const int unknown : {0, 11}) {
        CHECK(picture.Call("DitherFilter", dest.picture, unknown, 4).Object() == dest.picture);
    }
    dest.CheckUntouched();
}

PLUGIN_TEST("the dither matrices, read back from where each cell turns white") {
    struct Case {
        int matrix, side, values;  // its entries are 0 to values - 1, each equally often
        Numbers start;
        Numbers corner;  // the upper left quarter, from which a cluster matrix is made
    };
    const Case cases[] = {
        {1, 2, 4, {0, 2, 3, 1}},
        {2, 4, 16, {0, 14, 3, 13, 11, 5, 8, 6, 12, 2, 15, 1, 7, 9, 4, 10}},
        {3, 4, 16, {0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5}},
        {4, 4, 16, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {6, 8, 64, {1,  59, 15, 55, 2, 56, 12, 52, 33, 17, 47, 31,
                    34, 18, 44, 28, 9, 49, 5,  63, 10, 50, 6,  60}},
        {7, 16, 256, {1, 235, 59, 219, 15, 231, 55, 215}},
        {8, 6, 18, {9, 11, 10, 8, 6, 7, 12, 17, 16, 5, 0, 1, 13, 14, 15, 4, 3, 2, 8, 6, 7, 9}},
        {9,
         8,
         32,
         {18, 20, 19, 16, 13, 11, 12, 15, 27, 28, 29, 22},
         {18, 20, 19, 16, 27, 28, 29, 22, 26, 31, 30, 21, 23, 25, 24, 17}},
        {10,
         16,
         128,
         {64, 69, 77, 87, 86, 76, 68, 67, 63, 58, 50, 40, 41, 51, 59, 60, 70},
         {64, 69,  77,  87,  86,  76,  68,  67, 70, 94,  100, 109, 108, 99,  93,  75,
          78, 101, 114, 116, 115, 112, 98,  83, 88, 110, 123, 124, 125, 118, 107, 85,
          89, 111, 122, 127, 126, 117, 106, 84, 79, 102, 119, 121, 120, 113, 97,  82,
          71, 95,  103, 104, 105, 96,  92,  74, 65, 72,  80,  90,  91,  81,  73,  66}},
    };
    for (const Case& c : cases) {
        CAPTURE(c.matrix);
        const int cells = c.side * c.side;
        const Image steps = Image::Of(c.side, c.side * 256, 1, [&](int, int y, int) { return y / c.side; });
        const Numbers dithered = ValuesOf(PictureOf(steps, format::G).Call("DitherFilter", nil, c.matrix, 2));
        Numbers entries(cells);
        for (int i = 0; i < cells * 256; ++i) {
            if (dithered[i] == 0) entries[i % cells] = (cells + 1) * (i / cells) / 256;
        }
        CHECK_EQ(Numbers(entries.begin(), entries.begin() + std::ssize(c.start)), c.start);
        for (int i = 0, half = c.side / 2; i < std::ssize(c.corner); ++i) {
            CHECK_EQ(entries[i / half * c.side + i % half], c.corner[i]);
        }
        std::sort(entries.begin(), entries.end());
        CHECK_EQ(entries,
                 Image::Of(cells, 1, 1, [&](int i, int, int) { return i * c.values / cells; }).values);
    }
}

PLUGIN_TEST("AutoLevel: worked figures") {
    const auto levelled = [](const Image& image) {
        const Ref picture = PictureOf(image, format::RGB);
        CHECK(picture.Call("AutoLevel").Boolean());
        return ValuesOf(picture);
    };
    CHECK_EQ(levelled(Image::Flat(1, 1, {10, 20, 30})), Numbers{0, 255, 255});
    CHECK_EQ(levelled(Image::Flat(1, 1, {0, 0, 0})), Numbers{0, 0, 0});
    CHECK_EQ(levelled(Image::Flat(1, 1, {3, 3, 3})), Numbers{255, 255, 255});
    // Brightnesses 16 and 41 put the cuts at 15 and 40, and 25 * (255.0 / 25) falls just short of 255.
    CHECK_EQ(levelled({2, 1, 3, {0, 20, 40, 0, 51, 15}}), Numbers{0, 51, 254, 0, 255, 0});

    // One dark pixel in 201 is cut off; one in 200 is not.
    for (const int count : {200, 201}) {
        const Image image = Image::Of(count, 1, 3, [](int x, int, int c) {
            return c != 1 ? 0 : x == 0 ? 20 : x == 1 ? 100 : 200;
        });
        CHECK_EQ(levelled(image)[1] == 0, count == 201);
    }

    // Of 400 pixels the brightest two are cut off: with brightnesses 81 to 186 the cuts lie at 80 and 169.
    const Numbers tail{100, 150, 170, 190, 210, 230};
    const Numbers stretched = levelled(
        Image::Of(400, 1, 3, [&](int x, int, int c) { return c == 1 ? tail[std::max(x - 394, 0)] : 0; }));
    CHECK_EQ(Numbers{stretched[1], stretched[395 * 3 + 1]}, Numbers{57, 200});

    CHECK_FALSE(NewPicture(2, 2, format::GA).Call("AutoLevel").Boolean());
    CHECK_FALSE(NewPicture(2, 2, format::RGB).Call("AutoLevel", -20, 0, 10, 10).Boolean());
}

PLUGIN_TEST(
    "AutoLevel does the same to a rectangle of any picture as to a plain copy of it, and leaves alpha") {
    ForEachSetup([](const Setup& setup) {
        if (ChannelsOf(setup.format) < 3 || setup.width == 1) return;
        const Canvas canvas = setup.Make();
        const Ref copy =
            PictureOf(Image::Of(setup.width - 1, setup.height - 1, 3,
                                [&](int x, int y, int c) { return canvas.image.At(x + 1, y + 1, c); }),
                      format::RGB);
        CHECK(copy.Call("AutoLevel").Boolean());
        CHECK(canvas.picture.Call("AutoLevel", 1, 1, INT_MAX, INT_MAX).Boolean());
        canvas.CheckHolds(ImageOf(copy), 1, 1);
    });
}

PLUGIN_TEST("UnsharpFilter for every pair of values") {
    const Image own = Image::Of(256, 256, 1, [](int x, int, int) { return x; });
    const Ref original = PictureOf(own.With([](int, int y, int) { return y; }), format::G);
    for (const auto& setting :
         {std::pair{0.25, 50}, {0.3, 0}, {0.05, -4}, {-0.25, 3}, {-0.6, 1}, {1e300, 2}, {1, 256}, {0, 0}}) {
        CAPTURE(setting.first);
        const Ref picture = PictureOf(own, format::G);
        CHECK(picture.Call("UnsharpFilter", original, setting.first, setting.second).Boolean());
        CHECK(ValuesOf(picture) ==
              own.With([&](int s, int o, int) {
                     return std::abs(s - o) < setting.second
                                ? s
                                : static_cast<int>(
                                      std::clamp((s - o) * (setting.first * 4 + 1) + o, 0.0, 255.0));
                 })
                  .values);
    }
}

PLUGIN_TEST("UnsharpFilter works in every layout and storage, on two pictures of one size and format") {
    ForEachSetup([](const Setup& setup) {
        const Canvas canvas = setup.Make(), original(setup.width, setup.height, setup.format, Storage::View);
        CHECK(canvas.picture.Call("UnsharpFilter", canvas.picture, 1e308, 0).Boolean());
        CHECK(canvas.picture.Call("UnsharpFilter", original.picture, -0.25, 0).Boolean());
        canvas.CheckHolds(original.image);
    });
    const Ref picture = NewPicture(2, 2, format::RGB);
    for (const Ref& other :
         {nil, NewPicture(2, 2, format::BGR), NewPicture(3, 2, format::RGB), NewPicture(2, 1, format::RGB)}) {
        CHECK_FALSE(picture.Call("UnsharpFilter", other, 1.0, 0).Boolean());
    }

    // Overlapping views go pixel by pixel: each takes its left neighbour's new value.
    const Ref row = GrayPicture(4, 1, {1, 2, 3, 4});
    row.Call("ClipImage", 1, 0, 3, 1)
        .Object()
        .Call("UnsharpFilter", row.Call("ClipImage", 0, 0, 3, 1), -0.25, 0);
    CHECK_EQ(ValuesOf(row), Numbers{1, 1, 1, 1});

    const Ref work = NewPicture(2, 2, format::Scaling);
    CHECK(work.Call("UnsharpFilter", work, 1.0, 0).Boolean());
}
