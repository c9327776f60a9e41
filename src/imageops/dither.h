#pragma once

#include "host/types.h"

// Leaves only `levels` values in each channel, and hides the steps between them under a repeating pattern.
// The destination may be the source.
REALobject DitherFilter(REALobject self, REALobject dest, int matrix, int levels);
