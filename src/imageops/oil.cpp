#include "imageops/oil.h"

#include "imageops/arithmetic.h"
#include "imageops/frame.h"
#include "picture/cpu.h"
#include "picture/rows.h"

namespace {

// One channel's levels within the window. It is kept up to date as the window slides along a row.
template <class Count>
struct OilHistogram {
    void Clear(int levels) {
        for (int level = 0; level < levels; ++level) {
            ranks[level] = 255 - level;
            sums[level] = 0;
        }
    }

    // `times` is 1 for a value that enters the window and -1 for one that leaves it.
    void Add(int value, int levels, int times) {
        const int level = value * levels >> 8;
        ranks[level] += times * 256;
        sums[level] += times * value;
    }

    Byte MeanOfMostFrequent(int levels) const {
        Count best = 0;
        for (int level = 0; level < levels; ++level) best = std::max(best, ranks[level]);
        return static_cast<Byte>(sums[255 - best % 256] / (best / 256));
    }

    // count * 256 + 255 - level, so that the highest rank is the most frequent level, and the lowest of
    // equals.
    Count ranks[256];
    Count sums[256];
};

template <PixelKind Kind, class Count>
class OilHistograms {
public:
    OilHistograms(PictureKZV& source, int levels, int range)
        : rows_(source, LayoutOf(source)),
          size_(SizeOf(source)),
          layout_(LayoutOf(source)),
          levels_(levels),
          range_(range) {}

    // Puts the window just left of the row's first pixel.
    bool BeginRow(int y) {
        top_ = ClampToEdge(Int64{y} - range_, size_.height);
        bottom_ = ClampToEdge(Int64{y} + range_, size_.height);
        for (auto& channel : channels_) channel.Clear(levels_);
        return ForEachPiece(0, std::min(range_, size_.width), 1, [this](int x, int) { return Slide(x, -1); });
    }

    // Paints the next `count` pixels of the row, which begin at `x`, in the layout of the source.
    static bool Paint(OilHistograms* self, Byte* out, int x, int count) {
        for (const int end = x + count; x < end; ++x, out += self->layout_.pixelSize) {
            if (!self->Slide(Int64{x} + self->range_, Int64{x} - self->range_ - 1)) return false;
            for (int channel = 0; channel < ChannelCount(Kind); ++channel) {
                out[self->layout_.offsets[channel]] =
                    self->channels_[channel].MeanOfMostFrequent(self->levels_);
            }
        }
        return true;
    }

private:
    // Either column may lie outside the picture, and then does not count.
    bool Slide(Int64 entering, Int64 leaving) {
        return ForEachRow(top_, bottom_ - top_ + 1, NoYield, [&](int y) {
            const Byte* row = rows_.Stored(0, y);
            if (!row) return false;
            if (entering < size_.width) Add(row + entering * layout_.pixelSize, 1);
            if (leaving >= 0) Add(row + leaving * layout_.pixelSize, -1);
            return true;
        });
    }

    void Add(const Byte* pixel, int times) {
        for (int channel = 0; channel < ChannelCount(Kind); ++channel) {
            channels_[channel].Add(pixel[layout_.offsets[channel]], levels_, times);
        }
    }

    Rows rows_;
    Size size_;
    Layout layout_;
    int levels_, range_;
    int top_ = 0, bottom_ = 0;
    OilHistogram<Count> channels_[ChannelCount(Kind)];
};

template <PixelKind Kind, class Count>
bool PaintInOil(PictureKZV& source, PictureKZV& dest, int levels, int range) {
    OilHistograms<Kind, Count> histograms(source, levels, range);
    const Rows to(dest, LayoutOf(source));
    Strip<> painted{};
    return ForEachStrip(AreaOf(source), NoYield, [&](int x, int y, int count) {
        return (x > 0 || histograms.BeginRow(y)) &&
               Vectorised<OilHistograms<Kind, Count>::Paint>(&histograms, painted.bytes, x, count) &&
               to.WriteFrom(painted.bytes, x, y, count);
    });
}

// No count exceeds the pixels that pass through the window along one row, even if the source is being
// overwritten.
template <PixelKind Kind>
bool OilFilter(PictureKZV& source, PictureKZV& dest, int levels, int range) {
    const Int64 mostCounted = std::min<Int64>(2 * Int64{range} + 1, source.Height) * source.Width;
    return mostCounted < INT32_MAX / 256 ? PaintInOil<Kind, int>(source, dest, levels, range)
                                         : PaintInOil<Kind, Int64>(source, dest, levels, range);
}

}  // namespace

REALobject OilFilter(REALobject self, REALobject dest, int levels, int range) {
    if (levels < 1 || range < 0) return nullptr;
    return IntoDestination(self, dest, [&]<PixelKind Kind>(auto&... pictures) {
        return OilFilter<Kind>(pictures..., std::min(levels, 256), range);
    });
}
