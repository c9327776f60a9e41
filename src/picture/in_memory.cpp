#include "picture/in_memory.h"

#include "host/memory_blocks.h"
#include "picture/image_format.h"
#include "picture/picture_bits.h"
#include "picture/storage.h"

void ConstructOnHeap(REALobject self, int width, int height, int format) {
    constexpr int rowAlignment = 64;
    PictureKZV& picture = DataOf(self);
    if (!BeginConstruction(picture, width, height, format)) return;
    UseHeap(picture, RoundUp(PixelBytesPerRow(picture), rowAlignment));
}

void ConstructOverMemoryBlock(REALobject self, REALobject block, int width, int height, int format,
                              int rowSize) {
    PictureKZV& picture = DataOf(self);
    if (!block || !BeginConstruction(picture, width, height, format)) return;

    const Int64 size = Int64{rowSize} * height;
    if (rowSize < PixelBytesPerRow(picture) || size > UINT32_MAX || IsKnownToBeShorter(block, size)) return;
    Byte* pixels = memoryBlockGetPtr(block);
    if (!pixels) return;

    picture.MemoryTarget = Retain(block).release();
    UseMemory(picture, pixels, rowSize);
}

void ConstructOverHostPicture(REALobject self, REALobject hostPicture, HostBoolean useAlpha) {
    PictureBits bitmap;
    if (!hostPicture ||
        !REALLockPictureDescription(hostPicture, &bitmap.Description, DescriptionTypeBitmap)) {
        return;
    }
    unlockPictureDescription(hostPicture);

    const bool hasFourthByte = ReadBitmap(bitmap, 32);
    if (!hasFourthByte && !ReadBitmap(bitmap, 24)) return;
    const int format = !hasFourthByte ? ImageFormatBGR : useAlpha ? ImageFormatBGRA : ImageFormatBGRX;

    PictureKZV& picture = DataOf(self);
    if (!BeginConstruction(picture, bitmap.Width, bitmap.Height, format)) return;
    if (bitmap.RowBytes < PixelBytesPerRow(picture)) return;

    if (hasFourthByte) picture.AlphaOffset = 3;
    picture.FirstMappedRow = picture.LastMappedRow = -1;
    picture.Target = Retain(hostPicture).release();
    UseMemory(picture, bitmap.Bits, bitmap.RowBytes);
}
