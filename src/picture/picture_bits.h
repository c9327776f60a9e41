// Access to the bitmap behind one of the host's own pictures.
#pragma once

#include <cstddef>

#include "host/references.h"

// A lock on a bitmap, which is BGR or BGRX, and whose row 0 is whichever comes first in memory.
// The lock ends with the record, so the locks of a call end in the reverse order of declaration.
struct PictureBits {
    PictureBits() = default;
    PictureBits(const PictureBits&) = delete;
    PictureBits& operator=(const PictureBits&) = delete;
    ~PictureBits();

    Byte* PixelAt(int x, int y) const {
        return Bits + static_cast<std::size_t>(y) * RowBytes + static_cast<std::size_t>(x) * PixelBytes;
    }

    int RowBytes = 0;
    Byte* Bits = nullptr;
    int Width = 0;
    int Height = 0;
    int PixelBytes = 0;
    REALobject DescriptionPicture = nullptr;  // whose description is locked
    Reference Picture;
    PictureDescription Description;
};

// Fills in the geometry from `bits.Description`, if that names a bitmap of this depth with pixels.
bool ReadBitmap(PictureBits& bits, int depth);

// Every lock takes a record that holds nothing, and leaves it so when it answers false.
bool LockPictureBitsOfDepth(PictureBits& bits, REALobject picture, int depth);

// Always gives 32 bits to a pixel. With `allowConvert` that may be a copy, which is good only for reading.
bool LockPictureBits(PictureBits& bits, REALobject picture, bool allowConvert);

inline bool LockPictureBitsConverted(PictureBits& bits, REALobject picture) {
    return LockPictureBits(bits, picture, true);
}

void ReleasePictureBits(PictureBits& bits);

// Makes a 32-bit picture and locks it. Once it is filled, take it out with FinishLockedPicture.
bool NewLockedPicture(PictureBits& bits, int width, int height);
Reference FinishLockedPicture(PictureBits& bits);
