#include "imageops/neon.h"

#include <immintrin.h>

#include <cmath>
#include <utility>

#include "imageops/arithmetic.h"
#include "imageops/frame.h"
#include "imageops/scratch_row.h"
#include "picture/cpu.h"
#include "picture/rows.h"

namespace {

AVX2_ONLY __m256i Widened(const Byte* bytes) {
    return _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i_u*>(bytes)));
}

// Twice the length of each pair of 16-bit numbers.
AVX2_ONLY __m256i DoubledLengths(__m256i pairs) {
    const __m256 lengths = _mm256_sqrt_ps(_mm256_cvtepi32_ps(_mm256_madd_epi16(pairs, pairs)));
    return _mm256_cvttps_epi32(lengths + lengths);
}

// Does whole groups of 16 bytes, and returns how many bytes that was.
AVX2_ONLY int NeonGroups(Byte* out, const Byte* pixel, const Byte* right, const Byte* below, int count) {
    int done = 0;
    for (; done + 16 <= count; done += 16) {
        const __m256i across = _mm256_sub_epi16(Widened(pixel + done), Widened(right + done));
        const __m256i down = _mm256_sub_epi16(Widened(pixel + done), Widened(below + done));
        const __m256i glow = _mm256_packs_epi32(DoubledLengths(_mm256_unpacklo_epi16(across, down)),
                                                DoubledLengths(_mm256_unpackhi_epi16(across, down)));
        const __m128i clamped =
            _mm_packus_epi16(_mm256_castsi256_si128(glow), _mm256_extracti128_si256(glow, 1));
        _mm_storeu_si128(reinterpret_cast<__m128i_u*>(out + done), clamped);
    }
    return done;
}

// Twice the length of the gradient. A float will do: for numbers this small, its square root never rounds up
// to a multiple of a half.
void NeonRun(Byte* __restrict out, const Byte* pixel, const Byte* right, const Byte* below, int count) {
    for (int i = HasAvx2() ? NeonGroups(out, pixel, right, below, count) : 0; i < count; ++i) {
        const auto across = static_cast<short>(pixel[i] - right[i]);
        const auto down = static_cast<short>(pixel[i] - below[i]);
        const float length = std::sqrt(static_cast<float>(across * across + down * down));
        out[i] = ClampToByte(static_cast<short>(2 * length));  // SSE2 clamps shorts best
    }
}

// The last pixel's right neighbour is whatever the stored row holds there, or 0 where that row ends.
template <PixelKind Kind>
bool ReadWithNeighbour(PictureKZV& source, const Rows& rows, int y,
                       const ScratchRow<ChannelCount(Kind)>& row) {
    if (!rows.ReadInto(row.At(0), 0, y, source.Width)) return false;
    const Byte* stored = RowAt(source, y);
    const Layout layout = LayoutOf(source);
    const Layout packed = layout.Packed();
    const Int64 beyond = Int64{FirstColumn(source) + source.Width} * source.PixelSize;
    for (int channel = 0; channel < ChannelCount(Kind); ++channel) {
        const Int64 byte = beyond + layout.offsets[channel];
        row.At(source.Width)[packed.offsets[channel]] = byte < source.RowSize ? stored[byte] : 0;
    }
    return true;
}

template <PixelKind Kind>
bool NeonFilter(PictureKZV& source, PictureKZV& dest) {
    constexpr int channels = ChannelCount(Kind);
    const Rows from(source, WorkLayout(source, Kind));
    const Rows to(dest, WorkLayout(source, Kind));
    ScratchRow<channels> current(source.Width, 1), below(source.Width, 1);
    if (!current || !below || !ReadWithNeighbour<Kind>(source, from, 0, below)) return false;

    return ForEachRow(0, source.Height, NoYield, [&](int y) {
        std::swap(current, below);
        if (y == source.Height - 1) {
            std::fill(below.At(0), below.At(source.Width), 0);
        } else if (!ReadWithNeighbour<Kind>(source, from, y + 1, below)) {
            return false;
        }
        return to.WriteStrips(y, source.Width, [&](Byte* out, int x, int count) {
            NeonRun(out, current.At(x), current.At(x + 1), below.At(x), count * channels);
        });
    });
}

}  // namespace

REALobject NeonFilter(REALobject self, REALobject dest) {
    return IntoDestination(self, dest,
                           []<PixelKind Kind>(auto&... pictures) { return NeonFilter<Kind>(pictures...); });
}
