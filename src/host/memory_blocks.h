#pragma once

#include "host/references.h"

// A new MemoryBlock with a copy of the bytes; nil when there are none.
Reference NewMemoryBlockFromBytes(const Byte* bytes, int length);

// False also when the size is unknown: for a block over a bare pointer, or in a host that does not tell.
bool IsKnownToBeShorter(REALobject block, Int64 length);
