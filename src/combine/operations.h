// The four ways of drawing an image onto a destination. They take pictures that are not nil and a rectangle
// of positive size, and answer false, with nothing written, when a lock fails or clipping leaves nothing.
#pragma once

#include "host/types.h"
#include "picture/rectangle.h"

bool CopyImage(REALobject dest, REALobject image, const TwoSidedRect& rect);

// The darker a channel of the mask, the more of the image shows in that channel.
bool CombineWithMask(REALobject dest, REALobject image, bool preMultiplied, REALobject mask,
                     const TwoSidedRect& rect);

// The same with one colour for a mask, or with black when `useColours` is false.
bool CombineMaskColour(REALobject dest, REALobject image, bool preMultiplied, const TwoSidedRect& rect,
                       bool useColours, Colour maskColour);

// Paints a colour where the image is dark.
bool CombineForeColour(REALobject dest, REALobject image, bool preMultiplied, const TwoSidedRect& rect,
                       Colour foreColour);
