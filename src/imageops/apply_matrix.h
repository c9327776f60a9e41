#pragma once

#include "host/types.h"

// Each channel becomes (the weighted sum of its 5 x 5 neighbourhood + delta) * scale, clamped.
// `matrix` is a host array of 25 integers, row by row.
REALobject ApplyMatrix(REALobject self, REALobject dest, REALobject matrix);
REALobject ApplyMatrixWithDelta(REALobject self, REALobject dest, REALobject matrix, int delta);
REALobject ApplyMatrixWithScale(REALobject self, REALobject dest, REALobject matrix, int delta, double scale);
