#include "imageops/dither_matrices.h"
#include "lumari/tables.h"
#include "picture/image_format.h"
#include "scale/scale.h"

namespace {

constexpr ConstantDefinition Constant(const char* name, int value) {
    return {.Declaration = name, .Value = value};
}

}  // namespace

std::array<ConstantDefinition, 61> PictureConstants = std::to_array({
    Constant("ImageFormatUnknown", ImageFormatUnknown),
    Constant("ImageFormatRGB", ImageFormatRGB),
    Constant("ImageFormatRGBA", ImageFormatRGBA),
    Constant("ImageFormatRGBX", ImageFormatRGBX),
    Constant("ImageFormatARGB", ImageFormatARGB),
    Constant("ImageFormatXRGB", ImageFormatXRGB),
    Constant("ImageFormatBGR", ImageFormatBGR),
    Constant("ImageFormatBGRA", ImageFormatBGRA),
    Constant("ImageFormatBGRX", ImageFormatBGRX),
    Constant("ImageFormatABGR", ImageFormatABGR),
    Constant("ImageFormatXBGR", ImageFormatXBGR),
    Constant("ImageFormatG", ImageFormatG),
    Constant("ImageFormatGA", ImageFormatGA),
    Constant("ImageFormatAG", ImageFormatAG),
    Constant("ImageFormatScaling", ImageFormatScaling),
    Constant("ImageFormat1of3", ImageFormat1of3),
    Constant("ImageFormat2of3", ImageFormat2of3),
    Constant("ImageFormat3of3", ImageFormat3of3),
    Constant("ImageFormat1of4", ImageFormat1of4),
    Constant("ImageFormat2of4", ImageFormat2of4),
    Constant("ImageFormat3of4", ImageFormat3of4),
    Constant("ImageFormat4of4", ImageFormat4of4),

    // One channel of a wider pixel, named after the layout it is taken from.
    Constant("ImageFormatRofRGB", ImageFormat1of3),
    Constant("ImageFormatGofRGB", ImageFormat2of3),
    Constant("ImageFormatBofRGB", ImageFormat3of3),
    Constant("ImageFormatRofRGBA", ImageFormat1of4),
    Constant("ImageFormatGofRGBA", ImageFormat2of4),
    Constant("ImageFormatBofRGBA", ImageFormat3of4),
    Constant("ImageFormatAofRGBA", ImageFormat4of4),
    Constant("ImageFormatRofARGB", ImageFormat2of4),
    Constant("ImageFormatGofARGB", ImageFormat3of4),
    Constant("ImageFormatBofARGB", ImageFormat4of4),
    Constant("ImageFormatAofARGB", ImageFormat1of4),
    Constant("ImageFormatRofBGR", ImageFormat3of3),
    Constant("ImageFormatGofBGR", ImageFormat2of3),
    Constant("ImageFormatBofBGR", ImageFormat1of3),
    Constant("ImageFormatRofBGRA", ImageFormat3of4),
    Constant("ImageFormatGofBGRA", ImageFormat2of4),
    Constant("ImageFormatBofBGRA", ImageFormat1of4),
    Constant("ImageFormatAofBGRA", ImageFormat4of4),
    Constant("ImageFormatRofABGR", ImageFormat4of4),
    Constant("ImageFormatGofABGR", ImageFormat3of4),
    Constant("ImageFormatBofABGR", ImageFormat2of4),
    Constant("ImageFormatAofABGR", ImageFormat1of4),

    Constant("ScaleTriangle", ScaleTriangle),
    Constant("ScaleBox", ScaleBox),
    Constant("ScaleLanczos3", ScaleLanczos3),
    Constant("ScaleLanczos8", ScaleLanczos8),
    Constant("ScaleMitchell", ScaleMitchell),
    Constant("ScalePoly3", ScalePoly3),
    Constant("ScaleCubic", ScaleCubic),

    Constant("DitherMagic2x2Matrix", DitherMagic2x2Matrix),
    Constant("DitherMagic4x4Matrix", DitherMagic4x4Matrix),
    Constant("DitherOrdered4x4Matrix", DitherOrdered4x4Matrix),
    Constant("DitherLines4x4Matrix", DitherLines4x4Matrix),
    Constant("Dither90Halftone6x6Matrix", Dither90Halftone6x6Matrix),
    Constant("DitherOrdered6x6Matrix", DitherOrdered6x6Matrix),
    Constant("DitherOrdered8x8Matrix", DitherOrdered8x8Matrix),
    Constant("DitherCluster3Matrix", DitherCluster3Matrix),
    Constant("DitherCluster4Matrix", DitherCluster4Matrix),
    Constant("DitherCluster8Matrix", DitherCluster8Matrix),
});
