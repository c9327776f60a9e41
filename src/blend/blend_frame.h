// What Veltra's methods share: they lock their pictures in order, want them all of one size, and never clip.
#pragma once

#include "blend/locks.h"
#include "blend/pixel_loop.h"

inline bool IsWellFormed(const Rect& rect) {
    return rect.x >= 0 && rect.y >= 0 && rect.width > 0 && rect.height > 0;
}

// False, with nothing written, unless the pictures have one size and the well-formed rectangle lies inside.
template <class Formula, class... Inputs>
bool BlendRect(Formula formula, const Rect& rect, const PictureBits& result, const Inputs&... inputs) {
    if (!(HaveSameSize(result, inputs) && ...)) return false;
    if (rect.width > result.Width - rect.x || rect.height > result.Height - rect.y) return false;
    ForEachPixel(formula, {rect.width, rect.height}, Corner{result, rect.x, rect.y},
                 Corner{inputs, rect.x, rect.y}...);
    return true;
}

template <class Formula, class... Inputs>
bool BlendInPlace(Formula formula, REALobject result, const Rect& rect, Inputs... inputs) {
    if (!result || (!inputs || ...) || !IsWellFormed(rect)) return false;
    PictureBits resultBits;
    return LockInPlace(resultBits, result) &&
           WithInputs([&](const auto&... bits) { return BlendRect(formula, rect, resultBits, bits...); },
                      inputs...);
}

template <class Formula, class... Inputs>
REALobject BlendIntoNewPicture(Formula formula, Inputs... inputs) {
    if ((!inputs || ...)) return nullptr;
    const auto blend = [&](const PictureBits& source, const auto&... others) -> REALobject {
        PictureBits result;
        const bool blended =
            (HaveSameSize(source, others) && ...) && NewLockedPicture(result, source.Width, source.Height) &&
            BlendRect(formula, {0, 0, source.Width, source.Height}, result, source, others...);
        return blended ? FinishLockedPicture(result).release() : nullptr;
    };
    return WithInputs(blend, inputs...);
}
