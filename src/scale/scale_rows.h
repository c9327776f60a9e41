// The first half of Scale changes only the width, and leaves its results as floats for the second.
// Rows are read through a sliding window of samples that have been widened to doubles once. Each sum must be
// added up in order, so the speed comes from working on four fields and several rows side by side.
#pragma once

#include <cstring>

#include "picture/cpu.h"
#include "scale/contributions.h"
#include "scale/work_picture.h"

inline constexpr int WindowWidth = 192;

template <int RowCount>
struct RowBatch {
    bool HoldsNextTap(const Contribution& entry) const {
        return tap < entry.TapCount && entry.Taps[tap].SourceIndex >= first &&
               entry.Taps[tap].SourceIndex - first < count;
    }

    // The window: which source columns it holds, and their samples.
    int first = 0, count = 0;
    WideSums samples[RowCount][WindowWidth];

    // How far the rows have come. The taps of one column may be spread over several windows.
    int column = 0, tap = 0;
    WideSums sums[RowCount] = {};

    Cell finished[RowCount][WindowWidth];
};

template <bool MakesGray>
void WidenSamples(double* samples, const Byte* pixels, int count) {
    constexpr double grayShares[FieldCount] = {0.3, 0.59, 0.11, 1};
    for (int i = 0; i < count * FieldCount; i += FieldCount) {
        for (int field = 0; field < FieldCount; ++field) {
            samples[i + field] = pixels[i + field] * (MakesGray ? grayShares[field] : 1);
        }
    }
}

template <bool MakesGray, class Sums>
void AddShare(Sums& sum, const Sums& share) {
    if constexpr (MakesGray) {
        sum = sum + Sums{0, share[1] + share[0], 0, share[3]} + Sums{0, share[2], 0, 0};
    } else {
        sum = sum + share;
    }
}

// Finishes columns until there is no room for more, or one needs a sample from outside the window.
template <class Sums, bool MakesGray, int RowCount>
void SumColumns(RowBatch<RowCount>* batch, Contributions table) {
    const auto end = std::min<std::size_t>(table.size(), batch->column + std::size_t{WindowWidth});
    const int first = batch->first, count = batch->count;
    int tap = batch->tap, done = 0;
    Sums sums[RowCount];
    for (int row = 0; row < RowCount; ++row) sums[row] = batch->sums[row];

    for (const Contribution& entry : table.first(end).subspan(batch->column)) {
        for (; tap < entry.TapCount; ++tap) {
            const int index = entry.Taps[tap].SourceIndex - first;
            if (index < 0 || index >= count) break;
            for (int row = 0; row < RowCount; ++row) {
                AddShare<MakesGray>(sums[row], Sums(batch->samples[row][index]) * entry.Taps[tap].Weight);
            }
        }
        if (tap < entry.TapCount) break;
        for (int row = 0; row < RowCount; ++row) {
            batch->finished[row][done] = Normalise(sums[row], entry.TotalWeight);
            sums[row] = Sums{};
        }
        tap = 0;
        ++done;
    }

    for (int row = 0; row < RowCount; ++row) batch->sums[row] = sums[row];
    batch->tap = tap;
    batch->column += done;
}

// If it can hold all the taps of the column, a window begins with the first of them: the next column will
// need most of the same samples.
inline int NextWindowStart(const Contribution& entry, int tap) {
    if (entry.TapCount == 0) return 0;
    const int first = entry.Taps[0].SourceIndex;
    const bool holdsAll = entry.Taps[entry.TapCount - 1].SourceIndex - first < WindowWidth;
    return holdsAll ? first : entry.Taps[tap].SourceIndex;
}

template <bool MakesGray, int RowCount>
bool ScaleBatch(Contributions table, const Rows& source, int sourceWidth, PictureKZV& work, int top) {
    RowBatch<RowCount> batch;
    Strip<WindowWidth> spare;

    const auto widenRow = [&](int row) {
        const Byte* pixels = source.Read(batch.first, top + row, batch.count, spare.bytes);
        if (pixels) {
            Vectorised<WidenSamples<MakesGray>>(reinterpret_cast<double*>(batch.samples[row]), pixels,
                                                batch.count);
        }
        return pixels != nullptr;
    };

    while (batch.column < std::ssize(table)) {
        const int left = batch.column;
        if (!batch.HoldsNextTap(table[left])) {
            batch.first = NextWindowStart(table[left], batch.tap);
            batch.count = std::min(WindowWidth, sourceWidth - batch.first);
            if (!ForEachRow(0, RowCount, NoYield, widenRow)) return false;
        }
        Vectorised<SumColumns<NarrowSums, MakesGray, RowCount>, SumColumns<WideSums, MakesGray, RowCount>>(
            &batch, table);

        for (int row = 0; row < RowCount; ++row) {
            Byte* cells = CellAt(work, left, top + row);
            if (!cells) return false;
            std::memcpy(cells, batch.finished[row], (batch.column - left) * sizeof(Cell));
        }
    }
    return true;
}

// False when a row cannot be had.
template <ChannelMapping Mapping>
bool ScaleRows(PictureKZV& yielder, Contributions table, PictureKZV& source, PictureKZV& work) {
    constexpr bool makesGray = IsColour(Mapping.source) && !IsColour(Mapping.destination);
    constexpr int batchHeight = 4;
    const Rows rows(source, LayoutOfFields(Mapping.source));

    // Rows go singly when the host may want a turn after each, or a batch would keep a small window moving.
    const bool inBatches =
        yielder.YieldTicks <= 0 && std::min(source.RowsPerView, work.RowsPerView) >= 2 * batchHeight;
    return ForEachPiece(0, source.Height, inBatches ? batchHeight : 1, [&](int top, int count) {
        if (count == batchHeight) {
            return ScaleBatch<makesGray, batchHeight>(table, rows, source.Width, work, top);
        }
        return ForEachRow(top, count, &yielder, [&](int y) {
            return ScaleBatch<makesGray, 1>(table, rows, source.Width, work, y);
        });
    });
}
