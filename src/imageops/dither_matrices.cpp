#include "imageops/dither_matrices.h"

#include <iterator>

namespace {

template <class Entry>
constexpr DitherMatrix MatrixOf(int side, Entry entry) {
    DitherMatrix matrix{side, {}};
    for (int i = 0; i < side * side; ++i) matrix.entries[i] = static_cast<Byte>(entry(i / side, i % side));
    return matrix;
}

// An ordered matrix of twice the side: each cell becomes four.
constexpr DitherMatrix Doubled(const DitherMatrix& half) {
    const int n = half.side;
    return MatrixOf(2 * n, [&](int row, int column) {
        const int i = row / 2, j = column / 2;
        if (row % 2 == 1) return half.At(i, j) + (column % 2 == 0 ? 2 : 1) * n * n;
        return column % 2 == 0 ? half.At(i, j) : 4 * n * n - 1 - half.At(n - 1 - i, n - 1 - j);
    });
}

// The block on one diagonal and its complement on the other.
constexpr DitherMatrix Clustered(const DitherMatrix& block) {
    const int n = block.side;
    return MatrixOf(2 * n, [&](int row, int column) {
        const int entry = block.At(row % n, column % n);
        return row / n == column / n ? entry : 2 * n * n - 1 - entry;
    });
}

// clang-format off
constexpr DitherMatrix orderedSeed{2, {1, 2,
                                       3, 0}};

constexpr DitherMatrix DitherMatrices[] = {
    {2, { 0,  2,
          3,  1}},

    {4, { 0, 14,  3, 13,
         11,  5,  8,  6,
         12,  2, 15,  1,
          7,  9,  4, 10}},

    {4, { 0,  8,  2, 10,
         12,  4, 14,  6,
          3, 11,  1,  9,
         15,  7, 13,  5}},

    {4, { 0,  1,  2,  3,
          4,  5,  6,  7,
          8,  9, 10, 11,
         12, 13, 14, 15}},

    // Not a permutation, but callers' pictures depend on it as it is.
    {6, {29, 18, 12, 19, 30, 34,
         17,  7,  4,  8, 20, 28,
         11,  3,  0,  1,  9, 27,
         16,  6,  2,  5, 13, 26,
         25, 15, 10, 14, 21, 31,
         33, 25, 24, 23, 33, 36}},

    // Their sides are 8 and 16, whatever their constants are called.
    Doubled(Doubled(orderedSeed)),
    Doubled(Doubled(Doubled(orderedSeed))),

    Clustered({3, { 9, 11, 10,
                   12, 17, 16,
                   13, 14, 15}}),

    Clustered({4, {18, 20, 19, 16,
                   27, 28, 29, 22,
                   26, 31, 30, 21,
                   23, 25, 24, 17}}),

    Clustered({8, {64,  69,  77,  87,  86,  76,  68, 67,
                   70,  94, 100, 109, 108,  99,  93, 75,
                   78, 101, 114, 116, 115, 112,  98, 83,
                   88, 110, 123, 124, 125, 118, 107, 85,
                   89, 111, 122, 127, 126, 117, 106, 84,
                   79, 102, 119, 121, 120, 113,  97, 82,
                   71,  95, 103, 104, 105,  96,  92, 74,
                   65,  72,  80,  90,  91,  81,  73, 66}}),
};
// clang-format on
static_assert(std::size(DitherMatrices) == DitherCluster8Matrix);

}  // namespace

const DitherMatrix* SelectDitherMatrix(int number) {
    return number >= 1 && number <= std::ssize(DitherMatrices) ? &DitherMatrices[number - 1] : nullptr;
}
