// Copies between two pictures of any layouts, sizes and storages. The picture called on is the destination.
#pragma once

#include "host/types.h"

void CopyPixels(REALobject self, REALobject source, int x, int y, int width, int height, int sourceX,
                int sourceY);
void CopyPixelsFromCorner(REALobject self, REALobject source, int x, int y, int width, int height);
void CopyAllPixels(REALobject self, REALobject source);
