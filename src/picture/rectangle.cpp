#include "picture/rectangle.h"

#include <algorithm>

#include "host/types.h"

namespace {

// The positions from `first` up to, but without, `end` on one axis.
struct Span {
    Int64 first, end;
};

Span Normalised(int origin, int length) {
    const Int64 other = Int64{origin} + length;
    return {std::min<Int64>(origin, other), std::max<Int64>(origin, other)};
}

bool Clip(Span span, Span bounds, int& origin, int& length) {
    const Int64 first = std::max(span.first, bounds.first);
    const Int64 end = std::min(span.end, bounds.end);
    origin = static_cast<int>(std::min<Int64>(first, INT32_MAX));
    length = static_cast<int>(std::max<Int64>(end - first, 0));
    return length > 0;
}

bool ClipPaired(int& origin, int& length, int& sourceOrigin, int limit, int sourceLimit) {
    const Span span = Normalised(origin, length);
    const Int64 sourceEdge = span.first - sourceOrigin;  // where the source begins, seen from the destination
    const Span both{std::max<Int64>(sourceEdge, 0), std::min<Int64>(sourceEdge + sourceLimit, limit)};
    if (!Clip(span, both, origin, length)) return false;
    sourceOrigin = static_cast<int>(origin - sourceEdge);
    return true;
}

}  // namespace

bool ClipRectToPicture(Size picture, Rect& rect) {
    const bool hasColumns = Clip(Normalised(rect.x, rect.width), {0, picture.width}, rect.x, rect.width);
    const bool hasRows = Clip(Normalised(rect.y, rect.height), {0, picture.height}, rect.y, rect.height);
    return hasColumns && hasRows;
}

bool ClipTwoSidedRect(TwoSidedRect& rect, Size destination, Size source) {
    return ClipPaired(rect.x, rect.width, rect.sourceX, destination.width, source.width) &&
           ClipPaired(rect.y, rect.height, rect.sourceY, destination.height, source.height);
}
