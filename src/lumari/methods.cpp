#include "imageops/apply_matrix.h"
#include "imageops/auto_level.h"
#include "imageops/box_blur.h"
#include "imageops/diffuse.h"
#include "imageops/dither.h"
#include "imageops/engrave.h"
#include "imageops/fractional_blur.h"
#include "imageops/free_rotation.h"
#include "imageops/mirror.h"
#include "imageops/neon.h"
#include "imageops/oil.h"
#include "imageops/right_angle_turns.h"
#include "imageops/scale_fast.h"
#include "imageops/stamp.h"
#include "imageops/tone_filters.h"
#include "imageops/unsharp.h"
#include "lumari/tables.h"
#include "picture/close.h"
#include "picture/copy_pixels.h"
#include "picture/exchange.h"
#include "picture/factory.h"
#include "picture/file_mapping.h"
#include "picture/fill.h"
#include "picture/in_memory.h"
#include "picture/row_access.h"
#include "picture/views.h"
#include "scale/scale.h"

namespace {

MethodDefinition PlainMethod(FunctionWord function, const char* declaration) {
    return Method(function, declaration, NeedsNoHostPicture);
}

// Takes or returns one of the host's own pictures.
MethodDefinition PictureMethod(FunctionWord function, const char* declaration) {
    return Method(function, declaration);
}

MethodDefinition Assignable(FunctionWord getter, FunctionWord setter, const char* declaration) {
    return Method(getter, declaration, NeedsNoHostPicture, setter);
}

}  // namespace

// clang-format off
const std::array<MethodDefinition, 87> PictureMethods = std::to_array({
    PlainMethod(CreatePictureKZV, "CreatePictureKZV(width as integer, height as integer, ImageFormat as integer) as PictureKZV"),
    PlainMethod(ScaleFast, "ScaleFast(source as PictureKZV, width as integer, height as integer) as boolean"),
    PlainMethod(Scale, "Scale(source as PictureKZV, temp as PictureKZV, mode as integer, width as integer, height as integer) as boolean"),
    PlainMethod(ConstructMapped, "Constructor(width as integer, height as integer, ImageFormat as integer, BlockSize as integer, FilePath as folderitem)"),
    PlainMethod(ConstructOnHeap, "Constructor(width as integer, height as integer, ImageFormat as integer)"),
    PictureMethod(ConstructOverHostPicture, "Constructor(pic as picture, UseAlpha as boolean=false)"),
    PlainMethod(ConstructOverMemoryBlock, "Constructor(Buf as MemoryBlock, width as integer, height as integer, ImageFormat as integer, RowSize as integer)"),
    PlainMethod(OilFilter, "OilFilter(dest as PictureKZV, levels as integer, range as integer) as PictureKZV"),
    PlainMethod(DiffuseFilter, "DiffuseFilter(dest as PictureKZV, level as integer) as PictureKZV"),
    PlainMethod(EngraveFilter, "EngraveFilter(dest as PictureKZV, level as integer) as PictureKZV"),
    PlainMethod(NeonFilter, "NeonFilter(dest as PictureKZV) as PictureKZV"),
    PlainMethod(BoxBlurFilter, "BoxBlurFilter(dest as PictureKZV, Radius as double) as PictureKZV"),
    PlainMethod(RepeatedBoxBlurFilter, "BoxBlurFilter(dest as PictureKZV, Radius as double, Iterations as integer) as PictureKZV"),
    PlainMethod(BoxBlurFractionalFilter, "BoxBlurFractionalFilter(dest as PictureKZV, Radius as double) as PictureKZV"),
    PlainMethod(SolarizeFilter, "SolarizeFilter(dest as PictureKZV) as PictureKZV"),
    PlainMethod(GammaFilterByColour, "GammaFilter(dest as PictureKZV, redGamma as double, greenGamma as double, blueGamma as double) as PictureKZV"),
    PlainMethod(GammaFilterByColourWithAlpha, "GammaFilter(dest as PictureKZV, redGamma as double, greenGamma as double, blueGamma as double, alphaGamma as double) as PictureKZV"),
    PlainMethod(GammaFilter, "GammaFilter(dest as PictureKZV, gamma as double) as PictureKZV"),
    PlainMethod(GammaFilterWithAlpha, "GammaFilter(dest as PictureKZV, gamma as double, alphaGamma as double) as PictureKZV"),
    PlainMethod(DitherFilter, "DitherFilter(dest as PictureKZV, matrix as integer, levels as integer) as PictureKZV"),
    PlainMethod(GainFilter, "GainFilter(dest as PictureKZV, gain as double, bias as double) as PictureKZV"),
    PlainMethod(StampFilter, "StampFilter(dest as PictureKZV, radius as double, threshold as double, softness as double, Black as Color, White as Color) as PictureKZV"),
    PlainMethod(TransferFilterByColour, "TransferFilter(dest as PictureKZV, red() as integer, green() as integer, blue() as integer) as PictureKZV"),
    PlainMethod(TransferFilterByColourWithAlpha, "TransferFilter(dest as PictureKZV, red() as integer, green() as integer, blue() as integer, alpha() as integer) as PictureKZV"),
    PlainMethod(TransferFilter, "TransferFilter(dest as PictureKZV, gray() as integer) as PictureKZV"),
    PlainMethod(TransferFilterWithAlpha, "TransferFilter(dest as PictureKZV, gray() as integer, alpha() as integer) as PictureKZV"),
    PlainMethod(UnsharpFilter, "UnsharpFilter(origpixels as PictureKZV, Amount as double, Threshold as integer) as boolean"),
    PlainMethod(AlphaChannel, "AlphaChannel as PictureKZV"),
    PlainMethod(RedChannel, "RedChannel as PictureKZV"),
    PlainMethod(GreenChannel, "GreenChannel as PictureKZV"),
    PlainMethod(BlueChannel, "BlueChannel as PictureKZV"),
    PlainMethod(GrayChannel, "GrayChannel as PictureKZV"),
    PlainMethod(RGBChannels, "RGBChannels as PictureKZV"),
    PlainMethod(Close, "Close"),
    PlainMethod(HMirror, "HMirror"),
    PlainMethod(VMirror, "VMirror"),
    PlainMethod(Rotate180InPlace, "Rotate180"),
    PlainMethod(Invert, "Invert"),
    PlainMethod(InvertRect, "Invert(x as integer, y as integer, w as integer, h as integer)"),
    PlainMethod(AutoLevel, "AutoLevel as boolean"),
    PlainMethod(AutoLevelRect, "AutoLevel(x as integer, y as integer, w as integer, h as integer) as boolean"),
    PictureMethod(CopyPictureWithMask, "CopyPictureWithMask(x as integer, y as integer, w as integer, h as integer) as picture"),
    PictureMethod(CopyPicture, "CopyPicture(x as integer, y as integer, w as integer, h as integer) as picture"),
    PictureMethod(CopyMask, "CopyMask(x as integer, y as integer, w as integer, h as integer) as picture"),
    PictureMethod(CopyWholePictureWithMask, "CopyPictureWithMask as picture"),
    PictureMethod(CopyWholePicture, "CopyPicture as picture"),
    PictureMethod(CopyWholeMask, "CopyMask as picture"),
    PlainMethod(RawRow, "RawRow(index as integer) as memoryblock"),
    Assignable(Row, SetRow, "Row(index as integer) as memoryblock"),
    Assignable(RowInFormat, SetRowInFormat, "RowInFormat(index as integer, ImageFormat as integer) as memoryblock"),
    Assignable(RowInFormatInverting, SetRowInFormatInverting, "RowInFormat(index as integer, ImageFormat as integer, InvertAlpha as boolean) as memoryblock"),
    Assignable(RowStringInFormat, SetRowStringInFormat, "RowStringInFormat(index as integer, ImageFormat as integer) as string"),
    Assignable(DataStringInFormat, SetDataStringInFormat, "DataStringInFormat(ImageFormat as integer) as string"),
    PlainMethod(Clone, "Clone as PictureKZV"),
    PlainMethod(ClearAll, "ClearRect"),
    PlainMethod(ClearRect, "ClearRect(x as integer, y as integer, width as integer, height as integer)"),
    PlainMethod(FillAll, "FillRect(value as integer)"),
    PlainMethod(FillRect, "FillRect(x as integer, y as integer, width as integer, height as integer, value as integer)"),
    PlainMethod(FillAllRGB, "FillRectRGB(red as integer, green as integer, blue as integer)"),
    PlainMethod(FillAllRGBA, "FillRectRGB(red as integer, green as integer, blue as integer, alpha as integer)"),
    PlainMethod(FillRectRGB, "FillRectRGB(x as integer, y as integer, width as integer, height as integer, red as integer, green as integer, blue as integer)"),
    PlainMethod(FillRectRGBA, "FillRectRGB(x as integer, y as integer, width as integer, height as integer, red as integer, green as integer, blue as integer, alpha as integer)"),
    PlainMethod(FillAllColour, "FillRectRGB(FillColor as color)"),
    PlainMethod(FillAllColourAlpha, "FillRectRGB(FillColor as color, alpha as integer)"),
    PlainMethod(FillRectColour, "FillRectRGB(x as integer, y as integer, width as integer, height as integer, FillColor as color)"),
    PlainMethod(FillRectColourAlpha, "FillRectRGB(x as integer, y as integer, width as integer, height as integer, FillColor as color, alpha as integer)"),
    PictureMethod(DrawPictureRedToGrayChannel, "DrawPictureRedToGrayChannel(pic as picture, DestX as integer, DestY as integer, DestWidth as integer, DestHeight as integer, SourceX as integer, SourceY as integer)"),
    PictureMethod(FromCorner<DrawPictureRedToGrayChannel>, "DrawPictureRedToGrayChannel(pic as picture, DestX as integer, DestY as integer, DestWidth as integer, DestHeight as integer)"),
    PictureMethod(DrawPictureGreenToGrayChannel, "DrawPictureGreenToGrayChannel(pic as picture, DestX as integer, DestY as integer, DestWidth as integer, DestHeight as integer, SourceX as integer, SourceY as integer)"),
    PictureMethod(FromCorner<DrawPictureGreenToGrayChannel>, "DrawPictureGreenToGrayChannel(pic as picture, DestX as integer, DestY as integer, DestWidth as integer, DestHeight as integer)"),
    PictureMethod(DrawPictureBlueToGrayChannel, "DrawPictureBlueToGrayChannel(pic as picture, DestX as integer, DestY as integer, DestWidth as integer, DestHeight as integer, SourceX as integer, SourceY as integer)"),
    PictureMethod(FromCorner<DrawPictureBlueToGrayChannel>, "DrawPictureBlueToGrayChannel(pic as picture, DestX as integer, DestY as integer, DestWidth as integer, DestHeight as integer)"),
    PictureMethod(FromCorner<DrawPictureRGB>, "DrawPictureRGB(pic as picture, DestX as integer, DestY as integer, DestWidth as integer, DestHeight as integer)"),
    PictureMethod(DrawPictureRGB, "DrawPictureRGB(pic as picture, DestX as integer, DestY as integer, DestWidth as integer, DestHeight as integer, SourceX as integer, SourceY as integer)"),
    PlainMethod(CopyPixels, "CopyPixels(source as PictureKZV, DestX as integer, DestY as integer, DestWidth as integer, DestHeight as integer, SourceX as integer, SourceY as integer)"),
    PlainMethod(CopyPixelsFromCorner, "CopyPixels(source as PictureKZV, DestX as integer, DestY as integer, DestWidth as integer, DestHeight as integer)"),
    PlainMethod(CopyAllPixels, "CopyPixels(source as PictureKZV)"),
    PlainMethod(ClipImage, "ClipImage(x as integer, y as integer, width as integer, height as integer) as PictureKZV"),
    PlainMethod(Rotate90slow, "Rotate90slow(dest as PictureKZV=nil) as PictureKZV"),
    PlainMethod(Rotate180, "Rotate180(dest as PictureKZV=nil) as PictureKZV"),
    PlainMethod(Rotate270slow, "Rotate270slow(dest as PictureKZV=nil) as PictureKZV"),
    PlainMethod(Rotate, "Rotate(angle as double, Red as integer, Green as integer, Blue as integer, Alpha as integer, Gray as integer) as PictureKZV"),
    PlainMethod(Rotate90, "Rotate90(dest as PictureKZV=nil) as PictureKZV"),
    PlainMethod(Rotate270, "Rotate270(dest as PictureKZV=nil) as PictureKZV"),
    PlainMethod(ApplyMatrix, "ApplyMatrix(dest as PictureKZV, matrix() as integer) as PictureKZV"),
    PlainMethod(ApplyMatrixWithDelta, "ApplyMatrix(dest as PictureKZV, matrix() as integer, delta as integer) as PictureKZV"),
    PlainMethod(ApplyMatrixWithScale, "ApplyMatrix(dest as PictureKZV, matrix() as integer, delta as integer, ScaleFactor as double) as PictureKZV"),
});

const MethodDefinition PictureSharedMethod =
    PlainMethod(CreatePictureKZVWithoutOwner, "CreatePictureKZV(width as integer, height as integer, theImageFormat as integer) as PictureKZV");
// clang-format on
