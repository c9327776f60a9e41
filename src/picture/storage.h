// What the constructors of all storages share.
#pragma once

#include "picture/picture.h"

// The first step of every constructor. False for an unknown format or a negative size; for a picture that has
// been set up before, since views and running operations rely on its geometry; and for one that is being
// closed, since Close would go on to release what the new rows lie in.
bool BeginConstruction(PictureKZV& picture, int width, int height, int format);

// Below 2^35, since a pixel has at most 16 bytes.
inline Int64 PixelBytesPerRow(const PictureKZV& picture) { return Int64{picture.Width} * picture.PixelSize; }

constexpr Int64 RoundUp(Int64 size, int multiple) { return (size + multiple - 1) / multiple * multiple; }

// The last step of construction for pixels that lie in memory as a whole.
void UseMemory(PictureKZV& picture, Byte* pixels, int rowSize);

// The same with a zero-filled heap block of the picture's own. False when none can be had.
bool UseHeap(PictureKZV& picture, Int64 rowSize);
