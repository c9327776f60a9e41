#include "picture/copy_pixels.h"

#include "host/heap_block.h"
#include "picture/rows.h"

namespace {

// Within one mapping, fetching either row may unmap the other, so the source goes aside: into `wholeRow`, or
// without that strip by strip. Taking the strips against the direction of the move gives the same pixels.
bool CopyRowAside(const Rows& to, const Rows& from, const TwoSidedRect& rect, int row, bool movesRight,
                  Byte* wholeRow) {
    Strip<> strip;
    Byte* aside = wholeRow ? wholeRow : strip.bytes;
    return ForEachPiece(0, rect.width, wholeRow ? rect.width : StripWidth, [&](int done, int count) {
        const int column = movesRight ? rect.width - done - count : done;
        return from.ReadInto(aside, rect.sourceX + column, rect.sourceY + row, count) &&
               to.WriteFrom(aside, rect.x + column, rect.y + row, count);
    });
}

template <ChannelMapping Mapping>
void CopyPixels(PictureKZV& dest, PictureKZV& source, const TwoSidedRect& rect) {
    const Layout layout = LayoutOf(source).As(Mapping.source);
    const Rows from(source, layout);
    const Rows to(dest, layout);
    const bool shareMapping = dest.IsMapping && ShareStorage(dest, source);
    const bool movesRight = FirstColumn(dest) + rect.x > FirstColumn(source) + rect.sourceX;

    // One window that serves both sides may have to move twice for every strip. If the heap refuses, it does.
    const bool wantsWholeRow = shareMapping && &dest == &source && rect.width > StripWidth;
    const HeapBlock<Byte> wholeRow =
        wantsWholeRow ? AllocateZeroed<Byte>(Int64{rect.width} * layout.pixelSize) : nullptr;

    ForEachRow(0, rect.height, &dest, [&](int row) {
        if (shareMapping) return CopyRowAside(to, from, rect, row, movesRight, wholeRow.get());
        const Byte* in = from.Stored(rect.sourceX, rect.sourceY + row);
        return in && to.WriteFrom(in, rect.x, rect.y + row, rect.width);
    });
}

}  // namespace

void CopyPixels(REALobject self, REALobject source, int x, int y, int width, int height, int sourceX,
                int sourceY) {
    if (!source) return;
    PictureKZV& to = DataOf(self);
    PictureKZV& from = DataOf(source);
    if (!to.Valid || !from.Valid || !ReadyForPixels(to) || !ReadyForPixels(from)) return;

    TwoSidedRect rect{{x, y, width, height}, sourceX, sourceY};
    if (!ClipTwoSidedRect(rect, SizeOf(to), SizeOf(from)) || !KindOf(from) || !KindOf(to)) return;
    WithMapping(*KindOf(from), *KindOf(to),
                [&]<ChannelMapping Mapping>() { CopyPixels<Mapping>(to, from, rect); });
}

void CopyPixelsFromCorner(REALobject self, REALobject source, int x, int y, int width, int height) {
    CopyPixels(self, source, x, y, width, height, 0, 0);
}

void CopyAllPixels(REALobject self, REALobject source) {
    CopyPixels(self, source, 0, 0, DataOf(self).Width, DataOf(self).Height, 0, 0);
}
