// Views share another picture's pixels; a clone has its own. All answer nil when they cannot be made.
#pragma once

#include "host/types.h"

REALobject ClipImage(REALobject self, int x, int y, int width, int height);

REALobject RedChannel(REALobject self);
REALobject GreenChannel(REALobject self);
REALobject BlueChannel(REALobject self);
REALobject GrayChannel(REALobject self);
REALobject AlphaChannel(REALobject self);
REALobject RGBChannels(REALobject self);

REALobject Clone(REALobject self);
