// The functions that the host calls, both as global methods and as methods of Picture.
// Pass any negative number to leave a colour out.
#pragma once

#include "host/types.h"

bool PictureCopyPixelFastKZV(REALobject dest, REALobject source, int destX, int destY, int sourceX,
                             int sourceY, int width, int height);

bool PictureCombineFull(REALobject dest, REALobject image, HostBoolean preMultiplied, REALobject mask,
                        int destX, int destY, int sourceX, int sourceY, int width, int height,
                        HostBoolean useColours, Colour foreColour, Colour maskColour);

bool PictureCombineFore(REALobject dest, REALobject image, HostBoolean preMultiplied, REALobject mask,
                        int destX, int destY, int sourceX, int sourceY, int width, int height,
                        HostBoolean useColours, Colour foreColour);

bool PictureCombineNoColour(REALobject dest, REALobject image, HostBoolean preMultiplied, REALobject mask,
                            int destX, int destY, int sourceX, int sourceY, int width, int height,
                            HostBoolean useColours);

bool PictureCombinePlain(REALobject dest, REALobject image, REALobject mask, int destX, int destY,
                         int sourceX, int sourceY, int width, int height, HostBoolean useColours,
                         Colour foreColour, Colour maskColour);

bool PictureCombinePlainFore(REALobject dest, REALobject image, REALobject mask, int destX, int destY,
                             int sourceX, int sourceY, int width, int height, HostBoolean useColours,
                             Colour foreColour);

bool PictureCombinePlainNoColour(REALobject dest, REALobject image, REALobject mask, int destX, int destY,
                                 int sourceX, int sourceY, int width, int height, HostBoolean useColours);
