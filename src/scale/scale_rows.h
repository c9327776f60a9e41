// The horizontal pass: every source row is resampled to the new width and stored in the work picture.
// A row is read through a sliding window of samples that have been widened to doubles once.
#pragma once

#include <cstring>

#include "picture/cpu.h"
#include "scale/contributions.h"
#include "scale/work_picture.h"

// The four fields of a pixel, which the processor multiplies and adds side by side.
using Fields [[gnu::vector_size(FieldCount * sizeof(double))]] = double;

struct SampleWindow {
    static constexpr int MostSamples = 512;

    int first;
    int count;
    Fields samples[MostSamples];
};

// How far a row has come. The taps of one column may be spread over several windows.
struct RowProgress {
    int column;
    int tap;
    Fields sums;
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

// Finishes columns until one needs a sample from outside the window.
template <bool MakesGray>
void SumColumns(RowProgress* progress, Contributions table, const SampleWindow* window, Byte* cells) {
    auto [column, tap, sums] = *progress;
    const int first = window->first;
    const auto count = static_cast<unsigned>(window->count);

    for (; column < std::ssize(table); ++column, tap = 0, sums = Fields{}) {
        const Contribution entry = table[column];
        for (; tap < entry.TapCount; ++tap) {
            const auto index = static_cast<unsigned>(entry.Taps[tap].SourceIndex - first);
            if (index >= count) {
                *progress = {column, tap, sums};
                return;
            }
            const Fields share = window->samples[index] * entry.Taps[tap].Weight;
            if constexpr (MakesGray) {
                sums = sums + Fields{0, share[1] + share[0], 0, share[3]} + Fields{0, share[2], 0, 0};
            } else {
                sums += share;
            }
        }
        float cell[FieldCount];
        for (int field = 0; field < FieldCount; ++field)
            cell[field] = Normalise(sums[field], entry.TotalWeight);
        std::memcpy(cells + column * sizeof cell, cell, sizeof cell);
    }
    progress->column = column;
}

// A window begins with the column's first tap if it can hold them all, since the next column needs most
// again.
inline int NextWindowStart(const Contribution& entry, int tap) {
    if (entry.TapCount == 0) return 0;
    const int first = entry.Taps[0].SourceIndex;
    const bool holdsAll = entry.Taps[entry.TapCount - 1].SourceIndex - first < SampleWindow::MostSamples;
    return holdsAll ? first : entry.Taps[tap].SourceIndex;
}

// False when a row cannot be had.
template <ChannelMapping Mapping>
bool ScaleRows(PictureKZV& yielder, Contributions table, PictureKZV& source, PictureKZV& work) {
    constexpr bool makesGray = IsColour(Mapping.source) && !IsColour(Mapping.destination);
    const Rows rows(source, LayoutOfFields(Mapping.source));
    Strip<SampleWindow::MostSamples> spare;
    SampleWindow window;

    return ForEachRow(0, source.Height, &yielder, [&](int y) {
        for (RowProgress progress{}; progress.column < std::ssize(table);) {
            window.first = NextWindowStart(table[progress.column], progress.tap);
            window.count = std::min(SampleWindow::MostSamples, source.Width - window.first);
            const Byte* pixels = rows.Read(window.first, y, window.count, spare.bytes);
            Byte* cells = CellAt(work, 0, y);
            if (!pixels || !cells) return false;
            Vectorised<WidenSamples<makesGray>>(reinterpret_cast<double*>(window.samples), pixels,
                                                window.count);
            Vectorised<SumColumns<makesGray>>(&progress, table, &window, cells);
        }
        return true;
    });
}
