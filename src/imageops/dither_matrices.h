#pragma once

#include <array>

#include "host/types.h"

enum DitherMatrixNumber {
    DitherMagic2x2Matrix = 1,
    DitherMagic4x4Matrix,
    DitherOrdered4x4Matrix,
    DitherLines4x4Matrix,
    Dither90Halftone6x6Matrix,
    DitherOrdered6x6Matrix,
    DitherOrdered8x8Matrix,
    DitherCluster3Matrix,
    DitherCluster4Matrix,
    DitherCluster8Matrix,
};

struct DitherMatrix {
    static constexpr int LargestSide = 16;

    constexpr int At(int row, int column) const { return entries[row * side + column]; }

    int side;
    std::array<Byte, LargestSide * LargestSide> entries;  // row by row, without gaps
};

// Nil for a number that names no matrix.
const DitherMatrix* SelectDitherMatrix(int number);
