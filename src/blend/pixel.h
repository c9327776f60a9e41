// The arithmetic that the formulas of Veltra and Quorix are made of.
#pragma once

#include <cstdint>

#include "host/types.h"

// Blue in the low byte, then green and red, like a Colour. Formulas ignore the top byte and return 0 in it.
using Pixel = std::uint32_t;

// The pixel whose every channel is the low byte of `formula` over that channel of the given pixels.
template <class Formula, class... Pixels>
constexpr Pixel EachChannel(Formula formula, Pixels... pixels) {
    const auto channel = [&](int shift) { return (formula((pixels >> shift & 0xFF)...) & 0xFF) << shift; };
    return channel(0) | channel(8) | channel(16);
}

// Divisions that vectorise cheaply, each with the proof that it is exact over all that it is given.
constexpr unsigned DivideBy255(unsigned value) { return (value + 1 + (value >> 8)) >> 8; }
constexpr unsigned DivideBy3(unsigned value) { return value * 683 >> 11; }

consteval bool IsExactUpTo(unsigned (*shortcut)(unsigned), unsigned divisor, unsigned most) {
    for (unsigned value = 0; value <= most; ++value) {
        if (shortcut(value) != value / divisor) return false;
    }
    return true;
}
static_assert(IsExactUpTo(DivideBy255, 255, 255 * 255));
static_assert(IsExactUpTo(DivideBy3, 3, 3 * 255));

constexpr unsigned GrayLevel(Pixel pixel) {
    return DivideBy3((pixel & 0xFF) + (pixel >> 8 & 0xFF) + (pixel >> 16 & 0xFF));
}

// From `black` at level 0 to `white` at level 255.
constexpr unsigned Mix(unsigned black, unsigned white, unsigned level) {
    return DivideBy255(white * level + black * (255 - level));
}

struct CopyRGBPixels {
    Pixel operator()(Pixel source) const { return source & 0xFFFFFF; }
};
