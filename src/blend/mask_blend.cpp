#include "blend/mask_blend.h"

#include "blend/blend_frame.h"

namespace {

struct BlendMaskPixels {
    Pixel operator()(Pixel source, Pixel dest, Pixel mask) const {
        const unsigned level = GrayLevel(mask);
        return EachChannel([level](unsigned s, unsigned d) { return Mix(s, d, level); }, source, dest);
    }
};

struct BlendBackgroundPixels {
    Pixel operator()(Pixel source, Pixel mask) const { return BlendMaskPixels{}(source, background, mask); }

    Pixel background;
};

bool CopyPictureRect(REALobject source, REALobject result, const Rect& rect) {
    if (!source || !result || !IsWellFormed(rect)) return false;
    PictureBits sourceBits;
    PictureBits resultBits;
    return LockInput(sourceBits, source) && LockOutput(resultBits, result) &&
           BlendRect(CopyRGBPixels{}, rect, resultBits, sourceBits);
}

bool BlendWithMaskInto(REALobject source, REALobject dest, REALobject mask, REALobject result,
                       const Rect& rect) {
    return BlendInPlace(BlendMaskPixels{}, result, rect, source, dest, mask);
}

bool BlendWithMaskOverColour(REALobject source, Colour colour, REALobject mask, REALobject result,
                             const Rect& rect) {
    return BlendInPlace(BlendBackgroundPixels{static_cast<Pixel>(colour)}, result, rect, source, mask);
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
