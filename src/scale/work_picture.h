// The picture of ImageFormatScaling in which the two passes meet.
#pragma once

#include <emmintrin.h>

#include <cstddef>

#include "picture/rows.h"

// Channel values as they would be in bytes, but with their fractions. G doubles as gray; spare fields hold 0.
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
using WideSums [[gnu::vector_size(FieldCount * sizeof(double))]] = double;

// The same sums for SSE2, where a vector that wide would be worked on in memory. The kernels are templates
// over `Sums`, which is either of the two; what they keep between calls is always WideSums.
struct NarrowSums {
    using Half [[gnu::vector_size(2 * sizeof(double))]] = double;

    NarrowSums() = default;
    NarrowSums(Half first, Half second) : low(first), high(second) {}
    NarrowSums(double r, double g, double b, double a) : low{r, g}, high{b, a} {}
    NarrowSums(const WideSums& wide) : NarrowSums(wide[0], wide[1], wide[2], wide[3]) {}
    operator WideSums() const { return WideSums{low[0], low[1], high[0], high[1]}; }

    NarrowSums operator+(const NarrowSums& other) const { return {low + other.low, high + other.high}; }
    NarrowSums operator*(double factor) const { return {low * factor, high * factor}; }
    NarrowSums operator/(double divisor) const { return {low / divisor, high / divisor}; }
    double operator[](int field) const { return field < 2 ? low[field] : high[field - 2]; }

    Half low, high;
};

inline Cell ToCell(const WideSums& sums) { return __builtin_convertvector(sums, Cell); }

inline Cell ToCell(const NarrowSums& sums) {
    return _mm_movelh_ps(_mm_cvtpd_ps(sums.low), _mm_cvtpd_ps(sums.high));
}

// Both passes round to float. That absorbs the error of the sums, by which a flat area would fall a hair
// below its value and then be truncated to one less. The 0 / 0 of an empty window comes out as 0.
template <class Sums>
Cell Normalise(const Sums& sums, double totalWeight) {
    const Cell quotients = ToCell(sums / totalWeight);
    return _mm_min_ps(_mm_max_ps(quotients, _mm_setzero_ps()), _mm_set1_ps(255));
}
