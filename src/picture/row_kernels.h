// One row between a picture and a caller's buffer, whose layout a FormatRecord describes.
#pragma once

#include "picture/image_format.h"
#include "picture/row_converter.h"

using ReadRowKernel = void (*)(const PictureKZV& picture, const FormatRecord& format, const Byte* row,
                               Byte* buffer);
using WriteRowKernel = void (*)(const PictureKZV& picture, const FormatRecord& format, Byte* row,
                                const Byte* buffer);

// Nil when either side has no kind. Alpha is inverted only when both sides have it.
ReadRowKernel SelectReadRowKernel(const PictureKZV& picture, const FormatRecord& format, AlphaMode alpha);
WriteRowKernel SelectWriteRowKernel(const FormatRecord& format, const PictureKZV& picture, AlphaMode alpha);
