// The host's own pictures, for the tests of Veltra, Quorix and the exchange with Lumari.
#pragma once

#include "tests/support/fixture.h"

// 16-bit pictures reach the plug-ins through conversion.
inline constexpr int InputDepths[] = {32, 24, 16};
inline constexpr int OutputDepths[] = {32, 24};

// All noise, fourth bytes and row padding included.
Ref NoisyHostPicture(int width, int height, int depth = 32);

// One pixel of this colour.
Ref Dot(int colour);

inline int ColourAt(const Ref& picture, int x = 0, int y = 0) { return picture.As<Picture>().ColourAt(x, y); }

// Channel 0 is blue, as in a bitmap.
inline int ChannelAt(const Ref& picture, int x, int y, int channel) {
    return ColourAt(picture, x, y) >> 8 * channel & 255;
}

inline int LevelAt(const Ref& picture, int x, int y) {
    return (ChannelAt(picture, x, y, 0) + ChannelAt(picture, x, y, 1) + ChannelAt(picture, x, y, 2)) / 3;
}

Bytes BytesOf(const Ref& picture);
Ref CopyOf(const Ref& picture);

// Sets a rectangle pixel by pixel in reading order, with 0 for a fourth byte. `value` is told the position
// within the rectangle.
void Paint(const Ref& picture, int left, int top, int width, int height,
           const std::function<int(int x, int y, int channel)>& value);

// The locks taken and ended during `call`, each as its picture's place in `pictures`, counted from 1.
// The end of a lock is negative.
Numbers LocksDuring(const std::vector<Ref>& pictures, const std::function<void()>& call);
