#pragma once

#include "host/types.h"

// Scales `source` into the top-left corner of `self` by nearest neighbour.
// A negative size means all of `self`.
bool ScaleFast(REALobject self, REALobject source, int width, int height);
