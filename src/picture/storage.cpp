#include "picture/storage.h"

#include <cstddef>

#include "host/heap_block.h"
#include "picture/image_format.h"

namespace {

Byte* MemoryRowAccessor(PictureKZV& picture, int row) {
    return picture.PixelBase + static_cast<std::size_t>(row + picture.RowOffset) * picture.RowSize;
}

}  // namespace

bool BeginConstruction(PictureKZV& picture, int width, int height, int format) {
    if (picture.Valid || picture.IsMapping || picture.Parent || picture.IsClosing) return false;
    picture.RowOffset = 0;
    return InitImageFormat(picture, width, height, format) && width >= 0 && height >= 0;
}

void UseMemory(PictureKZV& picture, Byte* pixels, int rowSize) {
    picture.PixelBase = pixels;
    picture.RowSize = rowSize;
    picture.TotalSize = Int64{rowSize} * picture.Height;
    picture.RowsPerView = picture.Height;
    picture.RowAccessor = MemoryRowAccessor;
    picture.Valid = true;
}

bool UseHeap(PictureKZV& picture, Int64 rowSize) {
    if (!FitsHostSize(rowSize)) return false;
    picture.RowSize = static_cast<int>(rowSize);
    HeapBlock<Byte> pixels = AllocateZeroed<Byte>(rowSize * picture.Height);
    if (!pixels) return false;
    picture.OwnsPixels = true;
    UseMemory(picture, pixels.release(), picture.RowSize);
    return true;
}
