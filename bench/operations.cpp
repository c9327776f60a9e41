#include "bench/operations.h"

#include <algorithm>
#include <map>
#include <random>

using namespace standin;

namespace {

constexpr int RGB = 1, XRGB = 5, BGRA = 7, G = 11, Scaling = 14;
constexpr int Lanczos3 = 3, Poly3 = 6, Ordered4x4 = 3;

void FillWithNoise(std::span<Byte> bytes) {
    static std::mt19937_64 random;
    std::uint64_t noise = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i, noise >>= 8) {
        if (i % 8 == 0) noise = random();
        bytes[i] = static_cast<Byte>(noise);
    }
}

void RequireSuccess(const Value& result) {
    const auto* answer = std::get_if<bool>(&result.held);
    const auto* object = std::get_if<Ref>(&result.held);
    if ((answer && !*answer) || (object && !*object)) throw std::runtime_error("the operation was refused");
}

bool HasNoResult(const Ref& self, const std::string& name, std::size_t argumentCount) {
    const auto* instance = dynamic_cast<const Instance*>(self.Pointer());
    const auto isSuch = [&](const Method& method) {
        return method.name == name && method.parameters.size() == argumentCount && method.resultType.empty();
    };
    return instance && std::any_of(instance->type.methods.begin(), instance->type.methods.end(), isSuch);
}

template <class... Arguments>
Work Calling(const Ref& self, const std::string& method, Arguments... arguments) {
    const auto run = [=] {
        RequireSuccess(self ? self.Call(method, arguments...) : Host::Current().Call(method, arguments...));
    };
    return {run, HasNoResult(self, method, sizeof...(arguments)) ? self : nil};
}

// Which picture an operation is timed on. Beyond the usual one, it may take three times its bar.
struct Subject {
    Ref Make(const Studio& studio) const { return Make(studio, studio.width, studio.height); }

    Ref Make(const Studio& studio, int width, int height) const {
        const int margin = view == "ClipImage" ? 3 : 0;
        Ref picture = studio.Picture(format, width + 2 * margin, height + 2 * margin);
        if (margin > 0) return picture.Call(view, margin, margin, width, height).Object();
        return view.empty() ? picture : picture.Call(view).Object();
    }

    std::string name;
    int format;
    std::string view;
};

struct PictureOperation {
    std::string name;
    double bar;
    int usualFormat;
    std::function<Work(const Studio&, const Subject&)> prepare;
};

template <class... Arguments>
auto InPlace(const char* method, Arguments... arguments) {
    return [=](const Studio& studio, const Subject& subject) {
        return Calling(subject.Make(studio), method, arguments...);
    };
}

template <class... Arguments>
auto WithSecond(const char* method, Arguments... arguments) {
    return [=](const Studio& studio, const Subject& subject) {
        return Calling(subject.Make(studio), method, subject.Make(studio), arguments...);
    };
}

// The sizes of source and result are given in thousandths of the studio's.
auto Scaled(int mode, int from, int to) {
    return [=](const Studio& studio, const Subject& subject) {
        const int width = studio.width * to / 1000, height = studio.height * to / 1000;
        const int sourceHeight = studio.height * from / 1000;
        const Ref source = subject.Make(studio, studio.width * from / 1000, sourceHeight);
        const Ref dest = subject.Make(studio, width, height);
        if (mode == 0) return Calling(dest, "ScaleFast", source, width, height);
        return Calling(dest, "Scale", source, studio.Picture(Scaling, width, sourceHeight), mode, width,
                       height);
    };
}

auto Matrix(int largestEntry) {
    return [=](const Studio& studio, const Subject& subject) {
        std::vector<int> entries(25);
        for (int i = 0; i < 25; ++i) entries[i] = (1 + i * 7 % 5) * largestEntry / 5;
        return WithSecond("ApplyMatrix", Make<IntegerArray>(entries), 0, 1.0 / (15 * largestEntry))(studio,
                                                                                                    subject);
    };
}

Work QuarterTurn(const Studio& studio, const Subject& subject) {
    return Calling(subject.Make(studio), "Rotate90", subject.Make(studio, studio.height, studio.width));
}

// Rotate without the system's cost of handing out fresh pages: a factory reuses the three pictures.
Work RotatingIntoUsedPictures(const Studio& studio, const Subject& subject) {
    const Ref source = subject.Make(studio), factory = Host::Current().New("PictureFactoryKZV");
    factory.As<Instance>().onNewPicture = [studio, made = std::map<std::pair<int, int>, Ref>()](
                                              int width, int height, int format) mutable {
        Ref& picture = made[{width, height}];
        if (!picture) picture = studio.Picture(format, width, height);
        return picture;
    };
    source.Set("Factory", factory);
    Work work = Calling(source, "Rotate", 30.0, 1, 2, 3, 4, 5);
    work.run();
    return work;
}

std::vector<PictureOperation> PictureOperations() {
    return {
        {"Invert", 1.5, BGRA, InPlace("Invert")},
        {"HMirror", 2, BGRA, InPlace("HMirror")},
        {"Rotate90", 5, BGRA, QuarterTurn},
        {"Rotate by 30 degrees", 100, BGRA, InPlace("Rotate", 30.0, 1, 2, 3, 4, 5)},
        {"Rotate by 30 degrees, pictures reused", 100, BGRA, RotatingIntoUsedPictures},
        {"ScaleFast to half", 1.5, BGRA, Scaled(0, 1000, 500)},
        {"Scale, Lanczos 3, to 1100 x 825", 30, BGRA, Scaled(Lanczos3, 1000, 275)},
        {"Scale, Poly3, from 2000 x 1500", 30, BGRA, Scaled(Poly3, 500, 1000)},
        {"GammaFilter", 5, RGB, WithSecond("GammaFilter", 2.2)},
        {"DitherFilter, 4 x 4, 4 levels", 10, BGRA, WithSecond("DitherFilter", Ordered4x4, 4)},
        {"UnsharpFilter", 10, BGRA, WithSecond("UnsharpFilter", 0.3, 4)},
        {"AutoLevel", 15, RGB, InPlace("AutoLevel")},
        {"EngraveFilter", 3, BGRA, WithSecond("EngraveFilter", 1)},
        {"NeonFilter", 7, BGRA, WithSecond("NeonFilter")},
        {"BoxBlurFilter, radius 5", 12, BGRA, WithSecond("BoxBlurFilter", 5.0)},
        {"BoxBlurFilter, radius 100", 12, BGRA, WithSecond("BoxBlurFilter", 100.0)},
        {"BoxBlurFractionalFilter, 0.3", 18, BGRA, WithSecond("BoxBlurFractionalFilter", 0.3)},
        {"ApplyMatrix, entries 1 to 5, scaled", 30, BGRA, Matrix(5)},
        {"OilFilter, 32 levels, range 3", 400, RGB, WithSecond("OilFilter", 32, 3)},
    };
}

// These have no bars of their own, and are held to that of their nearest kin.
std::vector<PictureOperation> KindredOperations() {
    const auto fromHost = [](const Studio& studio, const Subject& subject) {
        return Calling(subject.Make(studio), "DrawPictureRGB", studio.HostPicture(32), 0, 0, studio.width,
                       studio.height);
    };
    const auto rowsInFormat = [](const Studio& studio, const Subject& subject) -> Work {
        return {[picture = subject.Make(studio), height = studio.height] {
            for (int y = 0; y < height; ++y) RequireSuccess(picture.Call("RowInFormat", y, RGB));
        }};
    };
    const auto rowsFromFormat = [](const Studio& studio, const Subject& subject) -> Work {
        const Ref picture = subject.Make(studio);
        const auto setRows = [picture, height = studio.height] {
            const Value row = picture.Call("RowInFormat", 0, RGB);
            for (int y = 0; y < height; ++y) picture.Assign("RowInFormat", y, RGB, row);
        };
        return {setRows, picture};
    };
    return {
        {"FillRectRGB", 1.5, BGRA, InPlace("FillRectRGB", 1, 2, 3)},
        {"ClearRect", 1.5, BGRA, InPlace("ClearRect")},
        {"VMirror", 2, BGRA, InPlace("VMirror")},
        {"Rotate180 in place", 2, BGRA, InPlace("Rotate180")},
        {"Rotate180", 2, BGRA, WithSecond("Rotate180")},
        {"DrawPictureRGB", 2, BGRA, fromHost},
        {"RowInFormat, every row read as RGB", 2, BGRA, rowsInFormat},
        {"RowInFormat, every row set from RGB", 2, BGRA, rowsFromFormat},
    };
}

void AddHostPictureOperations(std::vector<Operation>& operations, int depth) {
    const auto add = [&](const std::string& name, double sse2Bar, auto prepare) {
        const auto inStudio = [=](const Studio& studio) {
            return prepare([&] { return studio.HostPicture(depth); }, studio.width, studio.height);
        };
        operations.push_back(depth == 32 ? Operation{name + ", 32-bit", 3, sse2Bar, inStudio}
                                         : Operation{name + ", 24-bit", 9, 0, inStudio});
    };
    add("percentage blend in place", 12, [](auto picture, int width, int height) {
        return Calling(nil, "BlendPicturesKZV", picture(), picture(), 0.7, picture(), 0.3, 0, 0, width,
                       height);
    });
    add("mask blend in place", 9, [](auto picture, int width, int height) {
        return Calling(nil, "BlendPicturesWithMaskKZV", picture(), picture(), picture(), picture(), 0, 0,
                       width, height);
    });
    add("mask combine", 9, [](auto picture, int width, int height) {
        return Calling(picture(), "CombineKZV", picture(), picture(), 0, 0, 0, 0, width, height, false);
    });
    add("fore colour combine", 9, [](auto picture, int width, int height) {
        return Calling(picture(), "CombineKZV", picture(), nil, 0, 0, 0, 0, width, height, true, 0x336699);
    });
    add("fast copy", 9, [](auto picture, int width, int height) {
        return Calling(picture(), "CopyPixelFastKZV", picture(), 0, 0, 0, 0, width, height);
    });
}

}  // namespace

Ref Studio::Picture(int format, int columns, int rows) const {
    Host& host = Host::Current();
    Ref picture = windowBytes > 0 ? host.New("PictureKZV", columns, rows, format, windowBytes, nil)
                                  : host.New("PictureKZV", columns, rows, format);
    const std::size_t rowBytes = static_cast<std::size_t>(columns) * picture.Get("PixelSize").Integer();
    for (int y = 0; y < rows; ++y) {
        FillWithNoise({picture.Call("RawRow", y).Object().As<MemoryBlock>().pointer, rowBytes});
    }
    return picture;
}

Ref Studio::HostPicture(int depth) const {
    Ref picture = Make<standin::Picture>(width, height, depth);
    FillWithNoise(picture.As<standin::Picture>().AllBytes());
    return picture;
}

std::vector<Operation> Operations() {
    const Subject subjects[] = {{"BGRA", BGRA},
                                {"RGB", RGB},
                                {"XRGB", XRGB},
                                {"G", G},
                                {"clipped view", BGRA, "ClipImage"},
                                {"channel view", BGRA, "GreenChannel"}};
    std::vector<Operation> operations;
    const auto add = [&](const std::vector<PictureOperation>& list, bool usual, int sse2Factor) {
        for (const PictureOperation& operation : list) {
            for (const Subject& subject : subjects) {
                const bool isGray = subject.format == G || subject.view == "GreenChannel";
                if (usual != (subject.format == operation.usualFormat && subject.view.empty())) continue;
                if (isGray && operation.name == "AutoLevel") continue;
                operations.push_back({operation.name + ", " + subject.name, operation.bar * (usual ? 1 : 3),
                                      operation.bar * sse2Factor, [=](const Studio& studio) {
                                          return operation.prepare(studio, subject);
                                      }});
            }
        }
    };
    const auto copying = [](int from, int to) {
        return [=](const Studio& studio) {
            return Calling(studio.Picture(to), "CopyPixels", studio.Picture(from));
        };
    };

    operations.push_back({"CopyPixels, RGB to BGRA", 2, 12, copying(RGB, BGRA)});
    operations.push_back({"CopyPixels, BGRA to G", 2, 12, copying(BGRA, G)});
    add(PictureOperations(), true, 3);
    AddHostPictureOperations(operations, 32);
    add(KindredOperations(), true, 0);
    AddHostPictureOperations(operations, 24);
    add(PictureOperations(), false, 0);
    return operations;
}

std::vector<WindowCase> WindowCases() {
    const auto turning = [](bool fromMapped) {
        return [=](const Studio& mapped) {
            const Studio heap{mapped.width, mapped.height};
            return Calling((fromMapped ? mapped : heap).Picture(BGRA), "Rotate90",
                           (fromMapped ? heap : mapped).Picture(BGRA, mapped.height, mapped.width));
        };
    };
    const auto copyingHalf = [](int width) {
        return [=](const Studio& studio) {
            const Ref picture = studio.Picture(BGRA, width, studio.height);
            return Calling(picture, "CopyPixels", picture, 0, studio.height / 2, width, studio.height / 2);
        };
    };
    const auto onBGRA = [](auto prepare) {
        return [=](const Studio& studio) { return prepare(studio, Subject{"BGRA", BGRA}); };
    };
    return {
        {"Rotate90, mapped into heap", 30, turning(true)},
        {"Rotate90, heap into mapped", UsualWindowBar, turning(false)},
        {"CopyPixels, upper half onto lower", 210, copyingHalf(2000)},
        {"CopyPixels, upper half onto lower, 16000 wide", 210, copyingHalf(16000)},
        {"OilFilter, 32 levels, range 9", UsualWindowBar, onBGRA(WithSecond("OilFilter", 32, 9))},
        {"DiffuseFilter, level 9", UsualWindowBar, onBGRA(WithSecond("DiffuseFilter", 9))},
    };
}
