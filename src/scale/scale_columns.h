// The vertical pass: each destination row is a weighted sum of rows of the work picture.
#pragma once

#include "picture/pixel_kind.h"
#include "scale/contributions.h"

// `kind` is that of the values in the work picture. False when a row cannot be had.
bool ScaleColumnsOfKind(PixelKind kind, Contributions table, PictureKZV& dest, PictureKZV& work, int width);

template <ChannelMapping Mapping>
bool ScaleColumns(Contributions table, PictureKZV& dest, PictureKZV& work, int width) {
    // With gray on either side, the work picture holds gray.
    return ScaleColumnsOfKind(IsColour(Mapping.source) ? Mapping.destination : Mapping.source, table, dest,
                              work, width);
}
