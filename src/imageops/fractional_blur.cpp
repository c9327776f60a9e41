#include "imageops/fractional_blur.h"

#include <cmath>
#include <utility>

#include "imageops/frame.h"
#include "imageops/scratch_row.h"
#include "picture/cpu.h"
#include "picture/rows.h"

namespace {

// The weights are fraction, 1 and fraction, divided by their sum, so the result is never above 255.
// Between the two passes the values are whole, but stay doubles to save converting them twice.
template <class Out, class In>
void ThreeTapRun(Out* __restrict out, const In* before, const In* centre, const In* after, int count,
                 double fraction) {
    const double norm = 1 / (fraction * 2 + 1);
    for (int i = 0; i < count; ++i) {
        out[i] = static_cast<Out>(static_cast<int>(((before[i] + after[i]) * fraction + centre[i]) * norm));
    }
}

template <PixelKind Kind>
bool BoxBlurFractionalFilter(PictureKZV& source, PictureKZV& dest, double fraction) {
    constexpr int channels = ChannelCount(Kind);
    constexpr int pieceWidth = 254;
    static_assert(pieceWidth <= StripWidth);
    const int width = source.Width;
    const Rows from(source, WorkLayout(source, Kind));
    const Rows to(dest, WorkLayout(source, Kind));
    ScratchRow<channels> above(width, 1), current(width, 1), below(width, 1);

    const auto moveDown = [&](int newest) {
        std::swap(above, current);
        std::swap(current, below);
        if (!from.ReadInto(below.At(0), 0, std::min(newest, source.Height - 1), width)) return false;
        below.RepeatEdgesIntoMargins();
        return true;
    };
    if (!above || !current || !below || !moveDown(0) || !moveDown(0)) return false;

    alignas(32) double halfDone[(pieceWidth + 2) * channels];
    return ForEachRow(0, source.Height, NoYield, [&](int y) {
        return moveDown(y + 1) && ForEachPiece(0, width, pieceWidth, [&](int x, int count) {
                   Vectorised<ThreeTapRun<double, Byte>>(halfDone, above.At(x - 1), current.At(x - 1),
                                                         below.At(x - 1), (count + 2) * channels, fraction);
                   return to.Write(x, y, count, [&](Byte* out) {
                       Vectorised<ThreeTapRun<Byte, double>>(out, halfDone, halfDone + channels,
                                                             halfDone + 2 * channels, count * channels,
                                                             fraction);
                   });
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
