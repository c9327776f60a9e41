#pragma once

#include "host/types.h"

// Each pixel is copied from a random place up to `level` pixels away.
REALobject DiffuseFilter(REALobject self, REALobject dest, int level);
