#pragma once

#include "host/types.h"

// Counter-clockwise turns into a destination. Rotate90slow and Rotate270slow give the same pixels, and so
// are served by the same functions.
REALobject Rotate90(REALobject self, REALobject dest);
REALobject Rotate180(REALobject self, REALobject dest);
REALobject Rotate270(REALobject self, REALobject dest);
