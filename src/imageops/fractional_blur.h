#pragma once

#include "host/types.h"

// A three-tap blur on both axes, whose strength is the fractional part of `radius`.
REALobject BoxBlurFractionalFilter(REALobject self, REALobject dest, double radius);
