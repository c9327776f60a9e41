#include "imageops/fractional_blur.h"

#include <cmath>
#include <utility>

#include "imageops/frame.h"
#include "imageops/scratch_row.h"
#include "picture/cpu.h"
#include "picture/rows.h"

namespace {

// The weights are fraction, 1 and fraction, divided by their sum, so the result is never above 255.
void ThreeTapRun(Byte* __restrict out, const Byte* before, const Byte* centre, const Byte* after, int count,
                 double fraction) {
    const double norm = 1 / (fraction * 2 + 1);
    for (int i = 0; i < count; ++i) {
        out[i] = static_cast<Byte>(((before[i] + after[i]) * fraction + centre[i]) * norm);
    }
}

template <PixelKind Kind>
bool BoxBlurFractionalFilter(PictureKZV& source, PictureKZV& dest, double fraction) {
    constexpr int channels = ChannelCount(Kind);
    const int width = source.Width;
    const Rows from(source, WorkLayout(source, Kind));
    const Rows to(dest, WorkLayout(source, Kind));
    ScratchRow<channels> above(width), current(width), below(width);
    const ScratchRow<channels> halfDone(width, 1);
    if (!above || !current || !below || !halfDone) return false;
    if (!from.ReadInto(current.At(0), 0, 0, width) || !from.ReadInto(below.At(0), 0, 0, width)) return false;

    return ForEachRow(0, source.Height, NoYield, [&](int y) {
        std::swap(above, current);
        std::swap(current, below);
        if (!from.ReadInto(below.At(0), 0, std::min(y + 1, source.Height - 1), width)) return false;
        Vectorised<ThreeTapRun>(halfDone.At(0), above.At(0), current.At(0), below.At(0), width * channels,
                                fraction);

        halfDone.RepeatEdgesIntoMargins();
        return to.WriteStrips(y, width, [&](Byte* out, int x, int count) {
            Vectorised<ThreeTapRun>(out, halfDone.At(x - 1), halfDone.At(x), halfDone.At(x + 1),
                                    count * channels, fraction);
        });
    });
}

}  // namespace

REALobject BoxBlurFractionalFilter(REALobject self, REALobject dest, double radius) {
    if (!std::isfinite(radius)) return nullptr;
    const double fraction = radius - std::floor(radius);
    return IntoDestination(self, dest, [&]<PixelKind Kind>(auto&... pictures) {
        return BoxBlurFractionalFilter<Kind>(pictures..., fraction);
    });
}
