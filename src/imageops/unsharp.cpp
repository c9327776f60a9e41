#include "imageops/unsharp.h"

#include <cmath>
#include <cstdlib>

#include "imageops/arithmetic.h"
#include "picture/cpu.h"
#include "picture/rows.h"

namespace {

// A factor of 256 already drives the least difference out of range, so limiting it changes no byte.
constexpr double largestFactor = 1024;

void UnsharpRun(Byte* pixels, const Byte* original, int count, double factor, int threshold) {
    for (int i = 0; i < count; ++i) {
        const int difference = pixels[i] - original[i];
        const Byte sharpened = ClampToByte(static_cast<int>(difference * factor + original[i]));
        pixels[i] = std::abs(difference) < threshold ? pixels[i] : sharpened;
    }
}

template <PixelKind Kind>
bool UnsharpFilter(PictureKZV& picture, PictureKZV& original, double amount, int threshold) {
    const double factor = std::clamp(amount * 4 + 1, -largestFactor, largestFactor);
    const Layout layout = WorkLayout(picture, Kind);
    const Rows rows(picture, layout);
    const Rows originalRows(original, layout);
    Strip<> spare;
    return ForEachStrip(AreaOf(picture), NoYield, [&](int x, int y, int count) {
        const Byte* originals = originalRows.Read(x, y, count, spare.bytes);
        return originals && rows.Update(x, y, count, [&](Byte* pixels) {
            Vectorised<UnsharpRun>(pixels, originals, count * ChannelCount(Kind), factor, threshold);
        });
    });
}

}  // namespace

bool UnsharpFilter(REALobject self, REALobject original, double amount, int threshold) {
    if (!original || !std::isfinite(amount)) return false;
    PictureKZV& picture = DataOf(self);
    PictureKZV& other = DataOf(original);
    if (!picture.Valid || !other.Valid || picture.ImageFormat != other.ImageFormat) return false;
    if (picture.Width != other.Width || picture.Height != other.Height) return false;
    if (!ReadyForPixels(picture) || !ReadyForPixels(other)) return false;

    const auto kind = KindOf(picture);
    return !kind || WithKind(*kind, [&]<PixelKind Kind>() {
        return UnsharpFilter<Kind>(picture, other, amount, threshold);
    });
}
