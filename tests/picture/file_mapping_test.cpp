#include <fstream>

#include "tests/support/image.h"

namespace {

constexpr int granule = 65536;

Ref Mapped(int width, int height, int blockSize, const std::filesystem::path& path = {}) {
    return Host::Current().New("PictureKZV", width, height, format::G, blockSize,
                               path.empty() ? nil : Make<FolderItem>(path));
}

void WriteFile(const std::filesystem::path& path) { std::ofstream(path) << "ABC"; }

}  // namespace

PLUGIN_TEST("a window holds at least five rows and at most the picture") {
    const auto sizes = [](const Ref& picture) {
        return Properties(picture, {"IsMapping", "RowSize", "MappingBlockSize"});
    };
    CHECK_EQ(sizes(Mapped(100, 50, -1)), Numbers{1, granule, 5 * granule});
    CHECK_EQ(sizes(Mapped(100, 50, 16 * granule + 9)), Numbers{1, granule, 16 * granule});
    CHECK_EQ(sizes(Mapped(granule + 1, 3, 0)), Numbers{1, 2 * granule, 6 * granule});

    const Canvas canvas(10, 30, format::RGB, Storage::Mapped);
    canvas.picture.Set("MappingBlockSize", INT_MAX);
    CHECK_EQ(sizes(canvas.picture), Numbers{1, granule, 30 * granule});
    canvas.CheckUntouched();

    const Canvas inMemory(10, 30, format::RGB);
    inMemory.picture.Set("MappingBlockSize", 1);
    CHECK_EQ(sizes(inMemory.picture), Numbers{0, 64, 30 * 64});
    inMemory.CheckUntouched();
}

PLUGIN_TEST("a window moves only for a row outside it, and then begins two rows above") {
    const Ref picture = Mapped(1, 13, 0);
    Numbers misses;
    for (int y = 0; y < 13; ++y) {
        ledger.windowsMapped = 0;
        picture.Call("RawRow", y);
        if (ledger.windowsMapped > 0) misses.push_back(y);
    }
    CHECK_EQ(misses, Numbers{5, 8, 11});
}

PLUGIN_TEST("an existing file is taken over, and deleted by Close even while views have windows") {
    const std::filesystem::path path = u8"größe-絵.tmp";
    WriteFile(path);
    const Ref picture = Mapped(4, 20, 0, path);
    CHECK_EQ(std::filesystem::file_size(path), 20 * granule);
    const Ref view = picture.Call("ClipImage", 0, 0, 4, 1).Object().Call("GrayChannel").Object();
    CHECK_EQ(ValuesOf(view), Numbers{'A', 'B', 'C', 0});
    CHECK(view.Get("IsMapping").Boolean());

    picture.Call("Close");
    CHECK_FALSE(std::filesystem::exists(path));
    CHECK_EQ(ledger.Held(Resource::Window), 0);
}

PLUGIN_TEST("a picture that cannot be made does not cost the caller an existing file") {
    const std::filesystem::path path = "precious.tmp";
    WriteFile(path);
    for (const auto& [width, height] :
         {std::pair{0, 5}, {5, 0}, {-1, 5}, {5, -1}, {INT_MAX, 1}, {1 << 29, 5}}) {
        CHECK_FALSE(Mapped(width, height, 0, path).Get("Valid").Boolean());
    }
    ledger.RefuseNth(2, FileRequest);  // the disk has no room
    CHECK_FALSE(Mapped(5, 5, 0, path).Get("Valid").Boolean());
    CHECK_EQ(std::filesystem::file_size(path), 3);
    std::filesystem::remove(path);
}

PLUGIN_TEST("a mapped picture that fails at any step leaves no file behind") {
    const std::filesystem::path path = "scratch.tmp";
    constexpr int steps = 6;  // path, conversion, file, length, mapping, window
    for (int step = 1; step <= steps + 1; ++step) {
        CAPTURE(step);
        ledger.RefuseNth(step);
        CHECK_EQ(Mapped(5, 5, 0, path).Get("Valid").Boolean(), step > steps);
        CHECK_FALSE(std::filesystem::exists(path));
    }
    CHECK_FALSE(Mapped(5, 5, 0, "no/such/folder/file").Get("Valid").Boolean());
}

PLUGIN_TEST("Close empties the file, but a mapping that cannot be made only deletes it") {
    const std::filesystem::path path = "shared.tmp";
    for (const bool isRefused : {true, false}) {
        WriteFile(path);
        std::ifstream reader(path);  // whoever has the file open still sees what is left in it
        if (isRefused) ledger.RefuseNth(3, FileRequest);
        CHECK_EQ(Mapped(5, 5, 0, path).Get("Valid").Boolean(), !isRefused);
        CHECK_EQ(reader.get(), isRefused ? 'A' : EOF);
    }
    std::filesystem::remove(path);
}

PLUGIN_TEST("a picture of 5 GiB is written and read with only its window mapped") {
    constexpr int rows = 5 << 14, rowAt4GiB = 1 << 16;
    const Ref picture = Mapped(3, rows, 0, "large.tmp");
    CHECK_EQ(picture.Get("TotalSize").Int64(), std::int64_t{5} << 30);

    const Numbers touched{0, 1, rowAt4GiB - 1, rowAt4GiB, rowAt4GiB + 1, rows - 1};
    for (const int y : touched) picture.Call("FillRect", 1, y, 1, 1, 1 + y % 251);
    for (const int y : touched) {
        CHECK_EQ(ValuesOf(picture.Call("ClipImage", 0, y, 3, 1)), Numbers{0, 1 + y % 251, 0});
    }
    CHECK_EQ(ledger.largestWindow, 5 * granule);

    // Reading back cannot show a lost high word, and an emulated processor loses it anyway.
    picture.Call("RawRow", rowAt4GiB + 102);
    CHECK_EQ(ledger.lastWindowOffset, (std::uint64_t{4} << 30) + 100 * granule);
}
