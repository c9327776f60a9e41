#pragma once

#include "host/types.h"

// Blurs three times, then maps each channel through a soft step from `black` to `white`. The result is always
// a new picture whose alpha is not written; `dest` gets only the first blur.
REALobject StampFilter(REALobject self, REALobject dest, double radius, double threshold, double softness,
                       Colour black, Colour white);
