#include "picture/exchange.h"

#include "picture/host_drawing.h"
#include "picture/picture_bits.h"
#include "picture/rows.h"

namespace {

constexpr int blueByte = 0, greenByte = 1, redByte = 2;
constexpr Layout bitmapLayout{RGB, 4, {redByte, greenByte, blueByte}};

// A host picture of the channels that `channels` names among the picture's bytes.
Reference NewHostPicture(PictureKZV& picture, const Rect& rect, const Layout& channels) {
    PictureBits bits;
    if (!ReadyForPixels(picture) || !NewLockedPicture(bits, rect.width, rect.height)) return nullptr;
    CheckYield(picture);

    const Rows rows(picture, channels);
    const RowConverter convert = RowConverter(channels, bitmapLayout).ClearingOtherBytes();
    const bool copied = ForEachRow(0, rect.height, &picture, [&](int row) {
        const Byte* in = rows.Stored(rect.x, rect.y + row);
        if (in) convert(bits.PixelAt(0, row), in, rect.width);
        return in != nullptr;
    });
    return copied ? FinishLockedPicture(bits) : nullptr;
}

bool SetPictureMask(REALobject picture, REALobject maskSource, int width, int height) {
    if (!picture) return false;
    if (!maskSource) return true;
    const Reference mask(REALGetPictureMask(picture, true));
    return mask && DrawPictureInto(mask.get(), maskSource, width, height);
}

void DrawBitmap(PictureKZV& picture, REALobject hostPicture, TwoSidedRect rect, const Layout& channels,
                PictureKZV* yielder) {
    PictureBits bits;
    if (!LockPictureBitsConverted(bits, hostPicture)) return;
    if (!ClipTwoSidedRect(rect, SizeOf(picture), {bits.Width, bits.Height})) return;
    if (yielder) CheckYield(*yielder);

    const Rows rows(picture, channels);
    ForEachRow(0, rect.height, yielder, [&](int row) {
        return rows.WriteFrom(bits.PixelAt(rect.sourceX, rect.sourceY + row), rect.x, rect.y + row,
                              rect.width);
    });
}

void DrawToGrayChannel(PictureKZV& picture, REALobject hostPicture, const TwoSidedRect& rect, int byte) {
    if (!picture.HasGray || !ReadyForPixels(picture)) return;
    DrawBitmap(picture, hostPicture, rect, {Gray, bitmapLayout.pixelSize, {byte}}, NoYield);
}

}  // namespace

REALobject CopyPicture(REALobject self, int x, int y, int width, int height) {
    PictureKZV& picture = DataOf(self);
    Rect rect{x, y, width, height};
    if (!ClipRectToPicture(SizeOf(picture), rect) || !KindOf(picture)) return nullptr;
    return NewHostPicture(picture, rect, LayoutOf(picture)).release();
}

REALobject CopyMask(REALobject self, int x, int y, int width, int height) {
    PictureKZV& picture = DataOf(self);
    Rect rect{x, y, width, height};
    if (!ClipRectToPicture(SizeOf(picture), rect) || !picture.HasAlpha) return nullptr;
    const Layout alphaAsGray{Gray, picture.PixelSize, {picture.AlphaOffset % picture.PixelSize}};
    return NewHostPicture(picture, rect, alphaAsGray).release();
}

REALobject CopyPictureWithMask(REALobject self, int x, int y, int width, int height) {
    Reference colours(CopyPicture(self, x, y, width, height));
    const Reference mask(CopyMask(self, x, y, width, height));
    // Without its mask, a picture that has alpha would pass for an opaque one.
    if (DataOf(self).HasAlpha && !mask) return nullptr;

    Rect rect{x, y, width, height};
    ClipRectToPicture(SizeOf(DataOf(self)), rect);
    return SetPictureMask(colours.get(), mask.get(), rect.width, rect.height) ? colours.release() : nullptr;
}

REALobject CopyWholePicture(REALobject self) {
    return CopyPicture(self, 0, 0, DataOf(self).Width, DataOf(self).Height);
}

REALobject CopyWholeMask(REALobject self) {
    return CopyMask(self, 0, 0, DataOf(self).Width, DataOf(self).Height);
}

REALobject CopyWholePictureWithMask(REALobject self) {
    return CopyPictureWithMask(self, 0, 0, DataOf(self).Width, DataOf(self).Height);
}

REALobject DebugPicture(REALobject self) {
    constexpr int side = 512;
    return DataOf(self).DebugPictureEnabled ? CopyPictureWithMask(self, 0, 0, side, side) : nullptr;
}

void DrawPictureRGB(REALobject self, REALobject hostPicture, int x, int y, int width, int height, int sourceX,
                    int sourceY) {
    PictureKZV& picture = DataOf(self);
    if (!picture.IsRGB || !ReadyForPixels(picture)) return;
    DrawBitmap(picture, hostPicture, {{x, y, width, height}, sourceX, sourceY}, bitmapLayout, &picture);
    CheckYield(picture);
}

void DrawPictureRedToGrayChannel(REALobject self, REALobject hostPicture, int x, int y, int width, int height,
                                 int sourceX, int sourceY) {
    DrawToGrayChannel(DataOf(self), hostPicture, {{x, y, width, height}, sourceX, sourceY}, redByte);
}

void DrawPictureGreenToGrayChannel(REALobject self, REALobject hostPicture, int x, int y, int width,
                                   int height, int sourceX, int sourceY) {
    DrawToGrayChannel(DataOf(self), hostPicture, {{x, y, width, height}, sourceX, sourceY}, greenByte);
}

void DrawPictureBlueToGrayChannel(REALobject self, REALobject hostPicture, int x, int y, int width,
                                  int height, int sourceX, int sourceY) {
    DrawToGrayChannel(DataOf(self), hostPicture, {{x, y, width, height}, sourceX, sourceY}, blueByte);
}
