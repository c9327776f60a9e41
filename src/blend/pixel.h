// The arithmetic that the formulas of Veltra and Quorix are made of. It is written on the compiler's vector
// types, whose operators work lane by lane, so a formula reads as if for one pixel and makes eight.
#pragma once

#include <cstdint>

#include "host/types.h"

// In each lane blue is the low byte, then come green and red, as in a Colour. The top byte means nothing.
using Pixels [[gnu::vector_size(32)]] = std::int32_t;

// Half of the channels of such pixels, each with 16 bits to compute in.
using Channels [[gnu::vector_size(32)]] = std::uint16_t;

inline Pixels AllOf(Colour colour) { return Pixels{} + colour; }

// Pixels taken apart for arithmetic: blue and red in one half, green and the top byte in the other.
struct SplitPixels {
    SplitPixels(Pixels pixels)
        : even(reinterpret_cast<Channels>(pixels) & 0xFF), odd(reinterpret_cast<Channels>(pixels) >> 8) {}
    explicit SplitPixels(Channels everyChannel) : even(everyChannel), odd(everyChannel) {}

    Channels even, odd;
};

// The pixels whose every channel is the low byte of `formula` over that channel of the three given.
template <class Formula>
Pixels EachChannel(Formula formula, const SplitPixels& a, const SplitPixels& b, const SplitPixels& c) {
    const Channels even = formula(a.even, b.even, c.even);
    const Channels odd = formula(a.odd, b.odd, c.odd);
    return reinterpret_cast<Pixels>((even & 0xFF) | odd << 8);
}

// The mean of the three channels, in each of them.
inline SplitPixels GrayLevel(Pixels pixels) {
    const Pixels halves = (pixels & 0xFF00FF) + (pixels >> 8 & 0xFF);  // blue + green, and red
    return SplitPixels(reinterpret_cast<Channels>(halves + (halves << 16 | halves >> 16)) / 3);
}

// From `black` where the mask's channel is 0 to `white` where it is 255.
inline Pixels Mix(Pixels black, Pixels white, const SplitPixels& mask) {
    const auto mix = [](Channels b, Channels w, Channels m) { return (w * m + b * (255 - m)) / 255; };
    return EachChannel(mix, black, white, mask);
}

struct CopyRGBPixels {
    Pixels operator()(Pixels source) const { return source; }
};
