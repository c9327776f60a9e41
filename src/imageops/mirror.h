#pragma once

#include "host/types.h"

// These three work in place.
void HMirror(REALobject self);
void VMirror(REALobject self);
void Rotate180InPlace(REALobject self);
