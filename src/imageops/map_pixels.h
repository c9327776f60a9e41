#pragma once

#include "picture/rows.h"

// For an operation in which a pixel depends on no other: runs `run(out, in, x, y, count)` over the strips of
// the area, with both sides in `layout`. The destination may be the source.
template <class Run>
bool MapPixels(PictureKZV& source, PictureKZV& dest, const Layout& layout, const Rect& area, Run run) {
    const Rows from(source, layout);
    const Rows to(dest, layout);
    Strip<> spare;
    return ForEachStrip(area, NoYield, [&](int x, int y, int count) {
        const Byte* in = from.Read(x, y, count, spare.bytes);
        return in && to.Write(x, y, count, [&](Byte* out) { run(out, in, x, y, count); });
    });
}
