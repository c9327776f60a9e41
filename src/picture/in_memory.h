// The constructors of pictures whose pixels lie in memory. One that fails leaves the picture not Valid.
#pragma once

#include "host/types.h"

void ConstructOnHeap(REALobject self, int width, int height, int format);
void ConstructOverMemoryBlock(REALobject self, REALobject block, int width, int height, int format,
                              int rowSize);
void ConstructOverHostPicture(REALobject self, REALobject hostPicture, HostBoolean useAlpha);
