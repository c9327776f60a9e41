#include "tests/support/image.h"

namespace {

// Every method that takes a destination, with the arguments after it.
std::vector<std::pair<std::string, Values>> DestinationMethods() {
    const Ref array = Array(Numbers(25, 1));
    return {{"Rotate90", {}},
            {"Rotate90slow", {}},
            {"Rotate180", {}},
            {"Rotate270", {}},
            {"Rotate270slow", {}},
            {"ApplyMatrix", {array}},
            {"SolarizeFilter", {}},
            {"GammaFilter", {2.0, 2.0}},
            {"GainFilter", {0.3, 0.3}},
            {"TransferFilter", {array, array}},
            {"DitherFilter", {1, 2}},
            {"OilFilter", {4, 1}},
            {"DiffuseFilter", {1}},
            {"EngraveFilter", {1}},
            {"NeonFilter", {}},
            {"BoxBlurFilter", {1.0}},
            {"BoxBlurFilter", {1.0, 1}},
            {"BoxBlurFractionalFilter", {0.5}}};
}

void ForEachMethod(const std::function<void(const Filter&, bool turnsQuarter)>& check) {
    for (const auto& method : DestinationMethods()) {
        INFO(method.first);
        const auto filter = [&](const Ref& source, const Ref& dest) {
            Values arguments = method.second;
            arguments.insert(arguments.begin(), dest);
            return CallMethod(source, method.first, arguments, Access::Read);
        };
        check(filter, method.first.starts_with("Rotate") && method.first != "Rotate180");
    }
}

}  // namespace

PLUGIN_TEST("without a destination, one is asked of the source's factory") {
    ForEachMethod([](const Filter& filter, bool turnsQuarter) {
        Numbers asked;
        const Ref source = NewPicture(3, 2, format::ABGR);
        source.Set("Factory", LoggingFactory(asked));
        const Ref result = filter(source, nil).Object();
        CHECK_EQ(asked, turnsQuarter ? Numbers{2, 3, format::ABGR} : Numbers{3, 2, format::ABGR});
        CHECK_EQ(Properties(result, {"Width", "Height", "ImageFormat"}), asked);
        CHECK_EQ(result.Existing().References(), 1);
        CheckFailsWhenRefused(AnyRequest, [&] { return filter(source, nil); });

        asked.clear();
        source.Call("Close");
        CHECK_FALSE(Succeeded(filter(source, nil)));
        CHECK(asked.empty());
    });
}

PLUGIN_TEST("a destination that is too small or lacks a channel is refused, whoever supplies it") {
    ForEachMethod([](const Filter& filter, bool) {
        const Canvas unfit[] = {{2, 3, format::RGBA},
                                {3, 2, format::RGBA},
                                {3, 3, format::RGBX},
                                {3, 3, format::GA},
                                {3, 3, format::Scaling}};
        for (const Canvas& dest : unfit) {
            Numbers asked;
            const Ref source = NewPicture(3, 3, format::BGRA);
            CHECK_FALSE(Succeeded(filter(source, dest.picture)));
            source.Set("Factory", LoggingFactory(asked, [&](int, int, int) { return dest.picture; }));
            CHECK_FALSE(Succeeded(filter(source, nil)));
            dest.CheckUntouched();
        }
        CHECK_FALSE(Succeeded(filter(NewPicture(3, 3, format::G), NewPicture(3, 3, format::RGB))));
    });
}

PLUGIN_TEST("a source without channels gives the destination back untouched") {
    ForEachMethod([](const Filter& filter, bool) {
        const Canvas dest(3, 3, format::RGB);
        CHECK(filter(NewPicture(3, 3, format::Scaling), dest.picture).Object() == dest.picture);
        dest.CheckUntouched();
    });
}

PLUGIN_TEST("arguments that make no sense are refused, and nothing is written") {
    const Canvas dest(3, 3, format::RGBA);
    const Ref source = NewPicture(3, 3, format::RGBA), to = dest.picture, matrix = Array(Numbers(25));
    const Color black{0};
    std::vector<std::pair<std::string, Values>> calls{
        {"GammaFilter", {to, 0.0}},
        {"GammaFilter", {to, 1.0, -1.0}},
        {"GammaFilter", {to, 1.0, 1.0, 0.0}},
        {"GainFilter", {to, 1.001, 0.5}},
        {"DitherFilter", {to, 1, 1}},
        {"DitherFilter", {to, 1, 257}},
        {"OilFilter", {to, 0, 1}},
        {"OilFilter", {to, 4, -1}},
        {"BoxBlurFilter", {to, -1.0}},
        {"BoxBlurFilter", {to, 4210752.0}},
        {"ApplyMatrix", {to, nil}},
        {"ApplyMatrix", {to, Array(Numbers(24))}},
        {"ApplyMatrix", {to, Array(Numbers(26))}},
        {"StampFilter", {to, -3.0, 0.5, 0.5, black, black}},
    };
    for (const double bad : {double{NAN}, double{INFINITY}, -double{INFINITY}}) {
        calls.insert(calls.end(), {{"GammaFilter", {to, bad}},
                                   {"GainFilter", {to, bad, 0.5}},
                                   {"GainFilter", {to, 0.5, bad}},
                                   {"BoxBlurFilter", {to, bad, 2}},
                                   {"BoxBlurFractionalFilter", {to, bad}},
                                   {"ApplyMatrix", {to, matrix, 0, bad}},
                                   {"StampFilter", {to, bad, 0.5, 0.5, black, black}},
                                   {"StampFilter", {to, 3.0, bad, 0.5, black, black}},
                                   {"StampFilter", {to, 3.0, 0.5, bad, black, black}},
                                   {"Rotate", {bad, 0, 0, 0, 0, 0}}});
        CHECK_FALSE(to.Call("UnsharpFilter", source, bad, 0).Boolean());
    }
    for (const auto& call : calls) {
        CHECK_MESSAGE(!Succeeded(CallMethod(source, call.first, call.second, Access::Read)), call.first);
    }
    dest.CheckUntouched();
}
