#pragma once

#include "host/types.h"

// Like Scale, but it only picks pixels and never mixes them.
// A negative size means all of `self`.
bool ScaleFast(REALobject self, REALobject source, int width, int height);
