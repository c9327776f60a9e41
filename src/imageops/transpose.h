#pragma once

#include <cstring>

#include "picture/pixel_lanes.h"

AVX2_ONLY inline void TransposeLanes(__m256i (&rows)[LaneCount]) {
    __m256i pairs[LaneCount], quads[LaneCount];
    for (int i = 0; i < LaneCount; i += 2) {
        pairs[i] = _mm256_unpacklo_epi32(rows[i], rows[i + 1]);
        pairs[i + 1] = _mm256_unpackhi_epi32(rows[i], rows[i + 1]);
    }
    for (int i = 0; i < LaneCount; i += 2) {
        const int pair = i / 4 * 4 + i / 2 % 2;
        quads[i] = _mm256_unpacklo_epi64(pairs[pair], pairs[pair + 2]);
        quads[i + 1] = _mm256_unpackhi_epi64(pairs[pair], pairs[pair + 2]);
    }
    for (int i = 0; i < 4; ++i) {
        rows[i] = _mm256_permute2x128_si256(quads[i], quads[i + 4], 0x20);
        rows[i + 4] = _mm256_permute2x128_si256(quads[i], quads[i + 4], 0x31);
    }
}

// Transposes whole blocks of 8 x 8 pixels, and returns how many rows that was.
template <int PixelSize>
AVX2_ONLY int TransposeBlocks(Byte* out, int outStride, const Byte* const* rows, int rowCount, int column) {
    int done = 0;
    for (; done + LaneCount <= rowCount; done += LaneCount) {
        __m256i block[LaneCount];
        for (int i = 0; i < LaneCount; ++i) {
            block[i] = LoadLanes<PixelSize>(rows[done + i] + column * PixelSize);
        }
        TransposeLanes(block);
        for (int i = 0; i < LaneCount; ++i) {
            StoreLanes<PixelSize>(out + i * outStride + done * PixelSize, block[i]);
        }
    }
    return done;
}

// Turns up to eight columns of `rows`, from `column` on, into rows that lie `outStride` bytes apart.
template <int PixelSize>
void TransposeColumns(Byte* out, int outStride, const Byte* const* rows, int rowCount, int column,
                      int columnCount) {
    const bool inBlocks = columnCount == LaneCount && HasAvx2();
    for (int row = inBlocks ? TransposeBlocks<PixelSize>(out, outStride, rows, rowCount, column) : 0;
         row < rowCount; ++row) {
        for (int i = 0; i < columnCount; ++i) {
            std::memcpy(out + i * outStride + row * PixelSize, rows[row] + (column + i) * PixelSize,
                        PixelSize);
        }
    }
}
