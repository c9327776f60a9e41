// The picture of ImageFormatScaling in which the two passes meet.
#pragma once

#include <emmintrin.h>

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

// The fields of a cell, and sums of them. The operators of these vector types work lane by lane.
using Cell [[gnu::vector_size(sizeof(ScalingPixel))]] = float;
using Sums [[gnu::vector_size(FieldCount * sizeof(double))]] = double;

// Both passes round to float. That absorbs the error of the sums, by which a flat area would fall a hair
// below its value and then be truncated to one less. The 0 / 0 of an empty window comes out as 0.
inline Cell Normalise(const Sums& sums, double totalWeight) {
    const Cell quotients = __builtin_convertvector(sums / totalWeight, Cell);
    return _mm_min_ps(_mm_max_ps(quotients, _mm_setzero_ps()), _mm_set1_ps(255));
}
