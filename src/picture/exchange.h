// The bridge to the host's Picture class: copies out to one, and draws in from one.
#pragma once

#include "host/types.h"

// Each makes a new 32-bit host picture, or answers nil.
REALobject CopyPicture(REALobject self, int x, int y, int width, int height);
REALobject CopyMask(REALobject self, int x, int y, int width, int height);
REALobject CopyPictureWithMask(REALobject self, int x, int y, int width, int height);
REALobject CopyWholePicture(REALobject self);
REALobject CopyWholeMask(REALobject self);
REALobject CopyWholePictureWithMask(REALobject self);
REALobject DebugPicture(REALobject self);

using DrawMethod = void(REALobject self, REALobject hostPicture, int x, int y, int width, int height,
                        int sourceX, int sourceY);

DrawMethod DrawPictureRGB;
DrawMethod DrawPictureRedToGrayChannel;
DrawMethod DrawPictureGreenToGrayChannel;
DrawMethod DrawPictureBlueToGrayChannel;

// The overload of a drawing method that has no source position.
template <DrawMethod Draw>
void FromCorner(REALobject self, REALobject hostPicture, int x, int y, int width, int height) {
    Draw(self, hostPicture, x, y, width, height, 0, 0);
}
