// Mixes by the gray level of a mask: black shows the source, white the other picture or the background.
#pragma once

#include "host/types.h"

REALobject BlendPicturesWithMaskKZV(REALobject source, REALobject dest, REALobject mask);

bool BlendPicturesWithMaskInPlace(REALobject result, REALobject source, REALobject dest, REALobject mask,
                                  int x, int y, int width, int height);

// Without a mask this is a plain copy, and without `dest` the background colour takes its place.
bool BlendPicturesWithMaskWithBackgroundKZV(REALobject source, REALobject dest, REALobject mask,
                                            REALobject result, int x, int y, int width, int height,
                                            Colour background);

bool BlendPicturesWithMaskOverWhite(REALobject source, REALobject dest, REALobject mask, REALobject result,
                                    int x, int y, int width, int height);
