#include "imageops/frame.h"

#include "picture/factory.h"

bool CanTake(const PictureKZV& picture, Size size, PixelKind kind) {
    const std::optional<PixelKind> own = KindOf(picture);
    return own && HasChannelsOf(*own, kind) && HasRoomFor(picture, size);
}

Reference TakeDestination(PictureKZV& source, REALobject given, Size size, std::optional<PixelKind> kind) {
    Reference result = given ? Retain(given)
                             : CreatePictureWithFactory(&source, size.width, size.height, source.ImageFormat);
    if (!result) return nullptr;
    PictureKZV& picture = DataOf(result.get());
    return ReadyForPixels(picture) && (!kind || CanTake(picture, size, *kind)) ? std::move(result) : nullptr;
}
