#include "imageops/tone_tables.h"

#include "imageops/map_pixels.h"

namespace {

template <int Channels>
void LookUpRun(Byte* out, const Byte* in, int count, const ToneTables& tables) {
#pragma GCC unroll 4
    for (int i = 0; i < count * Channels; i += Channels) {
        for (int byte = 0; byte < Channels; ++byte) out[i + byte] = tables[byte][in[i + byte]];
    }
}

}  // namespace

bool ApplyToneTables(PictureKZV& source, PictureKZV& dest, PixelKind kind, const Rect& area,
                     const ToneTables& tables) {
    const Layout layout = WorkLayout(source, kind);
    ToneTables byByte{};
    for (int channel = 0; channel < ChannelCount(kind); ++channel)
        byByte[layout.offsets[channel]] = tables[channel];

    return MapPixels(source, dest, layout, area, [&](Byte* out, const Byte* in, int, int, int count) {
        WithPixelSize(layout.pixelSize, [&]<int Channels>() { LookUpRun<Channels>(out, in, count, byByte); });
    });
}
