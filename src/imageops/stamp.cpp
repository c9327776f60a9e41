#include "imageops/stamp.h"

#include <cfloat>
#include <cmath>

#include "imageops/box_blur.h"
#include "imageops/frame.h"
#include "imageops/tone_tables.h"
#include "picture/rows.h"

namespace {

// Rises smoothly from 0 at `low` to 1 at `high`, or steps at `low` when there is no room between them.
struct SoftStep {
    double operator()(int value) const {
        if (value < low) return 0;
        if (value >= high) return 1;
        const double t = (value - low) / (high - low);
        return t * t * (3 - t * 2);
    }

    double low, high;
};

template <PixelKind Kind>
bool StampFilter(PictureKZV& source, PictureKZV& dest, SoftStep step, Colour black, Colour white) {
    const auto makeTable = [&](Byte (*channelOf)(Colour)) {
        const int dark = channelOf(black);
        return TableOf([&](int value) { return (channelOf(white) - dark) * step(value) + dark; });
    };
    const PerChannel<Byte (*)(Colour)> channels{RedOf, GreenOf, BlueOf, nullptr};
    return ApplyToneTables(source, dest, Kind, AreaOf(source),
                           TablesFor(WithoutAlpha(Kind), channels, makeTable));
}

REALobject ApplyStamp(REALobject source, SoftStep step, Colour black, Colour white) {
    return IntoDestination(
        source, nullptr,
        [&]<PixelKind Kind>(auto&... pictures) { return StampFilter<Kind>(pictures..., step, black, white); },
        {.leavesAlpha = true});
}

}  // namespace

REALobject StampFilter(REALobject self, REALobject dest, double radius, double threshold, double softness,
                       Colour black, Colour white) {
    constexpr int passes = 3;
    if (!std::isfinite(threshold) || !std::isfinite(softness)) return nullptr;
    const Reference blurred(RepeatedBoxBlurFilter(self, dest, radius / passes, passes));
    // Limited so that the distance between the two ends stays finite.
    const auto onByteScale = [](double share) { return std::clamp(share * 255, -DBL_MAX / 2, DBL_MAX / 2); };
    const SoftStep step{onByteScale(threshold - softness * 0.5), onByteScale(threshold + softness * 0.5)};
    return blurred ? ApplyStamp(blurred.get(), step, black, white) : nullptr;
}
