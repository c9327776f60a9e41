// The one pixel loop of Veltra and Quorix. It is compiled for each formula and each combination of 24-bit and
// 32-bit pictures, so that every step is a constant.
#pragma once

#include <cstring>

#include "blend/pixel.h"
#include "picture/cpu.h"
#include "picture/picture_bits.h"
#include "picture/rectangle.h"

// Where a rectangle begins in a locked picture.
struct Corner {
    const PictureBits& bits;
    int x, y;
};

template <int PixelBytes>
struct PixelRow {
    Pixel operator[](int x) const {
        const Byte* at = bytes + x * PixelBytes;
        if constexpr (PixelBytes == 3) return at[0] | at[1] << 8 | at[2] << 16;
        Pixel pixel;
        std::memcpy(&pixel, at, sizeof pixel);
        return pixel;
    }

    void Set(int x, Pixel pixel) const {
        Byte* at = bytes + x * PixelBytes;
        if constexpr (PixelBytes == 4) {
            std::memcpy(at, &pixel, sizeof pixel);
        } else {
            for (int i = 0; i < PixelBytes; ++i) at[i] = static_cast<Byte>(pixel >> 8 * i);
        }
    }

    Byte* bytes;
};

// The rows may overlap. The compiler then keeps to this order, so a pixel written earlier is read as written.
template <class Formula, class Out, class... In>
void PixelLoop(Formula formula, int width, Out out, In... in) {
    for (int x = 0; x < width; ++x) out.Set(x, formula(in[x]...));
}

// Sets each pixel of the first corner's rectangle to `formula` of the pixels of the other corners'
// rectangles.
template <int... Sizes, class Formula, class... Corners>
void ForEachPixel(Formula formula, Size size, const Corners&... corners) {
    if constexpr (sizeof...(Sizes) < sizeof...(Corners)) {
        const int sizes[] = {corners.bits.PixelBytes...};
        if (sizes[sizeof...(Sizes)] == 4) return ForEachPixel<Sizes..., 4>(formula, size, corners...);
        return ForEachPixel<Sizes..., 3>(formula, size, corners...);
    } else {
        for (int row = 0; row < size.height; ++row) {
            Vectorised<PixelLoop<Formula, PixelRow<Sizes>...>>(
                formula, size.width, PixelRow<Sizes>{corners.bits.PixelAt(corners.x, corners.y + row)}...);
        }
    }
}
