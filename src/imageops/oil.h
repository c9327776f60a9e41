#pragma once

#include "host/types.h"

// Each channel becomes the mean of the most frequent of `levels` levels within `range` pixels.
REALobject OilFilter(REALobject self, REALobject dest, int levels, int range);
