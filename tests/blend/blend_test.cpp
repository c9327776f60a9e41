#include <algorithm>

#include "tests/support/host_picture.h"

namespace {

constexpr int width = 45, height = 4;
const char* const withBackground = "BlendPicturesWithMaskWithBackgroundKZV";

// Runs `check` for every combination of depths.
void ForEachCombination(const std::function<void(const Ref& result, const Ref& source, const Ref& dest,
                                                 const Ref& mask)>& check) {
    for (int i = 0; i < 2 * 3 * 3 * 3; ++i) {
        CAPTURE(i);
        const auto input = [](int choice) {
            return NoisyHostPicture(width, height, InputDepths[choice % 3]);
        };
        check(NoisyHostPicture(width, height, OutputDepths[i / 27]), input(i), input(i / 3), input(i / 9));
    }
}

using Formula = std::function<int(int x, int y, int channel)>;

// `blend` is given a rectangle that reaches the right and bottom edges.
void CheckInPlace(const Ref& result, const std::function<Value(int, int, int, int)>& blend,
                  const Formula& formula) {
    const Ref expected = CopyOf(result);
    Paint(expected, 2, 1, width - 2, height - 1,
          [&](int x, int y, int c) { return formula(x + 2, y + 1, c); });
    CHECK(blend(2, 1, width - 2, height - 1).Boolean());
    CHECK(BytesOf(result) == BytesOf(expected));
}

void CheckNew(const Value& result, const Formula& formula) {
    const Ref expected = Make<Picture>(width, height, 32);
    Paint(expected, 0, 0, width, height, formula);
    CHECK(BytesOf(result.Object()) == BytesOf(expected));
}

int Mixed(int source, int other, int level) { return (other * level + source * (255 - level)) / 255; }

}  // namespace

PLUGIN_TEST("percentage blend: worked figures") {
    struct Case {
        double sourcePercent, destPercent;
        int expected;
    };
    const Case cases[] = {{0.7, 0.3, 169}, {1, 0, 200},    {0.5, 0.5, 150},    {1, 1, 255},     {-1, 1, 0},
                          {1, -0.3, 170},  {0.0009, 0, 0}, {8224.125, 0, 255}, {-4000, 4000, 0}};
    for (const auto& [sourcePercent, destPercent, expected] : cases) {
        CHECK_EQ(
            ColourAt(host.Call("BlendPicturesKZV", Dot(200), sourcePercent, Dot(100), destPercent).Object()),
            expected);
    }
    for (const double percent : {double{NAN}, double{INFINITY}, 1e300, 8224.0, -8224.0}) {
        const Ref result = Dot(7);
        CHECK_FALSE(Succeeded(host.Call("BlendPicturesKZV", Dot(1), percent, Dot(1), 0.126)));
        CHECK_FALSE(
            Succeeded(host.Call("BlendPicturesKZV", result, Dot(1), 0.126, Dot(1), percent, 0, 0, 1, 1)));
        CHECK_EQ(ColourAt(result), 7);
    }
}

PLUGIN_TEST("mask blend: worked figures") {
    const auto blend = [&](int mask) {
        return ColourAt(
            host.Call("BlendPicturesWithMaskKZV", Dot(0x0000FF), Dot(0xFF0000), Dot(mask)).Object());
    };
    CHECK_EQ(blend(0xFFFFFF), 0xFF0000);
    CHECK_EQ(blend(0x000000), 0x0000FF);
    CHECK_EQ(blend(0x00FF00), 0x5500AA);
    CHECK_EQ(blend(0xFFFFFE), 0xFE0001);

    const Ref result = Dot(0);
    host.Call(withBackground, Dot(1), nil, Dot(0xFFFFFF), result, 0, 0, 1, 1);
    CHECK_EQ(ColourAt(result), 0xFFFFFF);
}

PLUGIN_TEST("every blend gives its formula for every combination of depths, and writes only its rectangle") {
    ForEachCombination([&](const Ref& result, const Ref& source, const Ref& dest, const Ref& mask) {
        const Formula percent = [&](int x, int y, int c) {
            return std::clamp((ChannelAt(source, x, y, c) * 1536 - ChannelAt(dest, x, y, c) * 307) / 1024, 0,
                              255);
        };
        const Formula masked = [&](int x, int y, int c) {
            return Mixed(ChannelAt(source, x, y, c), ChannelAt(dest, x, y, c), LevelAt(mask, x, y));
        };
        const Formula overColour = [&](int x, int y, int c) {
            return Mixed(ChannelAt(source, x, y, c), Numbers{120, 86, 52}[c], LevelAt(mask, x, y));
        };
        const Formula copied = [&](int x, int y, int c) { return ChannelAt(source, x, y, c); };
        const Color colour{0x12345678};

        CheckNew(host.Call("BlendPicturesKZV", source, 1.5, dest, -0.3), percent);
        CheckNew(host.Call("BlendPicturesWithMaskKZV", source, dest, mask), masked);
        CheckInPlace(
            result,
            [&](auto... rect) {
                return host.Call("BlendPicturesWithMaskKZV", result, source, dest, mask, rect...);
            },
            masked);
        CheckInPlace(
            result,
            [&](auto... rect) {
                return host.Call("BlendPicturesKZV", result, source, 1.5, dest, -0.3, rect...);
            },
            percent);
        CheckInPlace(
            result,
            [&](auto... rect) { return host.Call(withBackground, source, dest, mask, result, rect...); },
            masked);
        CheckInPlace(
            result,
            [&](auto... rect) {
                return host.Call(withBackground, source, nil, mask, result, rect..., colour);
            },
            overColour);
        CheckInPlace(
            result,
            [&](auto... rect) {
                return host.Call(withBackground, source, dest, nil, result, rect..., colour);
            },
            copied);

        for (const Ref& input : {source, dest, mask}) {
            if (input.As<Picture>().depth == 16) continue;
            CheckInPlace(
                input,
                [&](auto... rect) {
                    return host.Call("BlendPicturesWithMaskKZV", input, source, dest, mask, rect...);
                },
                masked);
        }
    });
}

PLUGIN_TEST("Veltra never clips: a refusal writes nothing") {
    const Ref result = NoisyHostPicture(4, 3), input = NoisyHostPicture(4, 3);
    const Bytes before = BytesOf(result);
    const auto anyBlends = [&](const Ref& to, const Ref& source, const Ref& other, auto... rect) {
        return host.Call("BlendPicturesKZV", to, source, 1.0, other, 1.0, rect...).Boolean() ||
               host.Call("BlendPicturesWithMaskKZV", to, source, input, other, rect...).Boolean() ||
               host.Call(withBackground, source, nil, other == input ? nil : NoisyHostPicture(4, 4), to,
                         rect...)
                   .Boolean();
    };
    const Numbers rects[] = {{-1, 0, 2, 2}, {0, -1, 2, 2}, {0, 0, 0, 2},       {0, 0, 2, -1},
                             {1, 0, 4, 3},  {0, 1, 4, 3},  {1, 1, INT_MAX, 1}, {INT_MAX, 0, INT_MAX, 1}};
    for (const Numbers& rect : rects) {
        CHECK_FALSE(anyBlends(result, input, input, rect[0], rect[1], rect[2], rect[3]));
    }
    for (const Ref& wrong : {nil, NoisyHostPicture(5, 3), NoisyHostPicture(4, 2)}) {
        CHECK_FALSE(anyBlends(result, wrong, input, 0, 0, 1, 1));
        CHECK_FALSE(anyBlends(result, input, wrong, 0, 0, 1, 1));
        CHECK_FALSE(anyBlends(wrong, input, input, 0, 0, 1, 1));
        CHECK_FALSE(Succeeded(host.Call("BlendPicturesKZV", input, 1.0, wrong, 1.0)));
        CHECK_FALSE(Succeeded(host.Call("BlendPicturesWithMaskKZV", input, input, wrong)));
    }
    CHECK_FALSE(anyBlends(NoisyHostPicture(4, 3, 16), input, input, 0, 0, 1, 1));
    CHECK(BytesOf(result) == before);
}

PLUGIN_TEST("Veltra ends its locks in the reverse order of taking them") {
    const std::vector<Ref> all{Dot(0), Dot(0), Dot(0), Dot(0)};
    const Ref &result = all[0], &source = all[1], &dest = all[2], &mask = all[3];
    for (const int size : {1, 2}) {  // the second does not fit, and is refused
        CHECK_EQ(
            LocksDuring(
                all,
                [&] { host.Call("BlendPicturesWithMaskKZV", result, source, dest, mask, 0, 0, size, 1); }),
            Numbers{1, 2, 3, 4, -4, -3, -2, -1});
        CHECK_EQ(
            LocksDuring(all, [&] { host.Call(withBackground, source, nil, mask, result, 0, 0, size, 1); }),
            Numbers{1, 2, 4, -4, -2, -1});
        CHECK_EQ(
            LocksDuring(all, [&] { host.Call(withBackground, source, nil, nil, result, 0, 0, size, 1); }),
            Numbers{2, 1, -1, -2});
    }
    CHECK_EQ(LocksDuring(all, [&] { host.Call("BlendPicturesKZV", source, 1.0, dest, 1.0); }),
             Numbers{2, 3, 5, -5, -3, -2});
    CHECK(LocksDuring(all, [&] {
              host.Call("BlendPicturesKZV", result, source, 1.0, nil, 1.0, 0, 0, 1, 1);
          }).empty());
}

PLUGIN_TEST("a lock that fails at any step leaves nothing held, and never passes for a picture") {
    const Ref source = Dot(0x102030), dest = Dot(0);
    using enum Picture::Flaw;
    for (const auto flaw : {WrongType, NoHandle, BadHandle, Refused}) {
        source.As<Picture>().flaw = flaw;
        CHECK_EQ(ColourAt(host.Call("BlendPicturesKZV", dest, 0.0, source, 1.0).Object()), 0x102030);
        CHECK_FALSE(host.Call("BlendPicturesKZV", source, dest, 1.0, dest, 1.0, 0, 0, 1, 1).Boolean());
    }
    CheckFailsWhenRefused(HostRequest,
                          [&] { return host.Call("BlendPicturesKZV", source, 1.0, source, 1.0); });
}
