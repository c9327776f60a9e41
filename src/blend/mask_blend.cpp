#include "blend/mask_blend.h"

#include "blend/blend_frame.h"

namespace {

struct BlendMaskPixels {
    template <class Pixels>
    Pixels operator()(Pixels source, Pixels dest, Pixels mask) const {
        return Mix(source, dest, GrayLevel(mask));
    }
};

struct BlendBackgroundPixels {
    template <class Pixels>
    Pixels operator()(Pixels source, Pixels mask) const {
        return Mix(source, AllOf<Pixels>(background), GrayLevel(mask));
    }

    Colour background;
};

bool CopyPictureRect(REALobject source, REALobject result, const Rect& rect) {
    if (!source || !result || !IsWellFormed(rect)) return false;
    PictureBits sourceBits;
    PictureBits resultBits;
    return LockInput(sourceBits, source) && LockInPlace(resultBits, result) &&
           BlendRect(CopyRGBPixels{}, rect, resultBits, sourceBits);
}

bool BlendWithMaskInto(REALobject source, REALobject dest, REALobject mask, REALobject result,
                       const Rect& rect) {
    return BlendInPlace(BlendMaskPixels{}, result, rect, source, dest, mask);
}

bool BlendWithMaskOverColour(REALobject source, Colour colour, REALobject mask, REALobject result,
                             const Rect& rect) {
    return BlendInPlace(BlendBackgroundPixels{colour}, result, rect, source, mask);
}

}  // namespace

REALobject BlendPicturesWithMaskKZV(REALobject source, REALobject dest, REALobject mask) {
    return BlendIntoNewPicture(BlendMaskPixels{}, source, dest, mask);
}

bool BlendPicturesWithMaskInPlace(REALobject result, REALobject source, REALobject dest, REALobject mask,
                                  int x, int y, int width, int height) {
    return BlendWithMaskInto(source, dest, mask, result, {x, y, width, height});
}

bool BlendPicturesWithMaskWithBackgroundKZV(REALobject source, REALobject dest, REALobject mask,
                                            REALobject result, int x, int y, int width, int height,
                                            Colour background) {
    const Rect rect{x, y, width, height};
    if (!mask) return CopyPictureRect(source, result, rect);
    if (dest) return BlendWithMaskInto(source, dest, mask, result, rect);
    return BlendWithMaskOverColour(source, background, mask, result, rect);
}

bool BlendPicturesWithMaskOverWhite(REALobject source, REALobject dest, REALobject mask, REALobject result,
                                    int x, int y, int width, int height) {
    return BlendPicturesWithMaskWithBackgroundKZV(source, dest, mask, result, x, y, width, height, 0xFFFFFF);
}
