// Veltra and Quorix work on 32-bit and 24-bit bitmaps as they are.
#pragma once

#include "picture/picture_bits.h"

inline bool LockPictureBits32(PictureBits& bits, REALobject picture) {
    return LockPictureBitsOfDepth(bits, picture, 32);
}

inline bool LockPictureBits24(PictureBits& bits, REALobject picture) {
    return LockPictureBitsOfDepth(bits, picture, 24);
}

inline bool LockInPlace(PictureBits& bits, REALobject picture) {
    return LockPictureBits32(bits, picture) || LockPictureBits24(bits, picture);
}

// Only an input may be converted: the caller would not see what was written to a copy.
inline bool LockInput(PictureBits& bits, REALobject picture) {
    return LockInPlace(bits, picture) || LockPictureBitsConverted(bits, picture);
}

// Locks the pictures as inputs, in order, and holds them for as long as `action(bits...)` runs.
// When one cannot be locked, the answer is nil or false.
template <class Action>
auto WithInputs(Action action) {
    return action();
}

template <class Action, class... Others>
auto WithInputs(Action action, REALobject picture, Others... others) {
    PictureBits bits;
    const auto withRest = [&](const auto&... rest) { return action(bits, rest...); };
    using Result = decltype(WithInputs(withRest, others...));
    return LockInput(bits, picture) ? WithInputs(withRest, others...) : Result{};
}

inline bool HaveSameSize(const PictureBits& one, const PictureBits& other) {
    return one.Width == other.Width && one.Height == other.Height;
}
