#pragma once

#include "host/types.h"

// Turns counter-clockwise by `angle` degrees into a new picture whose corners take the fill values.
// A whole number of full turns gives the picture itself.
REALobject Rotate(REALobject self, double angle, int red, int green, int blue, int alpha, int gray);
