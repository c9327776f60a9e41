#pragma once

#include "host/types.h"

enum ScaleMode {
    ScaleTriangle = 1,
    ScaleBox,
    ScaleLanczos3,
    ScaleLanczos8,
    ScaleMitchell,
    ScalePoly3,
    ScaleCubic,
};

// Resamples `source` into the top-left corner of `self`, through the work picture `temp` or one made here.
bool Scale(REALobject self, REALobject source, REALobject temp, int mode, int width, int height);
