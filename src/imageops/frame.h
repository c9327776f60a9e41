// What surrounds the kernel of every method that writes into a destination picture.
#pragma once

#include "host/references.h"
#include "picture/picture.h"

// How a method departs from the usual: a destination of the source's size, with every channel written.
struct Departures {
    bool turnsQuarter = false;  // width and height change places
    bool leavesAlpha = false;
};

// Whether `size` pixels of `kind` can be written to the picture. One from a factory is asked like any other.
bool CanTake(const PictureKZV& picture, Size size, PixelKind kind);

// The given picture with a new reference, or else one made for the source. Nil unless it is ready, and can
// take what the kernel for `kind` writes.
Reference TakeDestination(PictureKZV& source, REALobject given, Size size, std::optional<PixelKind> kind);

// Runs `kernel.operator()<Kind>(source, destination)` for the source's kind, and returns the destination with
// one reference for the caller. Nil when either picture will not do or the kernel answers false.
template <class Kernel>
REALobject IntoDestination(REALobject self, REALobject dest, Kernel kernel, Departures departures = {}) {
    PictureKZV& source = DataOf(self);
    if (!ReadyForPixels(source)) return nullptr;

    std::optional<PixelKind> kind = KindOf(source);
    if (kind && departures.leavesAlpha) kind = WithoutAlpha(*kind);
    const Size size = departures.turnsQuarter ? Size{source.Height, source.Width} : SizeOf(source);
    Reference result = TakeDestination(source, dest, size, kind);
    if (!result || !kind || source.Width == 0) return result.release();

    const bool done = WithKind(*kind, [&]<PixelKind Kind>() {
        return kernel.template operator()<Kind>(source, DataOf(result.get()));
    });
    return done ? result.release() : nullptr;
}

// Runs `kernel.operator()<Kind>(picture)` on a picture that is ready and has a kind.
template <class Kernel>
void InPlace(REALobject self, Kernel kernel) {
    PictureKZV& picture = DataOf(self);
    if (!ReadyForPixels(picture) || !KindOf(picture)) return;
    WithKind(*KindOf(picture), [&]<PixelKind Kind>() { kernel.template operator()<Kind>(picture); });
}
