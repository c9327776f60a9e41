#include "imageops/auto_level.h"

#include <array>
#include <cstring>
#include <numeric>

#include "imageops/tone_tables.h"
#include "picture/cpu.h"
#include "picture/rows.h"

namespace {

using Histogram = std::array<Int64, 256>;

constexpr Layout rgbx{RGB, 4, {0, 1, 2}};

void BrightnessRun(int* __restrict brightness, const Byte* pixels, int count) {
    for (int i = 0; i < count; ++i) {
        int pixel;
        std::memcpy(&pixel, pixels + i * sizeof pixel, sizeof pixel);
        const int red = pixel & 0xFF, green = pixel >> 8 & 0xFF, blue = pixel >> 16 & 0xFF;
        brightness[i] = static_cast<int>(green * 0.813 + red * 0.177 + blue * 0.01);
    }
}

bool CountBrightness(PictureKZV& picture, const Rect& rect, Histogram& counts) {
    const Rows rows(picture, rgbx);
    Strip<> pixels;
    int brightness[StripWidth];
    return ForEachStrip(rect, &picture, [&](int x, int y, int count) {
        if (!rows.ReadInto(pixels.bytes, x, y, count)) return false;
        Vectorised<BrightnessRun>(brightness, pixels.bytes, count);
        for (int i = 0; i < count; ++i) ++counts[brightness[i]];
        return true;
    });
}

// The highest brightness up to which there is no more than this share of the pixels, or 0.
int CutAt(const Histogram& cumulative, float share) {
    const auto most = static_cast<Int64>(static_cast<double>(cumulative.back()) * share);
    const auto above = std::upper_bound(cumulative.begin(), cumulative.end(), most);
    return std::max(static_cast<int>(above - cumulative.begin()) - 1, 0);
}

bool AutoLevelRGB(PictureKZV& picture, const Rect& rect) {
    Histogram counts{};
    if (!CountBrightness(picture, rect, counts)) return false;
    std::partial_sum(counts.begin(), counts.end(), counts.begin());
    const int low = CutAt(counts, 0.005F);
    const int high = CutAt(counts, 0.995F);

    const ToneTable stretch = TableOf([&](int value) {
        if (value <= low) return 0.0;
        return value > high ? 255 : (value - low) * (255.0 / (high - low));
    });
    return ApplyToneTables(picture, picture, RGB, rect, {stretch, stretch, stretch});
}

}  // namespace

bool AutoLevel(REALobject self) { return AutoLevelRect(self, 0, 0, DataOf(self).Width, DataOf(self).Height); }

bool AutoLevelRect(REALobject self, int x, int y, int width, int height) {
    PictureKZV& picture = DataOf(self);
    Rect rect{x, y, width, height};
    return picture.IsRGB && ClipRectToPicture(SizeOf(picture), rect) && ReadyForPixels(picture) &&
           AutoLevelRGB(picture, rect);
}
