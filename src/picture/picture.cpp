#include "picture/picture.h"

#include <windows.h>

#include "host/entries.h"

namespace {

int TicksNow() { return static_cast<int>(GetTickCount() >> 4); }

}  // namespace

std::optional<PixelKind> KindOf(const PictureKZV& picture) {
    if (picture.IsGray) return picture.HasAlpha ? GrayAlpha : Gray;
    if (picture.IsRGB) return picture.HasAlpha ? RGBA : RGB;
    return std::nullopt;
}

Layout LayoutOf(const PictureKZV& picture) {
    Layout layout{*KindOf(picture), picture.PixelSize, {picture.GrayOffset, picture.AlphaOffset}};
    if (picture.IsRGB) {
        layout.offsets = {picture.RedOffset, picture.GreenOffset, picture.BlueOffset, picture.AlphaOffset};
    }
    for (int& offset : layout.offsets) offset %= picture.PixelSize;
    return layout;
}

int FirstColumn(const PictureKZV& picture) {
    // An empty view may lie anywhere, even beyond the end of the row.
    if (picture.Width == 0) return 0;
    return (picture.IsRGB ? picture.RedOffset : picture.GrayOffset) / picture.PixelSize;
}

bool ReadyForPixels(PictureKZV& picture) {
    if (!picture.RowAccessor || !picture.Valid || !picture.PixelBase || picture.Height == 0) return false;
    CheckYield(picture);
    return true;
}

void CheckYield(PictureKZV& picture) {
    // Both times have 28 bits, so their difference cannot overflow.
    if (picture.YieldTicks <= 0 || TicksNow() - picture.LastYieldTime < picture.YieldTicks) return;
    REALYieldToRB();
    picture.LastYieldTime = TicksNow();
}

Int64 TotalSize(REALobject self) { return DataOf(self).TotalSize; }

REALobject Memory(REALobject self) {
    Byte* storage = DataOf(self).PixelBase;
    return storage ? PtrToMemoryBlock(storage) : nullptr;
}
