// The tables of the class PictureKZV, in the order in which the host gets them.
#pragma once

#include <array>

#include "host/definitions.h"

// Set on both classes, and on nearly every method and property that has nothing to do with a host picture.
inline constexpr Word NeedsNoHostPicture = 4;

extern std::array<PropertyDefinition, 31> PictureProperties;
extern const std::array<MethodDefinition, 87> PictureMethods;
extern const MethodDefinition PictureSharedMethod;
extern std::array<ConstantDefinition, 61> PictureConstants;
