// The filters that look at a pixel's neighbours. Each is held against its plain formula.

#include <algorithm>
#include <cstdlib>

#include "tests/support/image.h"

namespace {

using Int64 = std::int64_t;

template <class... Arguments>
Filter Calling(const char* method, Arguments... arguments) {
    return [=](const Ref& source, const Ref& dest) { return source.Call(method, dest, arguments...); };
}

// For arguments that matter to the arithmetic but not to layout or storage.
void CheckOnce(const Filter& filter, const Model& model, int width = 41, int height = 9) {
    const Canvas source(width, height, format::BGR, Storage::Block);
    CHECK(ValuesOf(filter(source.picture, nil)) == model(source.image).values);
}

Model Convolved(const Numbers& matrix, int delta, double scale) {
    return [=](const Image& in) {
        return in.With([&](int x, int y, int c) {
            Int64 sum = delta;
            for (int i = 0; i < 25; ++i) {
                const int sx = x + i % 5 - 2, sy = y + i / 5 - 2;
                const int sample =
                    in.At(sx < 0 || sx >= in.width ? x : sx, sy < 0 || sy >= in.height ? y : sy, c);
                if (matrix[i] < 255) sum += Int64{matrix[i]} * sample;
            }
            return static_cast<int>(std::clamp(static_cast<double>(sum) * scale, 0.0, 255.0));
        });
    };
}

Model Oiled(int levels, int range) {
    return [=](const Image& in) {
        return in.With([&](int x, int y, int c) {
            int counts[256] = {}, sums[256] = {};
            for (int sy = std::max(y - range, 0); sy < in.height && sy - y <= range; ++sy) {
                for (int sx = std::max(x - range, 0); sx < in.width && sx - x <= range; ++sx) {
                    ++counts[in.At(sx, sy, c) * levels / 256];
                    sums[in.At(sx, sy, c) * levels / 256] += in.At(sx, sy, c);
                }
            }
            const auto best = std::max_element(counts, counts + levels) - counts;
            return sums[best] / counts[best];
        });
    };
}

Model Engraved(Int64 level) {
    return [=](const Image& in) {
        return in.With([&](int x, int y, int c) {
            return std::clamp(in.At(x, y, c) - in.Nearest(x + level, y + level, c) + 128, 0, 255);
        });
    };
}

// Applies `blur(sampleAt)` down the columns and then along the rows.
template <class Blur>
Model Separable(Blur blur) {
    return [=](const Image& in) {
        const Image half = in.With(
            [&](int x, int y, int c) { return blur([&](int step) { return in.Nearest(x, y + step, c); }); });
        return in.With([&](int x, int y, int c) {
            return blur([&](int step) { return half.Nearest(x + step, y, c); });
        });
    };
}

Model BoxBlurred(int radius) {
    return Separable([radius](auto at) {
        int sum = 0;
        for (int step = -radius; step <= radius; ++step) sum += at(step);
        return sum / (2 * radius + 1);
    });
}

Model LightlyBlurred(double f) {
    return Separable(
        [f](auto at) { return static_cast<int>(((at(-1) + at(1)) * f + at(0)) * (1 / (f * 2 + 1))); });
}

}  // namespace

PLUGIN_TEST("ApplyMatrix") {
    Numbers matrix(25);
    matrix[0] = 1;  // outside the picture, a neighbour is replaced by the pixel's own row or column
    CHECK_EQ(ValuesOf(GrayPicture(4, 1, {1, 2, 3, 4}).Call("ApplyMatrix", nil, Array(matrix))),
             Numbers{1, 2, 1, 2});
    matrix[12] = 255;
    CHECK_EQ(ValuesOf(GrayPicture(1, 3, {1, 2, 3}).Call("ApplyMatrix", nil, Array(matrix), 10)),
             Numbers{11, 12, 11});

    for (int i = 0; i < 25; ++i) matrix[i] = i * 7 % 11 - 3;
    CheckFilter(Calling("ApplyMatrix", Array(matrix), 7, 0.02), Convolved(matrix, 7, 0.02));

    // Sums that just fit 16 bits and just do not, then those that need 32 and 64.
    struct Case {
        int first, second, delta;
        double scale;
    };
    const Case cases[] = {{2, -1, 0, 1},           {128, -128, 100, 1},
                          {254, -3, 765, 0.0039},  {254, -4, 1020, 0.0038},
                          {-129, 0, 0, -0.006},    {254, 200, -20000, 0.003},
                          {-8000000, 3, 0, -1e-7}, {INT_MIN, INT_MIN, INT_MAX, -2e-10},
                          {1, 0, INT_MAX, 1},      {-1, 0, INT_MIN, 1},
                          {1, -1, 0, 1e308},       {254, -254, 9, 1}};
    for (const Case& c : cases) {
        CAPTURE(c.first);
        Numbers two(25);
        two[6] = c.first, two[23] = c.second;
        CheckOnce(Calling("ApplyMatrix", Array(two), c.delta, c.scale), Convolved(two, c.delta, c.scale),
                  300);
    }
}

PLUGIN_TEST("OilFilter") {
    const auto centre = [](const Numbers& values, int levels) {
        return ValuesOf(GrayPicture(3, 3, values).Call("OilFilter", nil, levels, 1))[4];
    };
    CHECK_EQ(centre({0, 0, 0, 0, 0, 0, 0, 0, 10}, 1), 1);
    CHECK_EQ(centre({20, 20, 20, 20, 30, 10, 10, 10, 10}, 256), 10);
    CHECK_EQ(centre({100, 120, 200, 100, 120, 200, 100, 120, 200}, 2), 110);

    CheckFilter(Calling("OilFilter", 5, 2), Oiled(5, 2));
    CheckOnce(Calling("OilFilter", 1000, 3), Oiled(256, 3));
    CheckOnce(Calling("OilFilter", 33, 0), [](const Image& in) { return in; });
    for (const int range : {7, 8}) CheckOnce(Calling("OilFilter", 1, range), Oiled(1, range), 19, 19);
    CheckOnce(Calling("OilFilter", 37, INT_MAX), Oiled(37, INT_MAX), 12, 7);
}

PLUGIN_TEST("DiffuseFilter draws twice for each pixel, column first") {
    const auto diffusing = [](int level) {
        return [level](const Ref& source, const Ref& dest) {
            std::srand(1);
            return source.Call("DiffuseFilter", dest, level);
        };
    };
    const auto diffused = [](Int64 level) {
        return [level](const Image& in) {
            std::srand(1);
            Int64 dx = 0, dy = 0;
            return in.With([&](int x, int y, int c) {
                if (c == 0) dx = (std::rand() & 32767) % (2 * level + 1) - level;
                if (c == 0) dy = (std::rand() & 32767) % (2 * level + 1) - level;
                return in.Nearest(x + dx, y + dy, c);
            });
        };
    };
    CheckFilter(diffusing(2), diffused(2));
    for (const int level : {0, -3, 16383, 20000, INT_MAX, INT_MIN}) {
        CheckOnce(diffusing(level), diffused(level));
    }
    CHECK_EQ(ValuesOf(GrayPicture(2, 3, {1, 2, 3, 4, 5, 6}).Call("DiffuseFilter", nil, -1)),
             Numbers{4, 4, 6, 6, 6, 6});
}

PLUGIN_TEST("EngraveFilter") {
    CHECK_EQ(ValuesOf(GrayPicture(5, 1, {200, 100, 255, 0, 255}).Call("EngraveFilter", nil, 1)),
             Numbers{228, 0, 255, 0, 128});
    CheckFilter(Calling("EngraveFilter", 1), Engraved(1));
    for (const int level : {0, -1, 6, -1030, 1500, INT_MAX, INT_MIN}) {
        CheckOnce(Calling("EngraveFilter", level), Engraved(level), 2100, 3);
    }
}

PLUGIN_TEST("NeonFilter") {
    // Right of the last column it sees what the storage holds there; below the last row, 0.
    const Ref flat = PictureOf(Image::Flat(3, 2, {100}), format::G);
    CHECK_EQ(ValuesOf(flat.Call("NeonFilter", nil)), Numbers{0, 0, 200, 200, 200, 255});
    CHECK_EQ(ValuesOf(flat.Call("ClipImage", 1, 0, 1, 2).Object().Call("NeonFilter", nil)), Numbers{0, 200});
    const Ref oneSpareByte = host.New("PictureKZV", Block({3, 3, 3, 7}), 1, 1, format::BGR, 4);
    CHECK_EQ(ValuesOf(oneSpareByte.Call("NeonFilter", nil)), Numbers{8, 8, 10});

    ForEachSetup([](const Setup& setup) {
        const Canvas wider(setup.width + 1, setup.height, setup.format, setup.storage);
        const Image& in = wider.image;
        const Canvas dest = PartnerCanvas(setup.width, setup.height, in.channels);
        wider.picture.Call("ClipImage", 0, 0, setup.width, setup.height)
            .Object()
            .Call("NeonFilter", dest.picture);
        dest.CheckHolds(dest.image.With([&](int x, int y, int c) {
            const int down = in.At(x, y, c) - (y + 1 < in.height ? in.At(x, y + 1, c) : 0),
                      across = in.At(x, y, c) - in.At(x + 1, y, c);
            return std::min(static_cast<int>(2 * std::sqrt(down * down + across * across)), 255);
        }));
    });
}

PLUGIN_TEST("BoxBlurFilter") {
    CHECK_EQ(ValuesOf(GrayPicture(3, 3, {0, 0, 0, 0, 255, 0, 0, 0, 0}).Call("BoxBlurFilter", nil, 1.0)),
             Numbers(9, 28));
    CHECK_EQ(ValuesOf(GrayPicture(1, 2, {0, 100}).Call("BoxBlurFilter", nil, 2.0)), Numbers{40, 60});
    CHECK_EQ(ValuesOf(GrayPicture(3, 1, {255, 255, 254}).Call("BoxBlurFilter", nil, 4210751.9)),
             Numbers{254, 254, 254});

    CheckFilter(Calling("BoxBlurFilter", 3.9), BoxBlurred(3));
    CheckOnce(Calling("BoxBlurFilter", -0.9), BoxBlurred(0));
    for (const int radius : {1, 40, 41, 127, 128, 129, 2048}) {
        CAPTURE(radius);
        CHECK_EQ(ValuesOf(GrayPicture(1, 1, {255}).Call("BoxBlurFilter", nil, radius * 1.0)), Numbers{255});
        CheckOnce(Calling("BoxBlurFilter", radius * 1.0), BoxBlurred(radius), 41, 4);
        const Image ramp = Image::Of(256, 1, 1, [](int x, int, int) { return x; });
        CHECK(ValuesOf(PictureOf(ramp, format::G).Call("BoxBlurFilter", nil, radius * 1.0)) ==
              BoxBlurred(radius)(ramp).values);
    }
}

PLUGIN_TEST(
    "a repeated blur leaves its first pass in the destination, and makes a picture for each further one") {
    Numbers asked;
    host.Call("PictureFactoryKZV.SetFactory", LoggingFactory(asked));
    const Canvas source(9, 8, format::GA), dest(9, 8, format::AG);
    const Model blur = BoxBlurred(1);
    CHECK_EQ(ValuesOf(source.picture.Call("BoxBlurFilter", dest.picture, 1.0, 3)),
             blur(blur(blur(source.image))).values);
    dest.CheckHolds(blur(source.image));
    CHECK_EQ(asked, Numbers{9, 8, format::AG, 9, 8, format::AG});

    // The second pass takes the whole of a larger destination for its source.
    const Ref flat = PictureOf(Image::Flat(4, 4, {200}), format::G);
    const Image larger = ImageOf(flat.Call("BoxBlurFilter", NewPicture(8, 8, format::G), 1.0, 2).Object());
    CHECK_EQ(Numbers{larger.width, larger.height, larger.At(3, 3, 0)}, Numbers{8, 8, 88});

    CHECK(source.picture.Call("BoxBlurFilter", dest.picture, 1.0, 0).Object() == source.picture);
    CheckFailsWhenRefused(AnyRequest, [&] { return source.picture.Call("BoxBlurFilter", nil, 1.0, 3); });
}

PLUGIN_TEST("BoxBlurFractionalFilter") {
    CHECK_EQ(ValuesOf(GrayPicture(3, 1, {0, 100, 7}).Call("BoxBlurFractionalFilter", nil, 2.5)),
             Numbers{25, 51, 30});
    CHECK_EQ(ValuesOf(GrayPicture(1, 1, {3}).Call("BoxBlurFractionalFilter", nil, 0.001)), Numbers{2});
    CheckFilter(Calling("BoxBlurFractionalFilter", 0.3), LightlyBlurred(0.3));
    for (const auto& [radius, fraction] :
         {std::pair{-0.25, 0.75}, {3, 0}, {1e300, 0}, {-1e-300, 1}, {0.1, 0.1}}) {
        CheckOnce(Calling("BoxBlurFractionalFilter", radius), LightlyBlurred(fraction), 300);
    }
}

PLUGIN_TEST("StampFilter") {
    const auto stamped = [](const Numbers& values, double softness, int black, int white) {
        const Ref picture = GrayPicture(static_cast<int>(values.size()), 1, values);
        return ValuesOf(picture.Call("StampFilter", nil, 2.9, 0.5, softness, Color{black}, Color{white}));
    };
    CHECK_EQ(stamped({127, 128}, 0, 0xFF0000, 0x00FF00), Numbers{0, 255});
    CHECK_EQ(stamped({102, 128, 153}, 0.2, 0, 0xFFFFFF), Numbers{0, 131, 255});
    CHECK_EQ(stamped({128}, 0.2, 0xFFFFFF, 0), Numbers{123});
    CHECK_EQ(stamped({152, 154}, -0.2, 0, 0xFFFFFF), Numbers{0, 255});
    CHECK_EQ(stamped({0, 255}, 1e308, 0, 0xFFFFFF), Numbers{127, 127});

    Numbers asked;
    host.Call("PictureFactoryKZV.SetFactory", LoggingFactory(asked));
    const Canvas source(9, 8, format::BGRA, Storage::MappedView), dest(9, 8, format::ARGB);
    const Filter stamp = Calling("StampFilter", 3.0, 0.5, 0.0, Color{0x010203}, Color{0xF1F2F3});
    const Model blur = BoxBlurred(1);
    const Image blurred = blur(blur(blur(source.image)));
    CHECK_EQ(ValuesOf(stamp(source.picture, dest.picture)),
             blurred
                 .With([&](int x, int y, int c) {
                     return c == 3 ? 0 : (blurred.At(x, y, c) > 127 ? 0xF1 : 1) + c;
                 })
                 .values);
    dest.CheckHolds(blur(source.image));
    CHECK_EQ(asked.size(), 3 * 3);
    CheckFailsWhenRefused(HeapRequest, [&] { return stamp(source.picture, nil); });
}
