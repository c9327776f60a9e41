#pragma once

#include <cstring>

#include "host/heap_block.h"
#include "picture/pattern.h"

// A whole row of packed pixels on the heap, with room for `margin` more beyond each end.
template <int Channels>
class ScratchRow {
public:
    ScratchRow(int width, int margin = 0)
        : block_(AllocateZeroed<Byte>((width + 2 * Int64{margin}) * Channels)),
          width_(width),
          margin_(margin) {}

    // False when the memory could not be had. If it could, no byte count within the row overflows an int.
    explicit operator bool() const { return block_ != nullptr; }

    Byte* At(int x) const { return block_.get() + (margin_ + x) * Channels; }

    void RepeatEdgesIntoMargins() const {
        std::memmove(At(-margin_), At(0), Channels);
        RepeatPattern(At(-margin_), Channels, margin_ * Channels);
        RepeatPattern(At(width_ - 1), Channels, (margin_ + 1) * Channels);
    }

private:
    HeapBlock<Byte> block_;
    int width_;
    int margin_;
};
