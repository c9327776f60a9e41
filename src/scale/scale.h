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

// Fills `width` by `height` pixels of `self` with all of `source`. A nil `temp` has a work picture made.
bool Scale(REALobject self, REALobject source, REALobject temp, int mode, int width, int height);
