#include "blend/percentage_blend.h"

#include <emmintrin.h>

#include <cmath>
#include <optional>

#include "blend/blend_frame.h"

namespace {

constexpr int weightBits = 10;
constexpr int fullWeight = 1 << weightBits;

// The pixels with these channels, each clamped to a byte.
EightPixels Clamped(EightPixels blue, EightPixels green, EightPixels red) {
    const auto clamp = [](EightPixels value) {
        value = value > 0 ? value : 0;
        return value < 255 ? value : 255;
    };
    return clamp(blue) | clamp(green) << 8 | clamp(red) << 16;
}

// SSE2 has no minimum or maximum for such lanes, but it clamps as it narrows them.
FourPixels Clamped(FourPixels blue, FourPixels green, FourPixels red) {
    const auto narrow = [](FourPixels low, FourPixels high) {
        return _mm_packs_epi32(reinterpret_cast<__m128i>(low), reinterpret_cast<__m128i>(high));
    };
    const __m128i planes = _mm_packus_epi16(narrow(blue, red), narrow(green, FourPixels{}));
    const __m128i pairs = _mm_unpacklo_epi8(planes, _mm_srli_si128(planes, 8));  // blue with green, then red
    return reinterpret_cast<FourPixels>(_mm_unpacklo_epi16(pairs, _mm_srli_si128(pairs, 8)));
}

struct BlendPercentPixels {
    template <class Pixels>
    Pixels operator()(Pixels source, Pixels dest) const {
        const auto channel = [&](int shift) {
            // Shifting is not dividing for a negative sum, but that becomes 0 either way.
            return ((source >> shift & 0xFF) * sourceWeight + (dest >> shift & 0xFF) * destWeight) >>
                   weightBits;
        };
        return Clamped(channel(0), channel(8), channel(16));
    }

    int sourceWeight;
    int destWeight;
};

// Nothing for percentages that are not finite, or so large that a channel's sum would not fit 32 bits.
std::optional<BlendPercentPixels> FormulaFor(double sourcePercent, double destPercent) {
    constexpr int mostWeight = INT32_MAX / 255;
    const double sourceWeight = std::trunc(sourcePercent * fullWeight);
    const double destWeight = std::trunc(destPercent * fullWeight);
    const bool fits = std::abs(sourceWeight) + std::abs(destWeight) <= mostWeight;
    if (!fits) return std::nullopt;
    return BlendPercentPixels{static_cast<int>(sourceWeight), static_cast<int>(destWeight)};
}

}  // namespace

REALobject BlendPicturesKZV(REALobject source, double sourcePercent, REALobject dest, double destPercent) {
    const auto formula = FormulaFor(sourcePercent, destPercent);
    return formula ? BlendIntoNewPicture(*formula, source, dest) : nullptr;
}

bool BlendPicturesInPlace(REALobject result, REALobject source, double sourcePercent, REALobject dest,
                          double destPercent, int x, int y, int width, int height) {
    const auto formula = FormulaFor(sourcePercent, destPercent);
    return formula && BlendInPlace(*formula, result, {x, y, width, height}, source, dest);
}
