#pragma once

#include "host/types.h"

// Reduces every channel to `levels` evenly spaced values by ordered dithering.
// The destination may be the source.
REALobject DitherFilter(REALobject self, REALobject dest, int matrix, int levels);
