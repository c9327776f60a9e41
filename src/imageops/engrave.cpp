#include "imageops/engrave.h"

#include "imageops/arithmetic.h"
#include "imageops/frame.h"
#include "picture/cpu.h"
#include "picture/pattern.h"
#include "picture/rows.h"

namespace {

// Each channel becomes its difference from a diagonal neighbour, centred on mid-gray.
void EngraveRun(Byte* out, const Byte* pixel, const Byte* neighbour, int count) {
    for (int i = 0; i < count; ++i) out[i] = ClampToByte(static_cast<short>(pixel[i] - neighbour[i] + 128));
}

template <PixelKind Kind>
bool EngraveFilter(PictureKZV& source, PictureKZV& dest, int level) {
    constexpr int channels = ChannelCount(Kind);
    const Layout layout = WorkLayout(source, Kind);
    const Rows from(source, layout);
    const Rows to(dest, layout);
    Strip<> pixelSpare, neighbourSpare;

    // Like Read, but columns outside the picture repeat its edge.
    const auto readNeighbours = [&](Int64 x, int y, int count) -> const Byte* {
        const int first = ClampToEdge(x, source.Width);
        const int distinct = ClampToEdge(x + count - 1, source.Width) - first + 1;
        if (distinct == count) return from.Read(first, y, count, neighbourSpare.bytes);

        const int before = static_cast<int>(std::clamp<Int64>(-x, 0, count - distinct));
        const int last = before + distinct - 1;
        Byte* strip = neighbourSpare.bytes;
        if (!from.ReadInto(strip + before * channels, first, y, distinct)) return nullptr;
        std::memmove(strip, strip + before * channels, channels);
        RepeatPattern(strip, channels, before * channels);
        RepeatPattern(strip + last * channels, channels, (count - last) * channels);
        return strip;
    };

    return ForEachStrip(AreaOf(source), NoYield, [&](int x, int y, int count) {
        const Byte* pixels = from.Read(x, y, count, pixelSpare.bytes);
        const Byte* neighbours =
            readNeighbours(Int64{x} + level, ClampToEdge(Int64{y} + level, source.Height), count);
        return pixels && neighbours && to.Write(x, y, count, [&](Byte* out) {
            Vectorised<EngraveRun>(out, pixels, neighbours, count * channels);
        });
    });
}

}  // namespace

REALobject EngraveFilter(REALobject self, REALobject dest, int level) {
    return IntoDestination(self, dest, [&]<PixelKind Kind>(auto&... pictures) {
        return EngraveFilter<Kind>(pictures..., level);
    });
}
