#include "imageops/diffuse.h"

#include <algorithm>
#include <cstdlib>
#include <span>

#include "imageops/arithmetic.h"
#include "imageops/frame.h"
#include "picture/file_mapping.h"
#include "picture/rows.h"

namespace {

constexpr int largestDraw = 32767;

// How many positions a draw chooses from. A span above every draw leaves the draw as it is, however far
// above.
int SpanOf(int level) {
    return static_cast<int>(std::min<Int64>(std::abs(2 * Int64{level} + 1), largestDraw + 1));
}

// One draw, and a position near `position` by it.
int Scatter(int position, int level, int size) {
    const int draw = std::rand() & largestDraw;
    return ClampToEdge(Int64{position} + draw % SpanOf(level) - level, size);
}

// The source pixel that goes to one place of a strip.
struct Pick {
    int column, row, place;
};

template <PixelKind Kind>
bool DiffuseFilter(PictureKZV& source, PictureKZV& dest, int level) {
    const Layout layout = LayoutOf(source).As(Kind);
    const Rows from(source, layout);
    const Rows to(dest, layout);
    const bool sortsByRow = OutreachesWindow(source, SpanOf(level));
    Pick room[StripWidth];
    Strip<> picked;
    return ForEachStrip(AreaOf(source), NoYield, [&](int x, int y, int count) {
        const std::span picks(room, count);
        for (int i = 0; i < count; ++i) {
            // Callers can see the order of the draws: the column's comes first.
            const int column = Scatter(x + i, level, source.Width);
            picks[i] = {column, Scatter(y, level, source.Height), i};
        }
        // Fetched downwards, the rows take the window across them once.
        if (sortsByRow) std::sort(picks.begin(), picks.end(), [](Pick a, Pick b) { return a.row < b.row; });
        for (const Pick& pick : picks) {
            const Byte* pixel = from.Stored(pick.column, pick.row);
            if (!pixel) return false;
            std::copy_n(pixel, layout.pixelSize, picked.bytes + pick.place * layout.pixelSize);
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
