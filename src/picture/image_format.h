#pragma once

#include "picture/picture.h"

enum ImageFormatNumber {
    ImageFormatUnknown,
    ImageFormatRGB,
    ImageFormatRGBA,
    ImageFormatRGBX,
    ImageFormatARGB,
    ImageFormatXRGB,
    ImageFormatBGR,
    ImageFormatBGRA,
    ImageFormatBGRX,
    ImageFormatABGR,
    ImageFormatXBGR,
    ImageFormatG,
    ImageFormatGA,
    ImageFormatAG,
    ImageFormatScaling,
    ImageFormat1of3,
    ImageFormat2of3,
    ImageFormat3of3,
    ImageFormat1of4,
    ImageFormat2of4,
    ImageFormat3of4,
    ImageFormat4of4,
};

// A record that only InitImageFormat has filled. It describes a caller's buffer.
using FormatRecord = PictureKZV;

// Sets the size, the format and the channel fields. False for an unknown format, which has no channels.
bool InitImageFormat(PictureKZV& picture, int width, int height, int format);

REALstring ImageFormatString(REALobject self);
