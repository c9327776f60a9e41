#pragma once

#include "host/types.h"

// Sorts the values within `range` pixels into `levels` bins, channel by channel, and averages the fullest.
REALobject OilFilter(REALobject self, REALobject dest, int levels, int range);
