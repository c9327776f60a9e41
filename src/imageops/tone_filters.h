// Filters that come down to a curve from old value to new. The destination may be the source.
// The forms that take no argument for alpha do not write alpha, except for solarize and gain.
#pragma once

#include "host/types.h"

REALobject SolarizeFilter(REALobject self, REALobject dest);

REALobject GainFilter(REALobject self, REALobject dest, double gain, double bias);

REALobject GammaFilter(REALobject self, REALobject dest, double gamma);
REALobject GammaFilterWithAlpha(REALobject self, REALobject dest, double gamma, double alpha);
REALobject GammaFilterByColour(REALobject self, REALobject dest, double red, double green, double blue);
REALobject GammaFilterByColourWithAlpha(REALobject self, REALobject dest, double red, double green,
                                        double blue, double alpha);

// The tables are the host's integer arrays.
REALobject TransferFilter(REALobject self, REALobject dest, REALobject gray);
REALobject TransferFilterWithAlpha(REALobject self, REALobject dest, REALobject gray, REALobject alpha);
REALobject TransferFilterByColour(REALobject self, REALobject dest, REALobject red, REALobject green,
                                  REALobject blue);
REALobject TransferFilterByColourWithAlpha(REALobject self, REALobject dest, REALobject red, REALobject green,
                                           REALobject blue, REALobject alpha);
