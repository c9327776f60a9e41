#include "imageops/oil.h"

#include <cstdint>

#include "imageops/arithmetic.h"
#include "imageops/frame.h"
#include "picture/cpu.h"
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

// The square around a pixel, cut to the picture. It slides along a row, and keeps the histograms up to date.
template <int Channels, class Histogram>
struct OilWindow {
    // Puts the window just left of the row's first pixel.
    bool BeginRow(int y) {
        top = ClampToEdge(Int64{y} - range, size.height);
        height = ClampToEdge(Int64{y} + range, size.height) - top + 1;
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
            const Byte* row = rows.Stored(0, y);
            if (!row) return false;
            if (entering < size.width) Add(row + entering * layout.pixelSize, 1);
            if (leaving >= 0) Add(row + leaving * layout.pixelSize, -1);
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

    int top = 0, height = 0;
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
    OilWindow<Channels, Histogram> window{from, layout, SizeOf(source), levels, range, OilHistograms};
    Strip<> painted{};
    return ForEachStrip(AreaOf(source), NoYield, [&](int x, int y, int count) {
        return (x > 0 || window.BeginRow(y)) &&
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
