#include "picture/row_kernels.h"

namespace {

int FirstByte(const PictureKZV& picture) { return FirstColumn(picture) * picture.PixelSize; }

template <ChannelMapping Mapping>
RowConverter ConverterBetween(const PictureKZV& from, const PictureKZV& to, AlphaMode alpha) {
    return {LayoutOf(from).As(Mapping.source), LayoutOf(to).As(Mapping.destination), alpha};
}

template <ChannelMapping Mapping, AlphaMode Alpha>
void ReadRow(const PictureKZV& picture, const FormatRecord& format, const Byte* row, Byte* buffer) {
    ConverterBetween<Mapping>(picture, format, Alpha)(buffer, row + FirstByte(picture), picture.Width);
}

template <ChannelMapping Mapping, AlphaMode Alpha>
void WriteRow(const PictureKZV& picture, const FormatRecord& format, Byte* row, const Byte* buffer) {
    ConverterBetween<Mapping>(format, picture, Alpha)(row + FirstByte(picture), buffer, picture.Width);
}

}  // namespace

ReadRowKernel SelectReadRowKernel(const PictureKZV& picture, const FormatRecord& format, AlphaMode alpha) {
    if (!KindOf(picture) || !KindOf(format)) return nullptr;
    return WithMapping(*KindOf(picture), *KindOf(format), [alpha]<ChannelMapping Mapping>() -> ReadRowKernel {
        return alpha == InvertAlpha ? ReadRow<Mapping, InvertAlpha> : ReadRow<Mapping, KeepAlpha>;
    });
}

WriteRowKernel SelectWriteRowKernel(const FormatRecord& format, const PictureKZV& picture, AlphaMode alpha) {
    if (!KindOf(picture) || !KindOf(format)) return nullptr;
    return WithMapping(
        *KindOf(format), *KindOf(picture), [alpha]<ChannelMapping Mapping>() -> WriteRowKernel {
            return alpha == InvertAlpha ? WriteRow<Mapping, InvertAlpha> : WriteRow<Mapping, KeepAlpha>;
        });
}
