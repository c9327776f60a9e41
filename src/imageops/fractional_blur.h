#pragma once

#include "host/types.h"

// Mixes each pixel with its direct neighbours. Of `radius`, only what follows the decimal point counts.
REALobject BoxBlurFractionalFilter(REALobject self, REALobject dest, double radius);
