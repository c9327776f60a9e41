#include <numbers>

#include "tests/support/image.h"

namespace {

Value Rotate(const Ref& picture, double angle) {
    return picture.Call("Rotate", angle, 10, 120, 255, 200, 300);
}

// Plain shears, one pixel at a time, that the fast ones must equal to the byte.

Image Transposed(const Image& in) {
    return Image::Of(in.height, in.width, in.channels, [&](int x, int y, int c) { return in.At(y, x, c); });
}

// `offsetOf` is asked once for each row, in order.
Image Sheared(const Image& in, int width, const std::function<double(int y)>& offsetOf) {
    const Numbers fill = in.channels < 3 ? Numbers{44, 200} : Numbers{10, 120, 255, 200};
    double offset = 0;
    return Image::Of(width, in.height, in.channels, [&](int x, int y, int c) {
        if (x == 0 && c == 0) offset = offsetOf(y);
        const double share = offset - std::floor(offset);
        const int from = x - static_cast<int>(std::floor(offset));
        if (from < 0 || from > in.width) return fill[c];
        const int passedOn = static_cast<int>((from > 0 ? in.At(from - 1, y, c) : fill[c]) * share);
        if (from == in.width) return static_cast<int>(fill[c] - fill[c] * share + passedOn);
        return in.At(from, y, c) - static_cast<int>(in.At(from, y, c) * share) + passedOn;
    });
}

Image Rotated(const Image& in, double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    const double s = std::sin(radians), t = std::tan(radians / 2), cosine = std::cos(radians);
    const int w = in.width, h = in.height, w1 = w + static_cast<int>(std::abs(t) * h);
    const int h2 = static_cast<int>(w * std::abs(s) + h * cosine) + 1,
              w3 = static_cast<int>(h * std::abs(s) + w * cosine) + 1;

    const Image first = Sheared(in, w1, [&](int y) { return ((t >= 0 ? y : y - h) + 0.5) * t; });
    double offset = s > 0 ? (w - 1) * s : (w1 - w) * s;
    const Image second =
        Transposed(Sheared(Transposed(first), h2, [&](int) { return std::exchange(offset, offset - s); }));
    offset = s >= 0 ? (w - 1) * s * -t : t * ((w - 1) * -s + 1 - h2);
    return Sheared(second, w3, [&](int) { return std::exchange(offset, offset + t); });
}

}  // namespace

PLUGIN_TEST("whole turns give the picture itself, and right angles the plain turns") {
    const Ref picture = Canvas(3, 2, format::GA).picture;
    for (const double angle : {0.0, 360.0, -720.0, 360 * 0x1p900}) {
        CHECK(Rotate(picture, angle).Object() == picture);
    }
    CHECK_EQ(ValuesOf(Rotate(picture, 450)), ValuesOf(picture.Call("Rotate90")));
    CHECK_EQ(ValuesOf(Rotate(picture, 180)), ValuesOf(picture.Call("Rotate180", nil)));
    CHECK_EQ(ValuesOf(Rotate(picture, -90)), ValuesOf(picture.Call("Rotate270")));

    CHECK_FALSE(Succeeded(Rotate(NewPicture(3, 2, format::Scaling), 30)));
    picture.Call("Close");
    CHECK(Rotate(picture, 0).Object() == picture);
    CHECK_FALSE(Succeeded(Rotate(picture, 30)));
}

PLUGIN_TEST("the factory is asked for each picture on the way, and no more than two of them live at a time") {
    Numbers asked;
    int mostAlive = 0;
    const Ref picture = NewPicture(100, 50, format::RGB);
    picture.Set("Factory", LoggingFactory(asked, [&](int, int, int) {
                    mostAlive = std::max(mostAlive, ledger.Held(Resource::HeapBlock));
                    return nil;
                }));
    const auto askedFor = [&](double angle) {
        Rotate(picture, angle);
        return std::exchange(asked, {});
    };
    CHECK_EQ(askedFor(30), Numbers{113, 50, 1, 113, 94, 1, 112, 94, 1});
    CHECK_EQ(askedFor(45), Numbers{120, 50, 1, 120, 107, 1, 107, 107, 1});
    CHECK_EQ(askedFor(10), Numbers{104, 50, 1, 104, 67, 1, 108, 67, 1});
    CHECK_EQ(askedFor(1e-9), Numbers{100, 50, 1, 100, 51, 1, 101, 51, 1});
    CHECK_EQ(mostAlive, 2);  // the source and one before

    // After a right-angle turn it is the turned picture that owns the rest, and that has no factory.
    CHECK_EQ(askedFor(100), Numbers{50, 100, 1});
    CheckFailsWhenRefused(AnyRequest, [&] { return Rotate(picture, 100); });
}

PLUGIN_TEST("Rotate equals the plain shears in every layout and storage, alpha included") {
    const double angles[] = {30, 45, 316, 0.3, 315.001, 359.9, 17};
    int turn = 0;
    ForEachSetup([&](const Setup& setup) {
        const double angle = setup.width > 1000 ? 0.3 : angles[turn++ % 7];
        CAPTURE(angle);
        const Canvas source = setup.Make();
        CHECK(ValuesOf(Rotate(source.picture, angle)) == Rotated(source.image, angle).values);
    });

    const Canvas wide(200, 90, format::BGRA);
    for (const double angle : {45.0, 315.001}) {
        CHECK(ValuesOf(Rotate(wide.picture, angle)) == Rotated(wide.image, angle).values);
    }
    for (const auto& [angle, turnFirst, rest] : {std::tuple{46.0, "Rotate90", -44.0},
                                                 {135, "Rotate90", 45},
                                                 {225, "Rotate180", 45},
                                                 {-45, "Rotate270", 45}}) {
        CHECK(ValuesOf(Rotate(wide.picture, angle)) ==
              Rotated(ImageOf(wide.picture.Call(turnFirst, nil).Object()), rest).values);
    }
}

PLUGIN_TEST("a factory may give Rotate larger pictures of any storage, but not smaller ones") {
    const Canvas source(20, 12, format::RGB);
    for (int tooSmall = 0; tooSmall <= 3; ++tooSmall) {
        Numbers asked;
        std::vector<Canvas> made;
        source.picture.Set("Factory", LoggingFactory(asked, [&](int width, int height, int) {
                               const int spare = std::ssize(made) == tooSmall ? -1 : 2;
                               return made
                                   .emplace_back(width + 2, height + spare, format::XBGR, Storage::MappedView)
                                   .picture;
                           }));
        CHECK_EQ(Succeeded(Rotate(source.picture, 25)), tooSmall == 3);
        made.back().CheckHolds(tooSmall == 3 ? Rotated(source.image, 25) : Image{});
    }
}

PLUGIN_TEST("what a factory adds to the picture of the right-angle turn is not sheared with it") {
    Numbers asked;
    const Ref source = Canvas(20, 12, format::RGB).picture;
    const Image expected = ImageOf(Rotate(source, 100).Object());
    source.Set("Factory", LoggingFactory(asked, [](int width, int height, int) {
                   return NewPicture(width + 2, height + 2, format::BGRA);
               }));
    CHECK(ImageOf(Rotate(source, 100).Object()).WithoutAlpha().values == expected.values);
}
