#include "combine/dispatch.h"

#include "combine/operations.h"

constexpr Colour noColour = -1;

bool PictureCopyPixelFastKZV(REALobject dest, REALobject source, int destX, int destY, int sourceX,
                             int sourceY, int width, int height) {
    return PictureCombinePlainNoColour(dest, source, nullptr, destX, destY, sourceX, sourceY, width, height,
                                       false);
}

bool PictureCombineFull(REALobject dest, REALobject image, HostBoolean preMultiplied, REALobject mask,
                        int destX, int destY, int sourceX, int sourceY, int width, int height,
                        HostBoolean useColours, Colour foreColour, Colour maskColour) {
    if (!dest || !image || width <= 0 || height <= 0) return false;
    const TwoSidedRect rect{{destX, destY, width, height}, sourceX, sourceY};
    if (mask) return CombineWithMask(dest, image, preMultiplied, mask, rect);
    if (maskColour >= 0) return CombineMaskColour(dest, image, preMultiplied, rect, useColours, maskColour);
    if (foreColour >= 0) return CombineForeColour(dest, image, preMultiplied, rect, foreColour);
    return CopyImage(dest, image, rect);
}

bool PictureCombineFore(REALobject dest, REALobject image, HostBoolean preMultiplied, REALobject mask,
                        int destX, int destY, int sourceX, int sourceY, int width, int height,
                        HostBoolean useColours, Colour foreColour) {
    return PictureCombineFull(dest, image, preMultiplied, mask, destX, destY, sourceX, sourceY, width, height,
                              useColours, foreColour, noColour);
}

bool PictureCombineNoColour(REALobject dest, REALobject image, HostBoolean preMultiplied, REALobject mask,
                            int destX, int destY, int sourceX, int sourceY, int width, int height,
                            HostBoolean useColours) {
    return PictureCombineFull(dest, image, preMultiplied, mask, destX, destY, sourceX, sourceY, width, height,
                              useColours, noColour, noColour);
}

bool PictureCombinePlain(REALobject dest, REALobject image, REALobject mask, int destX, int destY,
                         int sourceX, int sourceY, int width, int height, HostBoolean useColours,
                         Colour foreColour, Colour maskColour) {
    return PictureCombineFull(dest, image, false, mask, destX, destY, sourceX, sourceY, width, height,
                              useColours, foreColour, maskColour);
}

bool PictureCombinePlainFore(REALobject dest, REALobject image, REALobject mask, int destX, int destY,
                             int sourceX, int sourceY, int width, int height, HostBoolean useColours,
                             Colour foreColour) {
    return PictureCombineFull(dest, image, false, mask, destX, destY, sourceX, sourceY, width, height,
                              useColours, foreColour, noColour);
}

bool PictureCombinePlainNoColour(REALobject dest, REALobject image, REALobject mask, int destX, int destY,
                                 int sourceX, int sourceY, int width, int height, HostBoolean useColours) {
    return PictureCombineFull(dest, image, false, mask, destX, destY, sourceX, sourceY, width, height,
                              useColours, noColour, noColour);
}
