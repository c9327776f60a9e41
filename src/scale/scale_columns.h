// The vertical pass: each destination row is a weighted sum of rows of the work picture.
#pragma once

#include <cstring>

#include "picture/cpu.h"
#include "scale/contributions.h"
#include "scale/work_picture.h"

inline void AddWeightedCells(double* __restrict sums, const Byte* cells, double weight, int fields) {
    for (int i = 0; i < fields; ++i) {
        float field;
        std::memcpy(&field, cells + i * sizeof field, sizeof field);
        sums[i] += field * weight;
    }
}

// Leaves the sums at 0 for the next strip.
inline void FinishSums(Byte* __restrict out, double* sums, double totalWeight, int fields) {
    for (int i = 0; i < fields; ++i) {
        out[i] = static_cast<Byte>(Normalise(sums[i], totalWeight));
        sums[i] = 0;
    }
}

// False when a row cannot be had.
template <ChannelMapping Mapping>
bool ScaleColumns(Contributions table, PictureKZV& dest, PictureKZV& work, int width) {
    constexpr int stripWidth = 256;
    constexpr bool isColour = IsColour(Mapping.source) && IsColour(Mapping.destination);
    constexpr PixelKind grayKind = HasAlpha(Mapping.source) ? GrayAlpha : Gray;
    const Rows rows(dest, LayoutOfFields(isColour ? Mapping.source : grayKind));
    alignas(32) double sums[stripWidth * FieldCount] = {};

    return ForEachRow(0, static_cast<int>(table.size()), &dest, [&](int y) {
        const Contribution& entry = table[y];
        return ForEachPiece(0, width, stripWidth, [&](int x, int count) {
            for (const ContributionTap& tap : std::span(entry.Taps, entry.TapCount)) {
                const Byte* cells = CellAt(work, x, tap.SourceIndex);
                if (!cells) return false;
                Vectorised<AddWeightedCells>(sums, cells, tap.Weight, count * FieldCount);
            }
            return rows.Write(x, y, count, [&](Byte* out) {
                Vectorised<FinishSums>(out, sums, entry.TotalWeight, count * FieldCount);
            });
        });
    });
}
