#include "blend/percentage_blend.h"

#include <cmath>
#include <optional>

#include "blend/blend_frame.h"

namespace {

constexpr int weightBits = 10;
constexpr int fullWeight = 1 << weightBits;

struct BlendPercentPixels {
    Pixels operator()(Pixels source, Pixels dest) const {
        const auto channel = [&](int shift) {
            // Shifting is not dividing for a negative sum, but that becomes 0 either way.
            Pixels value =
                ((source >> shift & 0xFF) * sourceWeight + (dest >> shift & 0xFF) * destWeight) >> weightBits;
            value = value > 0 ? value : 0;
            return (value < 255 ? value : 255) << shift;
        };
        return channel(0) | channel(8) | channel(16);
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
