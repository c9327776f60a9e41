// What all of Lumari's operations must do when the host gets a turn, or a row cannot be had.

#include "tests/support/host_picture.h"
#include "tests/support/image.h"

namespace {

constexpr int width = 4, height = 12;

struct Operation {
    const char* method;
    Values arguments;
    int yields;  // when every chance is taken, on behalf of the one picture that has YieldTicks
};

std::vector<Operation> Operations() {
    const Ref other = NewPicture(width, height, format::RGBA);
    const Ref drawn = NoisyHostPicture(width, height);
    return {
        {"ClearRect", {}, 1 + height},
        {"FillRect", {1}, 1 + height},
        {"FillRectRGB", {0, 2, 1, 9, Color{1}}, 1 + 9},
        {"Invert", {}, 1 + height},
        {"CopyPixels", {other}, 1 + height},
        {"CopyPicture", {}, 2 + height},
        {"CopyPictureWithMask", {}, 2 * (2 + height)},
        {"DrawPictureRGB", {drawn, 0, 0, width, height}, 3 + height},
        {"DataStringInFormat", {1}, 0},
        {"Scale", {other, nil, 1, 3, 10}, 1 + 3 + height + 10 + 10},
        {"ScaleFast", {other, 3, 10}, 1 + 10},
        {"HMirror", {}, 1 + height},
        {"VMirror", {}, 1 + height / 2},
        {"Rotate180", {}, 1 + height / 2},
        {"AutoLevel", {}, 1 + height},
        {"Rotate90", {}, 1},
        {"Rotate180", {nil}, 1},
        {"Rotate", {10.0, 0, 0, 0, 0, 0}, 2},
        {"ApplyMatrix", {nil, Array(Numbers(25))}, 1},
        {"SolarizeFilter", {nil}, 1},
        {"DitherFilter", {nil, 1, 2}, 1},
        {"OilFilter", {nil, 4, 1}, 1},
        {"DiffuseFilter", {nil, 0}, 1},
        {"EngraveFilter", {nil, 1}, 1},
        {"NeonFilter", {nil}, 1},
        {"BoxBlurFilter", {nil, 1.0}, 1},
        {"BoxBlurFractionalFilter", {nil, 0.5}, 1},
        {"StampFilter", {nil, 3.0, 0.5, 0.5, Color{0}, Color{1}}, 1},
        {"UnsharpFilter", {other, 1.0, 0}, 1},
    };
}

// Whether the call reported success; nothing for a method without a result.
std::optional<bool> Run(const Operation& operation, const Ref& picture) {
    const Value result = CallMethod(picture, operation.method, operation.arguments, Access::Read);
    return std::holds_alternative<std::monostate>(result.held) ? std::nullopt
                                                               : std::optional(Succeeded(result));
}

Ref Yielding(Storage storage) {
    Ref picture = Canvas(width, height, format::RGBA, storage).picture;
    picture.Set("YieldTicks", 1);
    return picture;
}

}  // namespace

PLUGIN_TEST("the host gets a turn once YieldTicks times 16 ms have passed since the last") {
    const Ref picture = NewPicture(1, 1, format::G);
    const auto yieldsAt = [&](int ticks, unsigned time) {
        picture.Set("YieldTicks", ticks);
        ledger.clock = time;
        picture.Call("Invert");
        return std::exchange(host.yields, 0);
    };
    CHECK_EQ(yieldsAt(0, 1600), 0);
    CHECK_EQ(yieldsAt(-1, 1600), 0);
    CHECK_EQ(yieldsAt(2, 1600), 1);
    CHECK_EQ(yieldsAt(2, 1631), 0);
    CHECK_EQ(yieldsAt(2, 1632), 1);

    // The time that the host takes for its turn does not count.
    host.onYield = [] { *ledger.clock += 160; };
    CHECK_EQ(yieldsAt(2, 3200), 1);
    CHECK_EQ(yieldsAt(2, 3391), 0);
}

PLUGIN_TEST("the second picture of a call gives the host a turn too") {
    LetTimeFly();
    const Ref plain = NewPicture(width, height, format::RGBA), second = Yielding(Storage::Heap);
    const Operation operations[] = {{"NeonFilter", {second}, 1},
                                    {"CopyPixels", {second}, 1},
                                    {"ScaleFast", {second, 3, 10}, 1},
                                    {"Scale", {second, nil, 1, 3, 10}, 1},
                                    {"UnsharpFilter", {second, 1.0, 0}, 1}};
    for (const Operation& operation : operations) {
        Run(operation, plain);
        CHECK_MESSAGE(std::exchange(host.yields, 0) == operation.yields, std::string(operation.method));
    }
}

PLUGIN_TEST("each operation yields where it should, and fails cleanly if the picture is closed there") {
    LetTimeFly();
    for (const Operation& operation : Operations()) {
        INFO(std::string(operation.method));
        host.yields = 0;
        host.onYield = nullptr;
        CHECK(Run(operation, Yielding(Storage::Heap)) != false);
        CHECK_EQ(host.yields, operation.yields);

        // The last yield of a row loop comes after the last row, when there is nothing left to fail.
        for (int closeAt = 1; closeAt < std::max(operation.yields, 2) && operation.yields > 0; ++closeAt) {
            CAPTURE(closeAt);
            const Ref view = Yielding(closeAt % 2 == 0 ? Storage::MappedView : Storage::View);
            host.yields = 0;
            host.onYield = [&] {
                if (host.yields == closeAt) view.Get("Parent").Object().Call("Close");
            };
            CHECK(Run(operation, view) != true);
        }
    }
}

PLUGIN_TEST("an operation that cannot map a window stops and reports failure") {
    for (const Operation& operation : Operations()) {
        INFO(std::string(operation.method));
        for (int n = 1;; ++n) {
            const Ref picture = Canvas(width, height, format::RGBA, Storage::Mapped).picture;
            ledger.RefuseNth(n, WindowRequest);
            const std::optional<bool> succeeded = Run(operation, picture);
            const bool refused = ledger.EndRefusal();
            CHECK(succeeded != refused);
            if (!refused) break;
        }
    }
}

PLUGIN_TEST("no operation touches a pixel through a view of width 0") {
    for (const Operation& operation : Operations()) {
        INFO(std::string(operation.method));
        const Canvas canvas(width, height, format::RGBA, Storage::Block);
        for (const int x : {width, INT_MAX}) {
            Run(operation, canvas.picture.Call("ClipImage", x, 0, 1, height).Object());
        }
        canvas.CheckUntouched();
    }
}
