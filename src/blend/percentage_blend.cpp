#include "blend/percentage_blend.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "blend/blend_frame.h"

namespace {

constexpr int fullWeight = 1024;

struct BlendPercentPixels {
    Pixel operator()(Pixel source, Pixel dest) const {
        const auto channel = [this](int s, int d) {
            return std::clamp(s * sourceWeight + d * destWeight, 0, 255 * fullWeight) / unsigned{fullWeight};
        };
        return EachChannel(channel, source, dest);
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
