#include "picture/picture_bits.h"

#include <windows.h>

#include <utility>

#include "picture/host_drawing.h"

PictureBits::~PictureBits() { ReleasePictureBits(*this); }

bool ReadBitmap(PictureBits& bits, int depth) {
    const PictureDescription& description = bits.Description;
    if (description.Type != DescriptionTypeBitmap || !description.Handle) return false;
    BITMAP bitmap{};
    if (!GetObjectA(description.Handle, sizeof bitmap, &bitmap)) return false;
    if (bitmap.bmBitsPixel != depth || !bitmap.bmBits) return false;

    bits.Width = bitmap.bmWidth;
    bits.Height = bitmap.bmHeight;
    bits.RowBytes = bitmap.bmWidthBytes;
    bits.PixelBytes = depth / 8;
    bits.Bits = static_cast<Byte*>(bitmap.bmBits);
    return true;
}

bool LockPictureBitsOfDepth(PictureBits& bits, REALobject picture, int depth) {
    if (!picture || !REALLockPictureDescription(picture, &bits.Description, DescriptionTypeBitmap)) {
        return false;
    }
    if (!ReadBitmap(bits, depth)) {
        unlockPictureDescription(picture);
        return false;
    }
    bits.DescriptionPicture = picture;
    bits.Picture = Retain(picture);
    return true;
}

bool LockPictureBits(PictureBits& bits, REALobject picture, bool allowConvert) {
    if (LockPictureBitsOfDepth(bits, picture, 32)) return true;
    return allowConvert && LockPictureBitsOfDepth(bits, ConvertTo32BitPicture(picture).get(), 32);
}

void ReleasePictureBits(PictureBits& bits) { FinishLockedPicture(bits).reset(); }

bool NewLockedPicture(PictureBits& bits, int width, int height) {
    if (width <= 0 || height <= 0) return false;
    const Reference picture(newPicture(width, height, 32));
    return LockPictureBitsOfDepth(bits, picture.get(), 32);
}

Reference FinishLockedPicture(PictureBits& bits) {
    if (bits.DescriptionPicture) unlockPictureDescription(std::exchange(bits.DescriptionPicture, nullptr));
    bits.Bits = nullptr;
    return std::move(bits.Picture);
}
