#pragma once

#include "host/types.h"

// A relief: each channel is compared with the pixel `level` steps down and to the right.
REALobject EngraveFilter(REALobject self, REALobject dest, int level);
