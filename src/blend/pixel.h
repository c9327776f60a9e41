// The arithmetic that the formulas of Veltra and Quorix are made of. It is written on the compiler's vector
// types, whose operators work lane by lane, so a formula reads as if for one pixel and makes several.
// Each is a template over `Pixels`, which is as wide as a register: wider vectors would live in memory.
#pragma once

#include <cstdint>

#include "host/types.h"

// In each lane blue is the low byte, then come green and red, as in a Colour. The top byte means nothing.
using FourPixels [[gnu::vector_size(16)]] = std::int32_t;   // for SSE2
using EightPixels [[gnu::vector_size(32)]] = std::int32_t;  // for AVX2

// Half of the channels of such pixels, each with 16 bits to compute in.
template <class Pixels>
using ChannelsOf [[gnu::vector_size(sizeof(Pixels))]] = std::uint16_t;

template <class Pixels>
Pixels AllOf(Colour colour) {
    return Pixels{} + colour;
}

// Pixels taken apart for arithmetic: blue and red in one half, green and the top byte in the other.
template <class Pixels>
struct SplitPixels {
    using Channels = ChannelsOf<Pixels>;

    explicit SplitPixels(Pixels pixels)
        : even(reinterpret_cast<Channels>(pixels) & 0xFF), odd(reinterpret_cast<Channels>(pixels) >> 8) {}
    explicit SplitPixels(Channels everyChannel) : even(everyChannel), odd(everyChannel) {}

    Channels even, odd;
};

// The pixels whose every channel is the low byte of `formula` over that channel of the three given.
template <class Formula, class Pixels>
Pixels EachChannel(Formula formula, Pixels first, Pixels second, const SplitPixels<Pixels>& c) {
    const SplitPixels a(first), b(second);
    const auto even = formula(a.even, b.even, c.even);
    const auto odd = formula(a.odd, b.odd, c.odd);
    return reinterpret_cast<Pixels>((even & 0xFF) | odd << 8);
}

// The mean of the three channels, in each of them.
template <class Pixels>
SplitPixels<Pixels> GrayLevel(Pixels pixels) {
    const Pixels halves = (pixels & 0xFF00FF) + (pixels >> 8 & 0xFF);  // blue + green, and red
    return SplitPixels<Pixels>(reinterpret_cast<ChannelsOf<Pixels>>(halves + (halves << 16 | halves >> 16)) /
                               3);
}

// From `black` where the mask's channel is 0 to `white` where it is 255.
template <class Pixels>
Pixels Mix(Pixels black, Pixels white, const SplitPixels<Pixels>& mask) {
    const auto mix = [](auto b, auto w, auto m) { return (w * m + b * (255 - m)) / 255; };
    return EachChannel(mix, black, white, mask);
}

struct CopyRGBPixels {
    template <class Pixels>
    Pixels operator()(Pixels source) const {
        return source;
    }
};
