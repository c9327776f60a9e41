// Mixes two pictures by two independent weights, in which 1.0 is the full picture.
#pragma once

#include "host/types.h"

REALobject BlendPicturesKZV(REALobject source, double sourcePercent, REALobject dest, double destPercent);

bool BlendPicturesInPlace(REALobject result, REALobject source, double sourcePercent, REALobject dest,
                          double destPercent, int x, int y, int width, int height);
