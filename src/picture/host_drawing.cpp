#include "picture/host_drawing.h"

namespace {

bool GraphicsDrawPicture(REALobject graphics, REALobject picture, int x, int y, int dw, int dh, int sx,
                         int sy, int sw, int sh) {
    using DrawPicture = void (*)(REALobject, REALobject, int, int, int, int, int, int, int, int);
    const AnyFunction method = REALLoadObjectMethod(
        graphics,
        "DrawPicture( p as Picture, x as Integer, y as Integer, dw as Integer, dh as Integer, sx as Integer, sy as Integer, sw as Integer, sh as Integer )");
    if (method) reinterpret_cast<DrawPicture>(method)(graphics, picture, x, y, dw, dh, sx, sy, sw, sh);
    return method != nullptr;
}

int IntegerProperty(REALobject object, const char* name) {
    int value = 0;
    return REALGetPropValueInt(object, name, &value) ? value : 0;
}

int PictureWidth(REALobject picture) { return IntegerProperty(picture, "Width"); }

int PictureHeight(REALobject picture) { return IntegerProperty(picture, "Height"); }

Reference NewPictureDrawnFrom(REALobject picture, int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    Reference copy(newPicture(width, height, 32));
    return copy && DrawPictureInto(copy.get(), picture, width, height) ? std::move(copy) : nullptr;
}

}  // namespace

bool DrawPictureInto(REALobject target, REALobject picture, int width, int height) {
    const Reference graphics(pluginPictureGraphicsGetter(target));
    return graphics && GraphicsDrawPicture(graphics.get(), picture, 0, 0, width, height, 0, 0, width, height);
}

Reference ConvertTo32BitPicture(REALobject picture) {
    if (!picture) return nullptr;
    const int width = PictureWidth(picture);
    return NewPictureDrawnFrom(picture, width, PictureHeight(picture));
}
