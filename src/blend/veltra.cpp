// What Veltra offers: six global methods.

#include "blend/mask_blend.h"
#include "blend/percentage_blend.h"
#include "host/plugin_main.h"

namespace {

// clang-format off
const MethodDefinition BlendMethods[] = {
    Method(BlendPicturesKZV, "BlendPicturesKZV(source as picture, sourcepercent as double, dest as picture, destpercent as double) as picture"),
    Method(BlendPicturesWithMaskKZV, "BlendPicturesWithMaskKZV(source as picture, dest as picture, mask as picture) as picture"),
    Method(BlendPicturesInPlace, "BlendPicturesKZV(result as picture, source as picture, sourcepercent as double, dest as picture, destpercent as double, x As Integer, y As Integer, width As Integer, height As Integer) as boolean"),
    Method(BlendPicturesWithMaskInPlace, "BlendPicturesWithMaskKZV(result as picture, source as picture, dest as picture, mask as picture, x As Integer, y As Integer, width As Integer, height As Integer) as boolean"),
    Method(BlendPicturesWithMaskOverWhite, "BlendPicturesWithMaskWithBackgroundKZV(SourceImage As Picture, DestImage As Picture, Mask As Picture, Result As Picture, X As Integer, Y As Integer, Width As Integer, Height As Integer) as boolean"),
    Method(BlendPicturesWithMaskWithBackgroundKZV, "BlendPicturesWithMaskWithBackgroundKZV(SourceImage As Picture, DestImage As Picture, Mask As Picture, Result As Picture, X As Integer, Y As Integer, Width As Integer, Height As Integer, BackgroundColour As Color) as boolean"),
};
// clang-format on

}  // namespace

void PluginStartup() {
    for (const MethodDefinition& method : BlendMethods) PluginRegisterMethod(&method);
}
