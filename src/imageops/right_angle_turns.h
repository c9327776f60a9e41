#pragma once

#include "host/types.h"

// Counter-clockwise turns into a destination.
REALobject Rotate90(REALobject self, REALobject dest);
REALobject Rotate180(REALobject self, REALobject dest);
REALobject Rotate270(REALobject self, REALobject dest);

// These give the same pixels, so there is no reason for them to be slow.
inline REALobject Rotate90slow(REALobject self, REALobject dest) { return Rotate90(self, dest); }
inline REALobject Rotate270slow(REALobject self, REALobject dest) { return Rotate270(self, dest); }
