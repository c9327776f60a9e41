#pragma once

#include "host/types.h"

// Stretches red, green and blue in place so that all but the darkest and brightest 0.5 percent fill 0 to 255.
bool AutoLevel(REALobject self);
bool AutoLevelRect(REALobject self, int x, int y, int width, int height);
