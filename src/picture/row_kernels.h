// Picks the conversion behind RowInFormat and its kin, for reading a row or for assigning to it.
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
