#include "imageops/scale_fast.h"

#include <cstring>

#include "picture/cpu.h"
#include "picture/rows.h"

namespace {

void NearestColumns(int* columns, int first, int count, double step) {
    for (int i = 0; i < count; ++i) columns[i] = static_cast<int>((first + i) * step);
}

template <int PixelSize>
void PickPixels(Byte* __restrict out, const Byte* row, const int* columns, int count) {
#pragma GCC unroll 4
    for (int i = 0; i < count; ++i) std::memcpy(out + i * PixelSize, row + columns[i] * PixelSize, PixelSize);
}

template <ChannelMapping Mapping>
bool ScaleFast(PictureKZV& dest, PictureKZV& source, Size size) {
    if (source.Width == 0 || !ReadyForPixels(source) || !ReadyForPixels(dest)) return false;
    const double xStep = static_cast<double>(source.Width) / size.width;
    const double yStep = static_cast<double>(source.Height) / size.height;

    const Layout layout = LayoutOf(source).As(Mapping.source);
    const Rows from(source, layout);
    const Rows to(dest, layout);
    // Wider than a strip, so that for most pictures the columns are worked out only once.
    constexpr int pieceWidth = 4096;
    Strip<pieceWidth> picked;
    int columns[pieceWidth];
    return ForEachStrip({0, 0, size.width, size.height}, pieceWidth, &dest, [&](int x, int y, int count) {
        const Byte* row = from.Stored(0, static_cast<int>(y * yStep));
        if (!row) return false;
        if (y == 0 || size.width > pieceWidth) Vectorised<NearestColumns>(columns, x, count, xStep);
        WithPixelSize(layout.pixelSize,
                      [&]<int PixelSize>() { PickPixels<PixelSize>(picked.bytes, row, columns, count); });
        return to.WriteFrom(picked.bytes, x, y, count);
    });
}

}  // namespace

bool ScaleFast(REALobject self, REALobject source, int width, int height) {
    if (!source) return false;
    PictureKZV& dest = DataOf(self);
    PictureKZV& from = DataOf(source);
    if (!dest.Valid || !from.Valid) return false;

    const auto atMost = [](int wanted, int limit) { return wanted < 0 ? limit : std::min(wanted, limit); };
    const Size size{atMost(width, dest.Width), atMost(height, dest.Height)};
    if (size.width < 1 || size.height < 1 || !KindOf(from) || !KindOf(dest)) return false;
    return WithMapping(*KindOf(from), *KindOf(dest),
                       [&]<ChannelMapping Mapping>() { return ScaleFast<Mapping>(dest, from, size); });
}
