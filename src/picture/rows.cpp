#include "picture/rows.h"

Rows::Rows(PictureKZV& picture, const Layout& layout)
    : picture_(picture),
      firstColumn_(FirstColumn(picture)),
      isDirect_(layout.IsPacked() && layout == LayoutOf(picture)),
      load_(RowConverter(LayoutOf(picture), layout).ClearingOtherBytes()),
      store_(layout, LayoutOf(picture)) {}

void Rows::Prefetch(int x, Int64 y, int count) const {
    constexpr int cacheLine = 64;
    if (picture_.IsMapping || y < 0 || y >= picture_.Height) return;
    const Byte* pixels = Stored(x, static_cast<int>(y));
    for (int i = 0; pixels && i < count * picture_.PixelSize; i += cacheLine) __builtin_prefetch(pixels + i);
}

const Byte* Rows::Read(int x, int y, int count, Byte* spare) const {
    if (isDirect_ && !picture_.IsMapping) return Stored(x, y);
    return ReadInto(spare, x, y, count) ? spare : nullptr;
}

bool Rows::ReadInto(Byte* out, int x, int y, int count) const {
    const Byte* stored = Stored(x, y);
    if (stored) load_(out, stored, count);
    return stored != nullptr;
}

bool Rows::WriteFrom(const Byte* in, int x, int y, int count) const {
    Byte* stored = Stored(x, y);
    if (stored) store_(stored, in, count);
    return stored != nullptr;
}
