#include "tests/support/host_picture.h"
#include "tests/support/image.h"

namespace {

bool IsValid(const Ref& picture) { return picture.Get("Valid").Boolean(); }

}  // namespace

PLUGIN_TEST("every format has its name, pixel size and channel offsets") {
    struct Row {
        std::string name;
        Numbers sizeRedGreenBlueGrayAlpha;
    };
    const Row rows[] = {
        {"RGB", {3, 0, 1, 2, 0, 0}},  {"RGBA", {4, 0, 1, 2, 0, 3}},     {"RGBX", {4, 0, 1, 2, 0, 0}},
        {"ARGB", {4, 1, 2, 3, 0, 0}}, {"XRGB", {4, 1, 2, 3, 0, 0}},     {"BGR", {3, 2, 1, 0, 0, 0}},
        {"BGRA", {4, 2, 1, 0, 0, 3}}, {"BGRX", {4, 2, 1, 0, 0, 0}},     {"ABGR", {4, 3, 2, 1, 0, 0}},
        {"XBGR", {4, 3, 2, 1, 0, 0}}, {"G", {1, 0, 0, 0, 0, 0}},        {"GA", {2, 0, 0, 0, 0, 1}},
        {"AG", {2, 0, 0, 0, 1, 0}},   {"Scaling", {16, 0, 0, 0, 0, 0}}, {"", {3, 0, 0, 0, 0, 0}},
        {"", {3, 0, 0, 0, 1, 0}},     {"", {3, 0, 0, 0, 2, 0}},         {"", {4, 0, 0, 0, 0, 0}},
        {"", {4, 0, 0, 0, 1, 0}},     {"", {4, 0, 0, 0, 2, 0}},         {"", {4, 0, 0, 0, 3, 0}},
    };
    for (int number = 1; number <= format::Last; ++number) {
        CAPTURE(number);
        const Ref picture = NewPicture(2, 2, number);
        const String name = picture.Get("ImageFormatString").Text();
        CHECK_EQ(std::string(name.bytes.begin(), name.bytes.end()), rows[number - 1].name);
        if (!name.bytes.empty()) CHECK_EQ(name.encoding, 0x600);
        CHECK_EQ(Properties(picture, {"PixelSize", "RedOffset", "GreenOffset", "BlueOffset", "GrayOffset",
                                      "AlphaOffset"}),
                 rows[number - 1].sizeRedGreenBlueGrayAlpha);

        const int channels = ChannelsOf(number);
        const int colour = channels >= 3, gray = channels == 1 || channels == 2,
                  alpha = channels == 2 || channels == 4;
        CHECK_EQ(
            Properties(picture, {"IsRGB", "HasRed", "HasGreen", "HasBlue", "IsGray", "HasGray", "HasAlpha"}),
            Numbers{colour, colour, colour, colour, gray, gray, alpha});
    }
    for (const int number : {0, 22, -1}) {
        CHECK_EQ(Properties(NewPicture(2, 3, number), {"Valid", "ImageFormat", "PixelSize", "Height"}),
                 Numbers{0, number, 0, 3});
    }
    CHECK_EQ(NewPicture(1, 1, 0).Get("ImageFormatString").Text().bytes.size(), 7);
}

PLUGIN_TEST("a heap picture is zeroed and has rows of a multiple of 64 bytes") {
    CHECK_EQ(Properties(NewPicture(3, 2, format::RGB), {"RowSize", "TotalSize"}), Numbers{64, 128});
    CHECK_EQ(NewPicture(22, 1, format::RGB).Get("RowSize").Integer(), 128);
    CHECK_EQ(NewPicture(16, 1, format::RGBA).Get("RowSize").Integer(), 64);
    CHECK_EQ(ValuesOf(NewPicture(3, 2, format::GA)), Numbers(12, 0));
    CHECK(IsValid(NewPicture(0, 5, format::RGB)));
    CHECK(IsValid(NewPicture(5, 0, format::RGB)));
    CheckFailsWhenRefused(HeapRequest, [] { return NewPicture(3, 3, format::RGB).Get("Valid"); });

    for (const auto& [width, height] :
         {std::pair{-1, 1}, {1, -1}, {-100, -100}, {INT_MAX, 0}, {1 << 30, 1}, {16, 1 << 25}}) {
        CHECK_EQ(Properties(NewPicture(width, height, format::RGBA), {"Width", "Valid"}), Numbers{width, 0});
    }
}

PLUGIN_TEST("a picture over a memory block shares its bytes, if they are enough") {
    const Ref block = Block({1, 2, 9, 3, 4, 9});
    const Ref picture = host.New("PictureKZV", block, 2, 2, format::G, 3);
    CHECK(picture.Get("MemoryTarget").Object() == block);
    CHECK(picture.Get("Memory").Object().As<MemoryBlock>().pointer == block.As<MemoryBlock>().pointer);
    CHECK_EQ(ValuesOf(picture), Numbers{1, 2, 3, 4});

    const Ref ofUnknownSize = picture.Get("Memory").Object();
    const auto takes = [&](const Ref& bytes, int width, int height, int rowSize) {
        return IsValid(host.New("PictureKZV", bytes, width, height, format::G, rowSize));
    };
    CHECK(takes(ofUnknownSize, 3, 2, 3));
    CHECK_FALSE(takes(nil, 1, 1, 1));
    CHECK_FALSE(takes(block, 3, 2, 2));
    CHECK_FALSE(takes(block, 1, 7, 1));
    CHECK_FALSE(takes(block, -1, 1, 1));
    CHECK_FALSE(takes(block, 1, -1, -1));
    CHECK_FALSE(takes(ofUnknownSize, 1, 1 << 16, 1 << 16));
}

PLUGIN_TEST("a host that does not tell a block's size is trusted") {
    host.withholds = [](const std::string& entry) { return entry == "memoryBlockGetSize"; };
    CHECK(IsValid(host.New("PictureKZV", Block(Bytes(4)), 2, 2, format::G, 2)));
}

PLUGIN_TEST("a picture over a host picture works on its bitmap") {
    const Ref deep = NoisyHostPicture(3, 2, 32), shallow = NoisyHostPicture(3, 2, 24);
    const auto shape = [](const Ref& picture) {
        return Properties(picture, {"ImageFormat", "HasAlpha", "AlphaOffset", "RowSize", "Height"});
    };
    CHECK_EQ(shape(host.New("PictureKZV", deep)), Numbers{format::BGRX, 0, 3, 12, 2});
    CHECK_EQ(shape(host.New("PictureKZV", deep, true)), Numbers{format::BGRA, 1, 3, 12, 2});
    CHECK_EQ(shape(host.New("PictureKZV", shallow, true)), Numbers{format::BGR, 0, 0, 12, 2});

    for (const Ref& target : {deep, shallow}) {
        const Ref view = host.New("PictureKZV", target).Call("ClipImage", 2, 1, 1, 1).Object();
        view.Call("FillRectRGB", Color{0x123456});
        CHECK_EQ(ColourAt(target, 2, 1), 0x123456);
        CHECK(view.Get("Target").Object() == target);
    }

    CHECK_FALSE(IsValid(host.New("PictureKZV", nil)));
    CHECK_FALSE(IsValid(host.New("PictureKZV", NoisyHostPicture(3, 2, 16))));
    using enum Picture::Flaw;
    for (const auto flaw : {Refused, WrongType, NoHandle, BadHandle}) {
        deep.As<Picture>().flaw = flaw;
        CHECK_FALSE(IsValid(host.New("PictureKZV", deep)));
    }
}

PLUGIN_TEST("Close gives everything back at once, and leaves a Valid picture that does nothing") {
    for (const Storage storage :
         {Storage::Heap, Storage::Block, Storage::Mapped, Storage::View, Storage::MappedView}) {
        const Ref picture = Canvas(4, 4, format::RGB, storage).picture;
        picture.Call("Close");
        CHECK_EQ(ledger.Report(), "1 object(s) ");
        picture.Call("Close");
        picture.Call("Invert");
        CHECK_EQ(Properties(picture, {"Valid", "Width"}), Numbers{1, 4});
        CHECK_FALSE(Succeeded(picture.Get("Memory")));
        CHECK_FALSE(Succeeded(picture.Call("RawRow", 0)));
    }
}

PLUGIN_TEST("a picture that is set up ignores a second constructor") {
    const Ref picture = GrayPicture(1, 1, {7});
    picture.Call("Constructor", 50, 50, format::RGB);
    CHECK_EQ(ValuesOf(picture), Numbers{7});
}

PLUGIN_TEST("a picture cannot be constructed by a destructor that its own Close sets off") {
    const Values constructors[] = {{4, 4, format::G},
                                   {Block(Bytes(16)), 4, 4, format::G, 4},
                                   {NoisyHostPicture(4, 4)},
                                   {4, 4, format::G, 0, Make<FolderItem>("closing.tmp")}};
    for (const Values& arguments : constructors) {
        for (const bool closesAgain : {false, true}) {
            const Ref view = NewPicture(1, 1, 0).Call("ClipImage", 0, 0, 1, 1).Object();
            bool hasRun = false;
            view.Get("Parent").Object().As<Instance>().onDestroy = [&] {
                if (closesAgain) view.Call("Close");
                CallMethod(view, "Constructor", arguments, Access::Read);
                hasRun = true;
            };
            view.Call("Close");
            CHECK(hasRun);
            CHECK_FALSE(IsValid(view));
            CHECK_FALSE(Succeeded(view.Get("Memory")));

            // It has never been set up, so now it may be.
            CallMethod(view, "Constructor", arguments, Access::Read);
            CHECK(IsValid(view));
        }
    }
}
