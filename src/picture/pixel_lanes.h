// Moves eight pixels of 1 to 4 bytes between memory and an AVX2 register, one pixel to a 32-bit lane.
// Exactly the bytes of those pixels are touched. After a load, the rest of each lane is 0.
#pragma once

#include <immintrin.h>

#include "host/types.h"
#include "picture/cpu.h"

inline constexpr int LaneCount = 8;

template <int PixelSize>
AVX2_ONLY inline __m256i LoadLanes(const Byte* pixels) {
    const auto* start = reinterpret_cast<const __m128i_u*>(pixels);
    if constexpr (PixelSize == 1) {
        return _mm256_cvtepu8_epi32(_mm_loadl_epi64(start));
    } else if constexpr (PixelSize == 2) {
        return _mm256_cvtepu16_epi32(_mm_loadu_si128(start));
    } else if constexpr (PixelSize == 3) {
        // Bytes 0 to 15 and 8 to 23, so that neither load passes the eighth pixel.
        const __m256i halves = _mm256_loadu2_m128i(reinterpret_cast<const __m128i_u*>(pixels + 8), start);
        return _mm256_shuffle_epi8(
            halves, _mm256_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1,  //
                                     4, 5, 6, -1, 7, 8, 9, -1, 10, 11, 12, -1, 13, 14, 15, -1));
    } else {
        return _mm256_loadu_si256(reinterpret_cast<const __m256i_u*>(pixels));
    }
}

// Closes the gaps between pixels that are narrower than their lanes.
template <int PixelSize>
AVX2_ONLY inline __m256i PackLanes(__m256i lanes) {
    constexpr auto byteAt = [](int i) { return static_cast<char>(i / PixelSize * 4 + i % PixelSize); };
    constexpr auto wordAt = [](int i) { return i / PixelSize * 4 + i % PixelSize; };
    const __m128i withinHalf =
        _mm_setr_epi8(byteAt(0), byteAt(1), byteAt(2), byteAt(3), byteAt(4), byteAt(5), byteAt(6), byteAt(7),
                      byteAt(8), byteAt(9), byteAt(10), byteAt(11), 0, 0, 0, 0);
    const __m256i halves = _mm256_shuffle_epi8(lanes, _mm256_set_m128i(withinHalf, withinHalf));
    return _mm256_permutevar8x32_epi32(
        halves, _mm256_setr_epi32(wordAt(0), wordAt(1), wordAt(2), wordAt(3), wordAt(4), wordAt(5), 0, 0));
}

template <int PixelSize>
AVX2_ONLY inline void StoreLanes(Byte* pixels, __m256i lanes) {
    if constexpr (PixelSize == 4) {
        _mm256_storeu_si256(reinterpret_cast<__m256i_u*>(pixels), lanes);
    } else {
        const __m256i packed = PackLanes<PixelSize>(lanes);
        auto* start = reinterpret_cast<__m128i_u*>(pixels);
        if constexpr (PixelSize == 1) _mm_storel_epi64(start, _mm256_castsi256_si128(packed));
        if constexpr (PixelSize >= 2) _mm_storeu_si128(start, _mm256_castsi256_si128(packed));
        if constexpr (PixelSize == 3) _mm_storel_epi64(start + 1, _mm256_extracti128_si256(packed, 1));
    }
}
