// The one way from an operation to a picture's pixels. Three rules are kept here so that no kernel has to:
//  - the address of a mapped row is good only until the picture's next row is fetched;
//  - a row may not be had, because no window can be mapped or the picture was closed during a yield;
//  - the host gets its turn between rows, when no address is held.
#pragma once

#include <algorithm>
#include <cstddef>

#include "picture/picture.h"
#include "picture/row_converter.h"

// The first byte of the stored row, or nil.
inline Byte* RowAt(PictureKZV& picture, int y) {
    return picture.RowAccessor ? picture.RowAccessor(picture, y) : nullptr;
}

// Runs `step(y)` for each row until one answers false. After each row the host may get a turn, by the
// YieldTicks of `yielder`.
template <class Step>
bool ForEachRow(int top, int count, PictureKZV* yielder, Step step) {
    for (int i = 0; i < count; ++i) {
        if (!step(top + i)) return false;
        if (yielder) CheckYield(*yielder);
    }
    return true;
}

inline constexpr PictureKZV* NoYield = nullptr;

// Rows are worked on in strips, so that an operation's buffers fit the stack and the first-level cache.
inline constexpr int StripWidth = 1024;

template <int Pixels = StripWidth>
struct alignas(32) Strip {
    Byte bytes[Pixels * MaxChannels];
};

// Runs `step(first, count)` over a range in pieces of at most `most`, until one answers false.
template <class Step>
bool ForEachPiece(int first, int count, int most, Step step) {
    for (int piece = 0; count > 0; first += piece, count -= piece) {
        piece = std::min(count, most);
        if (!step(first, piece)) return false;
    }
    return true;
}

// Runs `step(x, y, count)` over an area in reading order, in pieces of at most `most` pixels of a row.
template <class Step>
bool ForEachStrip(const Rect& area, int most, PictureKZV* yielder, Step step) {
    return ForEachRow(area.y, area.height, yielder, [&](int y) {
        return ForEachPiece(area.x, area.width, most, [&](int x, int count) { return step(x, y, count); });
    });
}

template <class Step>
bool ForEachStrip(const Rect& area, PictureKZV* yielder, Step step) {
    return ForEachStrip(area, StripWidth, yielder, step);
}

inline Rect AreaOf(const PictureKZV& picture) { return {0, 0, picture.Width, picture.Height}; }

// The layout in which a kernel works on a picture's channels of `kind`: packed, and in the picture's own
// order, so that most pictures need no conversion.
inline Layout WorkLayout(const PictureKZV& picture, PixelKind kind) {
    return LayoutOf(picture).As(kind).Packed();
}

// A picture's pixels, presented in a layout of the kernel's choice. Where they are stored that way, the
// kernel works on the storage itself. Every method answers nil or false when the row cannot be had.
class Rows {
public:
    Rows(PictureKZV& picture, const Layout& layout);

    // The pixel as it is stored, good until this picture's next row is fetched.
    Byte* Stored(int x, int y) const {
        Byte* row = RowAt(picture_, y);
        return row ? row + static_cast<std::size_t>(firstColumn_ + x) * picture_.PixelSize : nullptr;
    }

    // Tells the processor of pixels that will be wanted soon, for a walk that it cannot foresee.
    // Rows outside the picture are passed over, and so are mapped ones, whose window would have to move.
    void Prefetch(int x, Int64 y, int count) const;

    // The pixels from (x, y) on, in the storage or in `spare`. They stay put while other rows are fetched.
    const Byte* Read(int x, int y, int count, Byte* spare) const;

    bool ReadInto(Byte* out, int x, int y, int count) const;
    bool WriteFrom(const Byte* in, int x, int y, int count) const;

    // Has `produce(out)` make up to a strip of pixels. It must not fetch a row.
    template <class Produce>
    bool Write(int x, int y, int count, Produce produce) const {
        return Access(x, y, count, false, produce);
    }

    // Has `produce(out, x, count)` make the first `width` pixels of a row, strip by strip.
    template <class Produce>
    bool WriteStrips(int y, int width, Produce produce) const {
        return ForEachPiece(0, width, StripWidth, [&](int x, int count) {
            return Write(x, y, count, [&](Byte* out) { produce(out, x, count); });
        });
    }

    // Has `change(pixels)` alter up to a strip of pixels. It must not fetch a row.
    template <class Change>
    bool Update(int x, int y, int count, Change change) const {
        return Access(x, y, count, true, change);
    }

private:
    template <class Run>
    bool Access(int x, int y, int count, bool readFirst, Run& run) const {
        Byte* stored = Stored(x, y);
        if (!stored) return false;
        Strip<> strip;
        if (!isDirect_ && readFirst) load_(strip.bytes, stored, count);
        run(isDirect_ ? stored : strip.bytes);
        if (!isDirect_) store_(stored, strip.bytes, count);
        return true;
    }

    PictureKZV& picture_;
    int firstColumn_;
    bool isDirect_;
    RowConverter load_;
    RowConverter store_;
};
