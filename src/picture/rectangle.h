// How a caller's rectangle becomes one that lies inside the pictures. No sum here can wrap around.
#pragma once

struct Rect {
    int x, y, width, height;
};

// A rectangle of the destination, and the source pixel that is paired with its first pixel.
struct TwoSidedRect : Rect {
    int sourceX, sourceY;
};

struct Size {
    int width, height;
};

// A negative width or height reaches left or up from the origin. False when nothing is left; the size is
// never negative afterwards.
bool ClipRectToPicture(Size picture, Rect& rect);

// The same for two pictures. Every destination pixel that is left keeps its source pixel.
bool ClipTwoSidedRect(TwoSidedRect& rect, Size destination, Size source);
