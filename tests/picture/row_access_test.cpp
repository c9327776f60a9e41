#include "tests/support/image.h"

namespace {

constexpr const char* outOfBounds = "OutOfBoundsException: Index is out of bounds.";
constexpr const char* nilObject = "NilObjectException: Memoryblock is nil";

Bytes BytesIn(const Value& block) { return block.Object().As<MemoryBlock>().bytes; }

}  // namespace

PLUGIN_TEST("rows come out in the format asked for") {
    const Ref colour = PictureOf({2, 1, 3, {1, 2, 3, 4, 5, 6}}, format::RGB);
    const String string = colour.Call("RowStringInFormat", 0, format::BGRA).Text();
    CHECK_EQ(string.bytes, Bytes{3, 2, 1, 0, 6, 5, 4, 0});
    CHECK_EQ(string.encoding, 0xFFFF);
    CHECK_EQ(BytesIn(colour.Call("RowInFormat", 0, format::Of4 + 1)), Bytes{0, 1, 0, 0, 0, 4, 0, 0});
    CHECK_EQ(BytesIn(colour.Call("RowInFormat", 0, format::ARGB, true)), Bytes{0, 1, 2, 3, 0, 4, 5, 6});

    const Ref red = PictureOf(Image::Flat(9, 1, {255, 0, 0, 200}), format::RGBA);
    CHECK_EQ(BytesIn(red.Call("RowInFormat", 0, format::AG, false))[16], 200);
    const Bytes inverted = BytesIn(red.Call("RowInFormat", 0, format::GA, true));
    CHECK_EQ(Numbers(inverted.begin(), inverted.end()), Image::Flat(9, 1, {76, 55}).values);
    red.Assign("RowInFormat", 0, format::GA, true, Block(inverted));
    CHECK_EQ(ValuesOf(red), Image::Flat(9, 1, {76, 76, 76, 200}).values);

    for (const int number : Numbers{0, 22, -1, format::Scaling}) {
        CHECK_FALSE(Succeeded(colour.Call("RowInFormat", 0, number)));
        CHECK_FALSE(Succeeded(colour.Call("DataStringInFormat", number)));
        colour.Assign("RowInFormat", 0, number, Block({1}));
    }
    CheckFailsWhenRefused(AnyRequest, [&] { return colour.Call("Row", 0); });
    CheckFailsWhenRefused(AnyRequest, [&] { return colour.Call("RowInFormat", 0, 1); });
    CheckFailsWhenRefused(AnyRequest, [&] { return colour.Call("DataStringInFormat", 1); });
}

PLUGIN_TEST("what the getters give, the setters put into a picture of any layout and storage") {
    // These formats hold a kind's channels in the order of an Image.
    const auto plainFormat = [](const Ref& picture) {
        return Numbers{format::G, format::GA, format::RGB, format::RGBA}[ImageOf(picture).channels - 1];
    };
    const auto unchanged = [](const Image& in) { return in; };
    const auto clipTo = [](const Ref& dest, const Ref& source) {
        return dest.Call("ClipImage", 0, 0, source.Get("Width"), source.Get("Height")).Object();
    };
    CheckFilter(
        [&](const Ref& source, const Ref& dest) {
            const String data = source.Call("DataStringInFormat", plainFormat(source)).Text();
            CHECK(Numbers(data.bytes.begin(), data.bytes.end()) == ValuesOf(source));
            clipTo(dest, source).Assign("DataStringInFormat", plainFormat(source), data);
            return dest;
        },
        unchanged);
    CheckFilter(
        [&](const Ref& source, const Ref& dest) {
            const Ref target = clipTo(dest, source);
            const int number = plainFormat(source);
            for (int y = 0; y < source.Get("Height").Integer(); ++y) {
                const char* method = y % 2 == 0 ? "RowInFormat" : "RowStringInFormat";
                target.Assign(method, y, number, source.Call(method, y, number));
            }
            return dest;
        },
        unchanged);
}

PLUGIN_TEST("Row and RawRow cover the whole stored row, even of a view") {
    const Ref picture = GrayPicture(2, 2, {1, 2, 3, 4});
    const Ref view = picture.Call("ClipImage", 1, 1, 1, 1).Object();
    Bytes row(64);
    row[0] = 3, row[1] = 4;
    CHECK_EQ(BytesIn(view.Call("Row", 0)), row);
    view.Assign("Row", 0, picture.Call("RawRow", 0));
    CHECK_EQ(ValuesOf(picture), Numbers{1, 2, 1, 2});
}

PLUGIN_TEST("a bad index, a nil value and a short value raise, each in its turn") {
    const Canvas canvas(4, 3, format::RGB);
    const Ref& picture = canvas.picture;
    for (const int index : {-1, 3}) {
        CHECK_THROWS_WITH(picture.Call("RawRow", index), outOfBounds);
        CHECK_THROWS_WITH(picture.Call("Row", index), outOfBounds);
        CHECK_THROWS_WITH(picture.Call("RowInFormat", index, 0), outOfBounds);
        CHECK_THROWS_WITH(picture.Call("RowStringInFormat", index, 1), outOfBounds);
        CHECK_THROWS_WITH(picture.Assign("Row", index, nil), outOfBounds);
        CHECK_THROWS_WITH(picture.Assign("RowInFormat", index, 1, nil), nilObject);
        CHECK_THROWS_WITH(picture.Assign("RowInFormat", index, 1, Block(Bytes(12))), outOfBounds);
        CHECK_THROWS_WITH(picture.Assign("RowStringInFormat", index, 1, String{Bytes(12)}), outOfBounds);
    }
    CHECK_THROWS_WITH(picture.Assign("Row", 0, nil), nilObject);
    CHECK_THROWS_WITH(picture.Assign("RowStringInFormat", 0, 1, String{}), nilObject);
    CHECK_THROWS_WITH(picture.Assign("DataStringInFormat", 1, String{}), nilObject);

    CHECK_THROWS_WITH(picture.Assign("Row", 0, Block({})), outOfBounds);
    CHECK_THROWS_WITH(picture.Assign("Row", 0, Block(Bytes(63))), outOfBounds);
    CHECK_THROWS_WITH(picture.Assign("RowInFormat", 0, 1, Block(Bytes(11))), outOfBounds);
    CHECK_THROWS_WITH(picture.Assign("RowStringInFormat", 0, 1, String{Bytes(11)}), outOfBounds);
    CHECK_THROWS_WITH(picture.Assign("DataStringInFormat", 1, String{Bytes(35)}), outOfBounds);
    canvas.CheckUntouched();

    picture.Call("Close");
    CHECK_FALSE(Succeeded(picture.Call("RawRow", -1)));
    CHECK_THROWS_WITH(picture.Assign("Row", -1, Block({1})), outOfBounds);
    CHECK_NOTHROW(picture.Assign("RowInFormat", -1, 1, Block({1})));
    CHECK_THROWS_WITH(picture.Assign("RowInFormat", 0, 1, nil), nilObject);
}

PLUGIN_TEST("a result too long for a host string is nil") {
    const Ref picture = host.New("PictureKZV", 65536, 16385, format::G, 0, Make<FolderItem>("long.tmp"));
    REQUIRE(picture.Get("Valid").Boolean());
    CHECK_FALSE(Succeeded(picture.Call("DataStringInFormat", format::RGBA)));
}
