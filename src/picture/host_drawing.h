// Drawing that we leave to the host, because only it can read a picture of every depth.
#pragma once

#include "host/references.h"

// Draws the top-left corner of `picture` one to one. False when the host gives nothing to draw with.
bool DrawPictureInto(REALobject target, REALobject picture, int width, int height);

// A new 32-bit picture with the same pixels, or nil.
Reference ConvertTo32BitPicture(REALobject picture);
