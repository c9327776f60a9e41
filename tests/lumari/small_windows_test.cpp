// A mapped picture whose window holds few rows must give the heap's pixels, and not move its window for each.

#include <cstdlib>

#include "tests/support/image.h"

namespace {

constexpr int sixteenRows = 1 << 20;

Ref Blank(int width, int height, bool isMapped) {
    return isMapped ? Host::Current().New("PictureKZV", width, height, format::BGRA, sixteenRows, nil)
                    : NewPicture(width, height, format::BGRA);
}

Ref MappedCopyOf(const Ref& picture) {
    Ref copy = Blank(picture.Get("Width").Integer(), picture.Get("Height").Integer(), true);
    copy.Call("CopyPixels", picture);
    return copy;
}

}  // namespace

PLUGIN_TEST("turns, oil and diffuse map few windows, however small those are") {
    struct Case {
        std::string method;
        Values arguments;
        int width, height;
        bool sourceIsMapped, destIsMapped;
        int mostWindows;
    };
    // A window brings 14 new rows. The filters cross their 19 rows in two, for each of a row's two strips.
    const Case cases[] = {{"Rotate90", {}, 200, 140, true, false, 140 / 14},
                          {"Rotate270", {}, 210, 140, false, true, 210 / 14},
                          {"Rotate90", {}, 128, 126, true, true, 2 * (126 / 14) + 128 / 14 + 2},
                          {"OilFilter", {32, 9}, 1100, 28, true, true, 28 * 2 * 2 + 2},
                          {"DiffuseFilter", {9}, 1100, 28, true, true, 28 * 2 * 2 + 2},
                          {"OilFilter", {32, INT_MAX}, 3, 17, true, false, INT_MAX}};
    for (const Case& c : cases) {
        INFO(c.method, " of ", c.width, " x ", c.height);
        const auto run = [&](const Ref& source, const Ref& dest) {
            Values arguments = c.arguments;
            arguments.insert(arguments.begin(), dest);
            std::srand(1);
            return CallMethod(source, c.method, arguments, Access::Read).Object();
        };
        const Ref onHeap = Canvas(c.width, c.height, format::BGRA).picture;
        const Image expected = ImageOf(run(onHeap, nil));
        const Ref source = c.sourceIsMapped ? MappedCopyOf(onHeap) : onHeap;
        const Ref dest = Blank(expected.width, expected.height, c.destIsMapped);

        ledger.windowsMapped = 0;
        REQUIRE(run(source, dest) == dest);
        CHECK_LE(ledger.windowsMapped, c.mostWindows);
        CHECK(ValuesOf(dest) == expected.values);
    }
}

PLUGIN_TEST("a copy within one mapped picture maps at most one window for each row read or written") {
    const Ref picture = Blank(5000, 60, true);
    ledger.windowsMapped = 0;
    picture.Call("CopyPixels", picture, 0, 30, 5000, 30);
    CHECK_LE(ledger.windowsMapped, 2 * 30);
}
