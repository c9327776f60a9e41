#pragma once

#include "host/types.h"

// Bright edges on a dark ground.
REALobject NeonFilter(REALobject self, REALobject dest);
