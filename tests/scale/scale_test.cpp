#include <algorithm>
#include <cstring>
#include <numbers>

#include "tests/support/image.h"

namespace {

enum { Triangle = 1, Box, Lanczos3, Lanczos8, Mitchell, Poly3, Cubic };

// A plain scaler, one sum at a time, that the fast one must equal to the byte.

double Sinc(double u) { return u == 0 ? 1 : std::sin(std::numbers::pi * u) / (std::numbers::pi * u); }

double Weight(int mode, double t) {
    const double t2 = t * t;
    switch (mode) {
        case Triangle: return t < 1 ? 1 - t : 0;
        case Box: return t <= 0.5 ? 1 : 0;
        case Lanczos3: return t < 3 ? Sinc(t) * Sinc(t / 3) : 0;
        case Lanczos8: return t < 8 ? Sinc(t) * Sinc(t / 8) : 0;
        case Mitchell:
            if (t >= 2) return 0;
            return t < 1 ? (7 * (t * t2) - 12 * t2 + 16.0 / 3) / 6
                         : ((-(1.0 / 3) - 2) * (t * t2) + 12 * t2 - 20 * t + 32.0 / 3) / 6;
        case Poly3:
            if (t >= 2) return 0;
            return t < 1 ? ((1.25 * t - 2.25) * t) * t + 1 : ((-0.75 * t + 3.75) * t - 6) * t + 3;
        default:
            if (t <= 1) return (4.0 / 3 * t2) * t - 7.0 / 3 * t2 + 1;
            if (t <= 2) return -(7.0 / 12 * t2) * t + 3 * t2 - 59.0 / 12 * t + 2.5;
            return t <= 3 ? (1.0 / 12 * t2) * t - 2.0 / 3 * t2 + 1.75 * t - 1.5 : 0;
    }
}

using Taps = std::vector<std::pair<int, double>>;

std::vector<Taps> TapsFor(int mode, int from, int to) {
    const double scale = static_cast<double>(to) / from, squeeze = std::min(scale, 1.0);
    std::vector<Taps> all(to);
    for (int i = 0; i < to; ++i) {
        const double centre = (i + 0.5) / scale;
        for (int j = static_cast<int>(std::max(0.0, centre - 9 / squeeze));
             j < from && j < centre + 9 / squeeze; ++j) {
            const double weight = Weight(mode, std::abs((centre - j - 0.5) * squeeze));
            if (weight != 0) all[i].emplace_back(j, weight);
        }
    }
    return all;
}

template <class AddTap>
float Resample(const Taps& taps, AddTap addTap) {
    double sum = 0, total = 0;
    for (const auto& [index, weight] : taps) {
        sum = addTap(sum, index, weight);
        total += weight;
    }
    return static_cast<float>(std::clamp(sum / total, 0.0, 255.0));
}

Image Scaled(const Image& source, int destChannels, int mode, int width, int height) {
    const Image in = source.ConvertedFor(destChannels);
    const bool makesGray = source.channels >= 3 && destChannels < 3;
    const std::vector<Taps> columns = TapsFor(mode, in.width, width), rows = TapsFor(mode, in.height, height);
    std::vector<float> work;
    Image::Of(width, in.height, in.channels, [&](int x, int y, int c) {
        work.push_back(Resample(columns[x], [&](double sum, int i, double w) {
            if (!makesGray || c > 0) return sum + in.At(i, y, c) * w;
            return sum + (source.At(i, y, 1) * 0.59 * w + source.At(i, y, 0) * 0.3 * w) +
                   source.At(i, y, 2) * 0.11 * w;
        }));
        return 0;
    });
    return Image::Of(width, height, in.channels, [&](int x, int y, int c) {
        return static_cast<int>(Resample(rows[y], [&](double sum, int i, double w) {
            return sum + work[(i * width + x) * in.channels + c] * w;
        }));
    });
}

Numbers ScaledValues(const Ref& source, int mode, int width, int height, int number = format::G) {
    const Ref dest = NewPicture(width, height, number);
    REQUIRE(dest.Call("Scale", source, nil, mode, width, height).Boolean());
    return ValuesOf(dest);
}

}  // namespace

PLUGIN_TEST("Scale: worked figures") {
    CHECK_EQ(ScaledValues(GrayPicture(2, 1, {0, 100}), Triangle, 4, 1), Numbers{0, 25, 75, 100});
    CHECK_EQ(ScaledValues(GrayPicture(2, 2, {1, 2, 2, 2}), Box, 1, 1), Numbers{1});
    CHECK_EQ(ScaledValues(GrayPicture(2, 1, {10, 20}), Box, 4, 2), Numbers{10, 10, 20, 20, 10, 10, 20, 20});
    CHECK_EQ(ScaledValues(GrayPicture(1, 2, {10, 20}), Box, 1, 3), Numbers{10, 15, 20});
    CHECK_EQ(ScaledValues(GrayPicture(5, 1, {0, 0, 180, 0, 0}), Mitchell, 5, 1), Numbers{0, 10, 160, 10, 0});
    CHECK_EQ(ScaledValues(GrayPicture(10, 1, {255, 255, 255, 255, 254, 255, 255, 255, 255, 255}), Box, 1, 1),
             Numbers{254});

    const Ref colours =
        PictureOf({5, 1, 3, {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255, 128, 128, 128}}, format::BGR);
    for (const int mode : {Box, Triangle, Poly3}) {
        CHECK_EQ(ScaledValues(colours, mode, 5, 1), Numbers{76, 150, 28, 255, 128});
    }
}

PLUGIN_TEST("a flat picture stays flat") {
    for (int mode = Triangle; mode <= Cubic; ++mode) {
        CAPTURE(mode);
        CHECK(ScaledValues(PictureOf(Image::Flat(100, 100, {255}), format::G), mode, 77, 77) ==
              Numbers(77 * 77, 255));
        for (int value = 0; value < 256; value += 4) {
            const Numbers pixel{value, value + 1, value + 2, value + 3};
            CHECK(ScaledValues(PictureOf(Image::Flat(10, 7, pixel), format::RGBA), mode, 7, 12,
                               format::RGBA) == Image::Flat(7, 12, pixel).values);
        }
    }
}

PLUGIN_TEST("Scale equals the plain scaler for every filter, pair of kinds, layout and storage") {
    int turn = 0;
    ForEachSetup([&](const Setup& setup) {
        const int mode = 1 + turn % 7, destChannels = 1 + turn % 4;
        const int width = std::max(setup.width * (turn % 3 == 0 ? 13 : 4) / 10, 1),
                  height = 1 + turn * 5 % 17;
        const Canvas source = setup.Make(), dest = PartnerCanvas(width + 1, height + 1, destChannels);
        const Ref work =
            turn % 6 == 0
                ? nil
                : Canvas(width, setup.height, format::Scaling, static_cast<Storage>(turn % 6 - 1)).picture;
        ++turn;
        REQUIRE(dest.picture.Call("Scale", source.picture, work, mode, width, height).Boolean());
        dest.CheckHolds(Scaled(source.image, destChannels, mode, width, height));
    });
}

PLUGIN_TEST("sizes of 1 and extreme ratios, in both directions") {
    const Numbers cases[] = {{1, 1, 700, 2},    {1, 1, 2, 700},   {3000, 2, 1, 1}, {2, 3000, 1, 1},
                             {3000, 1, 7, 300}, {1500, 2, 40, 2}, {6, 6, 6, 6}};
    for (int mode = Triangle; mode <= Cubic; ++mode) {
        for (const Numbers& size : cases) {
            INFO("mode ", mode, " from ", size[0], " x ", size[1]);
            const Image image = Image::Noisy(size[0], size[1], 3);
            const int number = mode % 2 == 0 ? format::G : format::BGR;
            CHECK(ScaledValues(PictureOf(image, format::RGB), mode, size[2], size[3], number) ==
                  Scaled(image, ChannelsOf(number), mode, size[2], size[3]).values);
        }
    }
    CHECK_EQ(ScaledValues(NewPicture(0, 3, format::G), Lanczos3, 2, 1), Numbers{0, 0});
}

PLUGIN_TEST("the source may be the destination, and the size is cut to it") {
    const Canvas canvas(20, 12, format::ARGB, Storage::Mapped);
    CHECK(canvas.picture.Call("Scale", canvas.picture, nil, Lanczos3, INT_MAX, 5).Boolean());
    canvas.CheckHolds(Scaled(canvas.image, 4, Lanczos3, 20, 5));
}

PLUGIN_TEST("a given work picture, even an unaligned one, is left with the first pass") {
    Bytes bytes(1 + 4 * 16, 0xEE);
    const Ref work = host.New("PictureKZV", Make<MemoryBlock>(&bytes[1]), 4, 1, format::Scaling, 4 * 16);
    const Ref source = PictureOf({2, 1, 2, {0, 8, 101, 8}}, format::AG);
    CHECK(NewPicture(3, 1, format::RGBA).Call("Scale", source, work, Box, 3, 1).Boolean());

    std::vector<float> cells(12);
    std::memcpy(cells.data(), &bytes[1], 3 * 16);
    CHECK_EQ(cells, std::vector<float>{0, 0, 0, 8, 0, 50.5, 0, 8, 0, 101, 0, 8});
    CHECK_EQ(Bytes(bytes.end() - 16, bytes.end()), Bytes(16, 0xEE));
}

PLUGIN_TEST("a destination that is constructed while the factory runs is not written beyond its end") {
    Numbers asked;
    const Ref dest = NewPicture(100, 100, 0), source = NewPicture(5, 5, format::RGB);
    source.Set("Factory", LoggingFactory(asked, [&](int, int, int) {
                   return dest.Call("Constructor", 1, 1, format::RGB), nil;
               }));
    CHECK_FALSE(dest.Call("Scale", source, nil, Box, 100, 100).Boolean());
}

PLUGIN_TEST("a refused Scale leaves the destination as it was") {
    const Canvas dest(4, 4, format::RGB);
    const Ref source = NewPicture(6, 5, format::RGB);
    const auto scales = [&](const Ref& from, const Ref& work, int mode, int width) {
        return dest.picture.Call("Scale", from, work, mode, width, 4).Boolean();
    };

    // The source's factory is asked for the work picture before the mode is looked at.
    Numbers asked;
    source.Set("Factory", LoggingFactory(asked));
    CHECK_FALSE(scales(source, nil, 0, 9));
    CHECK_FALSE(scales(source, nil, 8, 3));
    CHECK_FALSE(scales(source, nil, Box, 0));
    CHECK_EQ(asked, Numbers{4, 5, format::Scaling, 3, 5, format::Scaling});

    for (const Ref& from : {nil, NewPicture(6, 5, format::Scaling), NewPicture(6, 0, format::RGB)}) {
        CHECK_FALSE(scales(from, nil, Box, 4));
    }
    for (const Ref& work : {NewPicture(3, 5, format::Scaling), NewPicture(4, 4, format::Scaling),
                            NewPicture(99, 5, format::RGBA)}) {
        CHECK_FALSE(scales(source, work, Box, 4));
    }
    CheckFailsWhenRefused(AnyRequest, [&] {
        dest.CheckUntouched();
        return scales(source, nil, Box, 4);
    });
}
