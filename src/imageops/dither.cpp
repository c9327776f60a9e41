#include "imageops/dither.h"

#include <cstdint>

#include "imageops/dither_matrices.h"
#include "imageops/frame.h"
#include "imageops/map_pixels.h"
#include "picture/cpu.h"
#include "picture/pattern.h"

namespace {

using Word16 = std::uint16_t;

// Everything here fits 16 bits, so that sixteen channels go through an AVX2 register at a time.
struct Quantiser {
    Quantiser(int levels, int side)
        : steps(static_cast<Word16>(levels - 1)),
          thresholdScale(static_cast<Word16>(side * side + 1)),
          wholeStep(static_cast<Word16>(255 / steps)),
          stepFraction(static_cast<Word16>((255 % steps * 65536 + steps - 1) / steps)) {}

    // 255 * index / steps. The fraction is too large by under 1 / 65536, which 255 times over is still
    // below 1 / steps and so never reaches the next whole number.
    Byte Level(Word16 index) const {
        return static_cast<Byte>(index * wholeStep +
                                 static_cast<Word16>(unsigned{index} * stepFraction >> 16));
    }

    Word16 steps, thresholdScale, wholeStep, stepFraction;
};

void DitherRun(Byte* out, const Byte* in, const Byte* entries, int count, Quantiser quantiser) {
    for (int i = 0; i < count; ++i) {
        const Word16 lower = static_cast<Word16>(quantiser.steps * in[i]) >> 8;
        const Word16 threshold = static_cast<Word16>(quantiser.thresholdScale * in[i]) >> 8;
        out[i] = quantiser.Level(lower + (threshold > entries[i] ? 1 : 0));
    }
}

template <PixelKind Kind>
bool DitherFilter(PictureKZV& source, PictureKZV& dest, int matrixNumber, int levels) {
    constexpr int channels = ChannelCount(Kind);
    const DitherMatrix* matrix = SelectDitherMatrix(matrixNumber);
    if (!matrix) return true;
    const int side = matrix->side;
    const Quantiser quantiser(levels, side);

    Strip<> entries;
    const auto dither = [&](Byte* out, const Byte* in, int x, int y, int count) {
        for (int i = 0; i < side * channels; ++i) {
            entries.bytes[i] = static_cast<Byte>(matrix->At(y % side, (x % side + i / channels) % side));
        }
        RepeatPattern(entries.bytes, side * channels, count * channels);
        Vectorised<DitherRun>(out, in, entries.bytes, count * channels, quantiser);
    };
    return MapPixels(source, dest, WorkLayout(source, Kind), AreaOf(source), dither);
}

}  // namespace

REALobject DitherFilter(REALobject self, REALobject dest, int matrix, int levels) {
    if (levels < 2 || levels > 256) return nullptr;
    return IntoDestination(self, dest, [&]<PixelKind Kind>(auto&... pictures) {
        return DitherFilter<Kind>(pictures..., matrix, levels);
    });
}
