#pragma once

#include <array>

#include "picture/layout.h"

enum AlphaMode { KeepAlpha, InvertAlpha };

// Moves pixels from one layout to another by the channel mapping between their kinds. Destination bytes
// outside the mapping keep their values.
class RowConverter {
public:
    RowConverter(const Layout& from, const Layout& to, AlphaMode alpha = KeepAlpha);

    // The same conversion for a destination that is all ours: its bytes outside the mapping become 0.
    RowConverter ClearingOtherBytes() const;

    // If the runs overlap, the result is that of going from left to right, one whole pixel at a time.
    void operator()(Byte* out, const Byte* in, int count) const;

    // How one pixel is made, for each of its bytes. The arrays are laid out to be used as SIMD lanes.
    struct Recipe {
        static constexpr Byte Nothing = 0x80;

        int inSize = 0;
        int outSize = 0;
        std::array<Byte, 4> source{Nothing, Nothing, Nothing, Nothing};  // which input byte it takes
        std::array<Byte, 4> flip{};                                      // bits then inverted
        std::array<Byte, 4> keep{};                                      // 0xFF if it is not ours to write

        // From colour to gray, the gray value first takes the place of input byte `grayAt`.
        bool makesGray = false;
        int grayAt = 0;
        std::array<Byte, 4> weights{};
    };

private:
    Recipe recipe_;
    bool isPlainCopy_;
    int (*convertGroups_)(const Recipe&, Byte*, const Byte*, int);
    void (*convertPixels_)(Recipe, Byte*, const Byte*, int);
};
