#include "imageops/tone_tables.h"

#include <immintrin.h>

#include "imageops/map_pixels.h"
#include "picture/cpu.h"

namespace {

template <int Channels>
void LookUpRun(Byte* out, const Byte* in, int count, const ToneTables& tables) {
#pragma GCC unroll 4
    for (int i = 0; i < count * Channels; i += Channels) {
        for (int byte = 0; byte < Channels; ++byte) out[i + byte] = tables[byte][in[i + byte]];
    }
}

// A byte shuffle looks up in 16 entries, and gives 0 for a negative index. Counting the index down by 16 for
// each slice of a half of the table therefore draws on every slice up to the right one. Each slice is stored
// XORed with the one before, so that the XOR of all that was drawn is the entry.
constexpr int sliceSize = 16, halfSize = 128;

ToneTable Chained(const ToneTable& table) {
    return TableOf([&](int value) {
        return table[value] ^ (value % halfSize < sliceSize ? 0 : table[value - sliceSize]);
    });
}

// Looks up whole groups of 32 bytes in one table, and returns how many bytes that was.
AVX2_ONLY int LookUpGroups(Byte* out, const Byte* in, int count, const ToneTable& chained) {
    int done = 0;
    for (; done + 32 <= count; done += 32) {
        const __m256i values = _mm256_loadu_si256(reinterpret_cast<const __m256i_u*>(in + done));
        __m256i entries = _mm256_setzero_si256();
        for (const int half : {0, halfSize}) {
            __m256i indexes = _mm256_xor_si256(values, _mm256_set1_epi8(static_cast<char>(half)));
            for (int first = half; first < half + halfSize; first += sliceSize) {
                const __m128i slice = _mm_loadu_si128(reinterpret_cast<const __m128i_u*>(&chained[first]));
                entries = _mm256_xor_si256(entries,
                                           _mm256_shuffle_epi8(_mm256_broadcastsi128_si256(slice), indexes));
                indexes = _mm256_subs_epi8(indexes, _mm256_set1_epi8(sliceSize));
            }
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i_u*>(out + done), entries);
    }
    return done;
}

}  // namespace

bool ApplyToneTables(PictureKZV& source, PictureKZV& dest, PixelKind kind, const Rect& area,
                     const ToneTables& tables) {
    const Layout layout = WorkLayout(source, kind);
    ToneTables byByte{};
    for (int channel = 0; channel < ChannelCount(kind); ++channel) {
        byByte[layout.offsets[channel]] = tables[channel];
    }

    const bool allAlike =
        std::count(tables.begin(), tables.begin() + layout.pixelSize, tables[0]) == layout.pixelSize;
    if (allAlike && HasAvx2()) {
        const ToneTable chained = Chained(tables[0]);
        return MapPixels(source, dest, layout, area, [&](Byte* out, const Byte* in, int, int, int count) {
            const int done = LookUpGroups(out, in, count * layout.pixelSize, chained);
            LookUpRun<1>(out + done, in + done, count * layout.pixelSize - done, tables);
        });
    }
    return MapPixels(source, dest, layout, area, [&](Byte* out, const Byte* in, int, int, int count) {
        WithPixelSize(layout.pixelSize, [&]<int Channels>() { LookUpRun<Channels>(out, in, count, byByte); });
    });
}
