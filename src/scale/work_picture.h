// The picture of ImageFormatScaling in which the two passes meet.
#pragma once

#include <cstddef>

#include "picture/rows.h"

// On the scale 0 to 255. Gray travels in G, and a field that the mapping does not use is 0.
// Over a caller's block, a work picture may be unaligned: cells are only ever copied in and out.
struct ScalingPixel {
    float R, G, B, A;
};

inline constexpr int FieldCount = 4;

// The layout of four-byte pixels whose bytes stand in the order of a cell's fields.
constexpr Layout LayoutOfFields(PixelKind kind) {
    return IsColour(kind) ? Layout{kind, FieldCount, {0, 1, 2, 3}} : Layout{kind, FieldCount, {1, 3}};
}

// Nil when the row cannot be had.
inline Byte* CellAt(PictureKZV& work, int x, int y) {
    Byte* row = RowAt(work, y);
    return row ? row + static_cast<std::size_t>(x) * sizeof(ScalingPixel) : nullptr;
}

// The value of a finished sum. Rounding to float absorbs the error of the sums, by which a flat area would
// fall a hair below its value and then be truncated to one less. An empty window's 0 / 0 comes out as 0.
inline float Normalise(double sum, double totalWeight) {
    const auto quotient = static_cast<float>(sum / totalWeight);
    const float atLeastZero = quotient > 0 ? quotient : 0;
    return atLeastZero < 255 ? atLeastZero : 255;
}
