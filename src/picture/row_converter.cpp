#include "picture/row_converter.h"

#include <bit>
#include <cstring>

#include "picture/pixel_lanes.h"

namespace {

using Recipe = RowConverter::Recipe;

Recipe RecipeFor(const Layout& from, const Layout& to, AlphaMode alpha) {
    const ChannelMapping mapping = MappingBetween(from.kind, to.kind);
    Recipe recipe{.inSize = from.pixelSize, .outSize = to.pixelSize, .keep = {0xFF, 0xFF, 0xFF, 0xFF}};
    const auto take = [&](int toChannel, int fromChannel) {
        recipe.source[to.offsets[toChannel]] = static_cast<Byte>(from.offsets[fromChannel]);
        recipe.keep[to.offsets[toChannel]] = 0;
    };

    for (int channel = 0; channel < ChannelCount(WithoutAlpha(to.kind)); ++channel) {
        take(channel, IsColour(from.kind) ? channel : 0);
    }
    if (HasAlpha(mapping.source)) {
        const int toAlpha = ChannelCount(to.kind) - 1;
        take(toAlpha, ChannelCount(from.kind) - 1);
        if (alpha == InvertAlpha) recipe.flip[to.offsets[toAlpha]] = 0xFF;
    }
    if (IsColour(from.kind) && !IsColour(to.kind)) {
        recipe.makesGray = true;
        recipe.grayAt = from.offsets[0];
        recipe.weights[from.offsets[0]] = RedWeight;
        recipe.weights[from.offsets[1]] = GreenWeight;
        recipe.weights[from.offsets[2]] = BlueWeight;
    }
    return recipe;
}

template <int InSize, int OutSize>
void ConvertPixels(Recipe recipe, Byte* out, const Byte* in, int count) {
    for (; count > 0; --count, in += InSize, out += OutSize) {
        Byte pixel[InSize];
        std::memcpy(pixel, in, InSize);
        if (recipe.makesGray) {
            int sum = 0;
            for (int i = 0; i < InSize; ++i) sum += in[i] * recipe.weights[i];
            pixel[recipe.grayAt] = static_cast<Byte>(sum >> 8);
        }
        for (int i = 0; i < OutSize; ++i) {
            if (recipe.keep[i]) continue;
            out[i] = recipe.source[i] == Recipe::Nothing ? 0 : pixel[recipe.source[i]] ^ recipe.flip[i];
        }
    }
}

AVX2_ONLY __m256i InEveryLane(std::array<Byte, 4> bytes) {
    return _mm256_set1_epi32(std::bit_cast<int>(bytes));
}

// Each lane's bytes, weighted and added up.
AVX2_ONLY __m256i WeightedSums(__m256i pixels, __m256i weights) {
    // The multiplication wants one side signed, so the pixels are moved down by 128 and the sum back up.
    const __m256i pairs = _mm256_maddubs_epi16(weights, _mm256_xor_si256(pixels, _mm256_set1_epi8(-128)));
    return _mm256_add_epi32(_mm256_madd_epi16(pairs, _mm256_set1_epi16(1)), _mm256_set1_epi32(128 * 256));
}

// Converts whole groups of eight pixels, and returns how many pixels that was.
template <int InSize, int OutSize>
AVX2_ONLY int ConvertGroups(const Recipe& recipe, Byte* out, const Byte* in, int count) {
    constexpr int step = 0x04040404;
    const __m256i laneStarts = _mm256_setr_epi32(0, step, 2 * step, 3 * step, 0, step, 2 * step, 3 * step);
    const __m256i shuffle = _mm256_add_epi8(InEveryLane(recipe.source), laneStarts);
    const __m256i flip = InEveryLane(recipe.flip);
    const __m256i keep = InEveryLane(recipe.keep);
    const __m256i weights = InEveryLane(recipe.weights);
    const __m256i grayShift = _mm256_set1_epi32(8 * recipe.grayAt);
    const __m256i grayByte = _mm256_sllv_epi32(_mm256_set1_epi32(0xFF), grayShift);
    const bool makesGray = recipe.makesGray;
    const bool keepsBytes = std::count(recipe.keep.begin(), recipe.keep.begin() + OutSize, 0xFF) > 0;

    const int grouped = count - count % LaneCount;
    for (int left = grouped; left > 0;
         left -= LaneCount, in += LaneCount * InSize, out += LaneCount * OutSize) {
        __m256i pixels = LoadLanes<InSize>(in);
        if (makesGray) {
            const __m256i gray = _mm256_srli_epi32(WeightedSums(pixels, weights), 8);
            pixels = _mm256_blendv_epi8(pixels, _mm256_sllv_epi32(gray, grayShift), grayByte);
        }
        pixels = _mm256_xor_si256(_mm256_shuffle_epi8(pixels, shuffle), flip);
        if (keepsBytes) pixels = _mm256_or_si256(pixels, _mm256_and_si256(LoadLanes<OutSize>(out), keep));
        StoreLanes<OutSize>(out, pixels);
    }
    return grouped;
}

// Whether a pixel may be written before the same bytes have been read as a later pixel.
bool WritesAheadOfReading(const Recipe& recipe, const Byte* out, const Byte* in, int count) {
    const auto outStart = reinterpret_cast<std::uintptr_t>(out);
    const auto inStart = reinterpret_cast<std::uintptr_t>(in);
    const auto pixels = static_cast<std::uintptr_t>(count);
    const bool overlap =
        outStart < inStart + pixels * recipe.inSize && inStart < outStart + pixels * recipe.outSize;
    return overlap && (outStart > inStart || recipe.outSize > recipe.inSize);
}

}  // namespace

RowConverter::RowConverter(const Layout& from, const Layout& to, AlphaMode alpha)
    : recipe_(RecipeFor(from, to, alpha)), isPlainCopy_(from == to && to.IsPacked() && alpha == KeepAlpha) {
    WithPixelSize(from.pixelSize, [&]<int InSize>() {
        WithPixelSize(to.pixelSize, [&]<int OutSize>() {
            convertGroups_ = HasAvx2() ? ConvertGroups<InSize, OutSize> : nullptr;
            convertPixels_ = ConvertPixels<InSize, OutSize>;
        });
    });
}

RowConverter RowConverter::ClearingOtherBytes() const {
    RowConverter clearing = *this;
    clearing.recipe_.keep = {};
    return clearing;
}

void RowConverter::operator()(Byte* out, const Byte* in, int count) const {
    std::size_t done = 0;
    if (!WritesAheadOfReading(recipe_, out, in, count)) {
        if (isPlainCopy_) {
            std::memmove(out, in, static_cast<std::size_t>(count) * recipe_.outSize);
            return;
        }
        if (convertGroups_) done = convertGroups_(recipe_, out, in, count);
    }
    convertPixels_(recipe_, out + done * recipe_.outSize, in + done * recipe_.inSize,
                   count - static_cast<int>(done));
}
