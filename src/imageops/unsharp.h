#pragma once

#include "host/types.h"

// Moves each channel of `self` away from its value in `original`, normally a blurred copy, wherever the two
// differ by at least `threshold`.
bool UnsharpFilter(REALobject self, REALobject original, double amount, int threshold);
