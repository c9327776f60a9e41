#pragma once

#include <cstring>

#include "picture/pixel_lanes.h"

// Reverses whole groups of eight pixels, and returns how many pixels that was.
template <int PixelSize>
AVX2_ONLY int ReverseGroups(Byte* out, const Byte* in, int count) {
    int done = 0;
    for (; done + LaneCount <= count; done += LaneCount) {
        const __m256i pixels = LoadLanes<PixelSize>(in + (count - done - LaneCount) * PixelSize);
        const __m256i reversed =
            _mm256_permutevar8x32_epi32(pixels, _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0));
        StoreLanes<PixelSize>(out + done * PixelSize, reversed);
    }
    return done;
}

// Copies pixels so that the last comes first.
template <int PixelSize>
void ReversePixels(Byte* out, const Byte* in, int count) {
    for (int i = HasAvx2() ? ReverseGroups<PixelSize>(out, in, count) : 0; i < count; ++i) {
        std::memmove(out + i * PixelSize, in + (count - 1 - i) * PixelSize, PixelSize);
    }
}
