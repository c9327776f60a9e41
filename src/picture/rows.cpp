#include "picture/rows.h"

Rows::Rows(PictureKZV& picture, const Layout& layout)
    : picture_(picture),
      firstColumn_(FirstColumn(picture)),
      isDirect_(layout.IsPacked() && layout == LayoutOf(picture)),
      load_(RowConverter(LayoutOf(picture), layout).ClearingOtherBytes()),
      store_(layout, LayoutOf(picture)) {}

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
