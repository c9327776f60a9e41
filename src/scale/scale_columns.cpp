#include "scale/scale_columns.h"

#include <cstring>

#include "picture/cpu.h"
#include "scale/work_picture.h"

namespace {

constexpr int pieceWidth = 256;
static_assert(pieceWidth <= StripWidth);

// Taps are added four at a time, so that a sum travels to memory and back less often. A group that is not
// full is made up with weights of 0.
struct TapGroup {
    static constexpr int Size = 4;

    const Byte* cells[Size];
    double weights[Size];
};

template <class Sums>
Sums WithTaps(Sums sums, const TapGroup& group, int x) {
    for (int tap = 0; tap < TapGroup::Size; ++tap) {
        Cell cell;
        std::memcpy(&cell, group.cells[tap] + x * sizeof cell, sizeof cell);
        sums = sums + Sums{cell[0], cell[1], cell[2], cell[3]} * group.weights[tap];
    }
    return sums;
}

void StoreTruncated(Byte* out, Cell cell) {
    const __m128i whole = _mm_cvttps_epi32(cell);
    const __m128i narrow = _mm_packs_epi32(whole, whole);
    _mm_storeu_si32(out, _mm_packus_epi16(narrow, narrow));
}

template <class Sums>
void AddTaps(WideSums* sums, TapGroup group, int count) {
    for (int x = 0; x < count; ++x) sums[x] = WithTaps<Sums>(sums[x], group, x);
}

// Leaves the sums at 0 for the next strip.
template <class Sums>
void AddLastTaps(Byte* out, WideSums* sums, TapGroup group, double totalWeight, int count) {
    for (int x = 0; x < count; ++x) {
        // The lowest row is the one that no earlier destination row has brought into the cache.
        __builtin_prefetch(group.cells[TapGroup::Size - 1] + (x + pieceWidth / 2) * sizeof(Cell));
        StoreTruncated(out + x * FieldCount, Normalise(WithTaps<Sums>(sums[x], group, x), totalWeight));
        sums[x] = WideSums{};
    }
}

}  // namespace

bool ScaleColumnsOfKind(PixelKind kind, Contributions table, PictureKZV& dest, PictureKZV& work, int width) {
    const Rows rows(dest, LayoutOfFields(kind));
    WideSums sums[pieceWidth] = {};
    alignas(32) Byte spare[TapGroup::Size][pieceWidth * sizeof(ScalingPixel)] = {};

    const Rect area{0, 0, width, static_cast<int>(table.size())};
    return ForEachStrip(area, pieceWidth, &dest, [&](int x, int y, int count) {
        const Contribution& entry = table[y];
        TapGroup group{{spare[0], spare[0], spare[0], spare[0]}, {}};
        for (int tap = 0; tap < entry.TapCount; ++tap) {
            const int slot = tap % TapGroup::Size;
            if (tap > 0 && slot == 0) {
                Vectorised<AddTaps<NarrowSums>, AddTaps<WideSums>>(sums, group, count);
                std::fill_n(group.weights, TapGroup::Size, 0);
            }
            const Byte* cells = CellAt(work, x, entry.Taps[tap].SourceIndex);
            if (!cells) return false;
            if (work.IsMapping) {
                cells = static_cast<Byte*>(std::memcpy(spare[slot], cells, count * sizeof(ScalingPixel)));
            }
            group.cells[slot] = cells;
            group.weights[slot] = entry.Taps[tap].Weight;
        }
        rows.Prefetch(x, y, count);
        return rows.Write(x, y, count, [&](Byte* out) {
            Vectorised<AddLastTaps<NarrowSums>, AddLastTaps<WideSums>>(out, sums, group, entry.TotalWeight,
                                                                       count);
        });
    });
}
