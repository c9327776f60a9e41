// The one pixel loop of Veltra and Quorix. It is compiled for each formula and each combination of 24-bit and
// 32-bit pictures, so that every step is a constant.
#pragma once

#include <cstring>

#include "blend/pixel.h"
#include "picture/picture_bits.h"
#include "picture/pixel_lanes.h"
#include "picture/rectangle.h"

// Where a rectangle begins in a locked picture.
struct Corner {
    const PictureBits& bits;
    int x, y;
};

template <int PixelBytes>
AVX2_ONLY void LoadGroup(EightPixels& pixels, const Byte* bytes) {
    pixels = reinterpret_cast<EightPixels>(LoadLanes<PixelBytes>(bytes));
}

template <int PixelBytes>
AVX2_ONLY void StoreGroup(Byte* bytes, const EightPixels& pixels) {
    StoreLanes<PixelBytes>(bytes, reinterpret_cast<__m256i>(pixels));
}

template <int PixelBytes>
struct PixelRow {
    template <class Pixels, int Count>
    Pixels Load(int x) const {
        Pixels pixels{};
        if constexpr (Count == LaneCount) {
            LoadGroup<PixelBytes>(pixels, At(x));
        } else if constexpr (PixelBytes == 4) {
            std::memcpy(&pixels, At(x), Count * PixelBytes);
        } else {
            for (int i = 0; i < Count; ++i) pixels[i] = At(x + i)[0] | At(x + i)[1] << 8 | At(x + i)[2] << 16;
        }
        return pixels;
    }

    // A fourth byte becomes 0.
    template <class Pixels, int Count>
    void Store(int x, Pixels pixels) const {
        pixels &= 0xFFFFFF;
        if constexpr (Count == LaneCount) {
            StoreGroup<PixelBytes>(At(x), pixels);
        } else {
            for (int i = 0; i < Count; ++i) {
                std::memcpy(At(x + i), reinterpret_cast<Byte*>(&pixels) + 4 * i, PixelBytes);
            }
        }
    }

    // Whether, within one group, a pixel of `in` is one that an earlier pixel of this row overwrites.
    template <class Row>
    bool IsJustAheadOf(Row in) const {
        const std::uintptr_t lead =
            reinterpret_cast<std::uintptr_t>(bytes) - reinterpret_cast<std::uintptr_t>(in.bytes);
        return lead > 0 && lead < LaneCount * PixelBytes;
    }

    Byte* At(int x) const { return bytes + x * PixelBytes; }

    Byte* bytes;
};

// Makes pixels `Count` at a time from `x` on, and returns where it had to stop.
template <class Pixels, int Count, class Formula, class Out, class... In>
int PixelLoop(Formula formula, int x, int width, Out out, In... in) {
    for (; x <= width - Count; x += Count) {
        out.template Store<Pixels, Count>(x, formula(in.template Load<Pixels, Count>(x)...));
    }
    return x;
}

// Rows may overlap. The result is always that of going from left to right, one pixel at a time.
template <class Formula, class Out, class... In>
void MakeRow(Formula formula, int width, Out out, In... in) {
    int done = 0;
    if (!(out.IsJustAheadOf(in) || ...)) {
        done = Vectorised<PixelLoop<FourPixels, 4, Formula, Out, In...>,
                          PixelLoop<EightPixels, 8, Formula, Out, In...>>(formula, 0, width, out, in...);
    }
    PixelLoop<FourPixels, 1>(formula, done, width, out, in...);
}

// Sets each pixel of the rectangle at the first corner to `formula` of the pixels at the other corners.
// Each call settles one more picture's pixel size, until all are in `Sizes`.
template <int... Sizes, class Formula, class... Corners>
void ForEachPixel(Formula formula, Size size, const Corners&... corners) {
    if constexpr (sizeof...(Sizes) < sizeof...(Corners)) {
        const int sizes[] = {corners.bits.PixelBytes...};
        if (sizes[sizeof...(Sizes)] == 4) return ForEachPixel<Sizes..., 4>(formula, size, corners...);
        return ForEachPixel<Sizes..., 3>(formula, size, corners...);
    } else {
        for (int row = 0; row < size.height; ++row) {
            MakeRow(formula, size.width,
                    PixelRow<Sizes>{corners.bits.PixelAt(corners.x, corners.y + row)}...);
        }
    }
}
