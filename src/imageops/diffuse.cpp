#include "imageops/diffuse.h"

#include <cstdlib>

#include "imageops/arithmetic.h"
#include "imageops/frame.h"
#include "picture/rows.h"

namespace {

// One draw, and a position near `position` by it.
int Scatter(int position, int level, int size) {
    constexpr int largestDraw = 32767;
    // A span above every draw leaves the draw as it is, however far above.
    const auto span = static_cast<int>(std::min<Int64>(std::abs(2 * Int64{level} + 1), largestDraw + 1));
    const int draw = std::rand() & largestDraw;
    return ClampToEdge(Int64{position} + draw % span - level, size);
}

template <PixelKind Kind>
bool DiffuseFilter(PictureKZV& source, PictureKZV& dest, int level) {
    const Layout layout = LayoutOf(source).As(Kind);
    const Rows from(source, layout);
    const Rows to(dest, layout);
    Strip<> picked;
    return ForEachStrip(AreaOf(source), NoYield, [&](int x, int y, int count) {
        for (int i = 0; i < count; ++i) {
            // Callers can see the order of the draws: the column's comes first.
            const int column = Scatter(x + i, level, source.Width);
            const Byte* pixel = from.Stored(column, Scatter(y, level, source.Height));
            if (!pixel) return false;
            std::copy_n(pixel, layout.pixelSize, picked.bytes + i * layout.pixelSize);
        }
        return to.WriteFrom(picked.bytes, x, y, count);
    });
}

}  // namespace

REALobject DiffuseFilter(REALobject self, REALobject dest, int level) {
    return IntoDestination(self, dest, [&]<PixelKind Kind>(auto&... pictures) {
        return DiffuseFilter<Kind>(pictures..., level);
    });
}
