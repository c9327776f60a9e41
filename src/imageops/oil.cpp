#include "imageops/oil.h"

#include <cstdint>

#include "imageops/arithmetic.h"
#include "imageops/frame.h"
#include "picture/cpu.h"
#include "picture/file_mapping.h"
#include "picture/rows.h"

namespace {

// One channel's levels within the window. A level's rank is its count followed by 255 - level, so that the
// highest rank is the most frequent level, and the lowest of equals. `times` is 1 for a value that enters the
// window and -1 for one that leaves it.
struct OilHistogram {
    void Clear(int level) {
        ranks[level] = 255 - level;
        sums[level] = 0;
    }

    void Add(int level, int value, int times) {
        ranks[level] += times * 256;
        sums[level] += times * value;
    }

    Byte MeanOfMostFrequent(int levels) const {
        const Int64 best = *std::max_element(ranks, ranks + levels);
        return static_cast<Byte>(sums[255 - (best & 255)] / (best >> 8));
    }

    Int64 ranks[256];
    Int64 sums[256];
};

// The same for a window of up to 255 pixels, where rank and sum fit the two halves of one word.
struct SmallOilHistogram {
    static constexpr int LargestRange = 7;

    void Clear(int level) { words[level] = (255 - level) << 16; }

    void Add(int level, int value, int times) { words[level] += times * (1 << 24 | value); }

    Byte MeanOfMostFrequent(int levels) const {
        std::uint32_t best = 1 << 24;  // never a count of 0, even of a source that is being overwritten
        for (int level = 0; level < levels; ++level) best = std::max(best, words[level]);
        return static_cast<Byte>((best & 0xFFFF) / (best >> 24));
    }

    std::uint32_t words[256];
};

// A copy of all the source pixels that one strip needs. It stands in for a mapped picture whose window is
// lower than the filter's square, and would have to move for every pixel.
struct Patch {
    static constexpr int Capacity = 64 * 1024;

    // How wide a strip it can serve: 0 if the source needs no patch, or the range is too large for one.
    static int WidestStrip(const PictureKZV& source, int range) {
        const Int64 side = 2 * Int64{range} + 1;
        if (!OutreachesWindow(source, side)) return 0;
        const Int64 columns = Capacity / source.PixelSize / std::min<Int64>(side, source.Height);
        return static_cast<int>(std::clamp<Int64>(columns - side, 0, StripWidth));
    }

    bool Load(const Rows& rows, const Rect& wanted, int pixelSize) {
        area = wanted;
        rowBytes = area.width * pixelSize;
        return ForEachRow(area.y, area.height, NoYield,
                          [&](int y) { return rows.ReadInto(Row(y), area.x, y, area.width); });
    }

    Byte* Row(int y) { return bytes + (y - area.y) * rowBytes; }

    Rect area;
    int rowBytes;
    Byte bytes[Capacity];
};

// The square around a pixel, cut to the picture. It slides along a row, and keeps the histograms up to date.
template <int Channels, class Histogram>
struct OilWindow {
    // Readies the window for `count` pixels from (x, y) on, and leaves it just left of them.
    bool BeginStrip(int x, int y, int count) {
        top = ClampToEdge(Int64{y} - range, size.height);
        height = ClampToEdge(Int64{y} + range, size.height) - top + 1;
        if (patch) {
            left = ClampToEdge(Int64{x} - range - 1, size.width);
            const int width = ClampToEdge(Int64{x} + count - 1 + range, size.width) - left + 1;
            if (!patch->Load(rows, {left, top, width, height}, layout.pixelSize)) return false;
        }
        return x > 0 || BeginRow();
    }

    bool BeginRow() const {
        for (int channel = 0; channel < Channels; ++channel) {
            for (int level = 0; level < levels; ++level) histograms[channel].Clear(level);
        }
        for (int x = 0; x < std::min(range, size.width); ++x) {
            if (!Slide(x, -1)) return false;
        }
        return true;
    }

    // Either column may lie outside the picture, and then does not count.
    bool Slide(Int64 entering, Int64 leaving) const {
        return ForEachRow(top, height, NoYield, [&](int y) {
            const Byte* row = patch ? patch->Row(y) : rows.Stored(0, y);
            if (!row) return false;
            if (entering < size.width) Add(row + (entering - left) * layout.pixelSize, 1);
            if (leaving >= 0) Add(row + (leaving - left) * layout.pixelSize, -1);
            return true;
        });
    }

    void Add(const Byte* pixel, int times) const {
        for (int channel = 0; channel < Channels; ++channel) {
            const int value = pixel[layout.offsets[channel]];
            histograms[channel].Add(value * levels >> 8, value, times);
        }
    }

    const Rows& rows;
    Layout layout;
    Size size;
    int levels, range;
    Histogram* histograms;
    Patch* patch;  // nil to read the source itself

    int top = 0, height = 0;
    int left = 0;  // the column with which the rows that are read begin
};

// Paints the row's next `count` pixels, which begin at `x`, in the layout of the source.
template <int Channels, class Histogram>
bool OilRun(Byte* out, const OilWindow<Channels, Histogram> window, int x, int count) {
    for (const int end = x + count; x < end; ++x, out += window.layout.pixelSize) {
        if (!window.Slide(Int64{x} + window.range, Int64{x} - window.range - 1)) return false;
        for (int channel = 0; channel < Channels; ++channel) {
            out[window.layout.offsets[channel]] =
                window.histograms[channel].MeanOfMostFrequent(window.levels);
        }
    }
    return true;
}

template <int Channels, class Histogram>
bool PaintInOil(PictureKZV& source, PictureKZV& dest, int levels, int range) {
    const Layout layout = LayoutOf(source);
    const Rows from(source, layout);
    const Rows to(dest, layout);
    Histogram OilHistograms[Channels];
    const int patchedWidth = Patch::WidestStrip(source, range);
    Patch patch;
    OilWindow<Channels, Histogram> window{
        from, layout, SizeOf(source), levels, range, OilHistograms, patchedWidth > 0 ? &patch : nullptr};
    Strip<> painted{};
    const int stripWidth = window.patch ? patchedWidth : StripWidth;
    return ForEachStrip(AreaOf(source), stripWidth, NoYield, [&](int x, int y, int count) {
        return window.BeginStrip(x, y, count) &&
               Vectorised<OilRun<Channels, Histogram>>(painted.bytes, window, x, count) &&
               to.WriteFrom(painted.bytes, x, y, count);
    });
}

template <PixelKind Kind>
bool OilFilter(PictureKZV& source, PictureKZV& dest, int levels, int range) {
    constexpr int channels = ChannelCount(Kind);
    return range <= SmallOilHistogram::LargestRange
               ? PaintInOil<channels, SmallOilHistogram>(source, dest, levels, range)
               : PaintInOil<channels, OilHistogram>(source, dest, levels, range);
}

}  // namespace

REALobject OilFilter(REALobject self, REALobject dest, int levels, int range) {
    if (levels < 1 || range < 0) return nullptr;
    return IntoDestination(self, dest, [&]<PixelKind Kind>(auto&... pictures) {
        return OilFilter<Kind>(pictures..., std::min(levels, 256), range);
    });
}
