#pragma once

#include "host/types.h"

// The mean over a square of whole-pixel radius, taken first down the columns and then along the rows.
REALobject BoxBlurFilter(REALobject self, REALobject dest, double radius);

// Only the first pass goes to `dest`; each further one makes a new picture.
REALobject RepeatedBoxBlurFilter(REALobject self, REALobject dest, double radius, int iterations);
