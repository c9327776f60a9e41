#pragma once

#include <algorithm>
#include <array>

#include "picture/pixel_kind.h"

// Where the channels of a kind lie within a pixel. Bytes that no channel names belong to someone else.
struct Layout {
    PixelKind kind;
    int pixelSize;
    std::array<int, MaxChannels> offsets;  // of red, green and blue, or of gray; then of alpha

    constexpr bool operator==(const Layout& other) const {
        return kind == other.kind && pixelSize == other.pixelSize &&
               std::equal(offsets.begin(), offsets.begin() + ChannelCount(kind), other.offsets.begin());
    }

    constexpr bool IsPacked() const { return pixelSize == ChannelCount(kind); }

    // The same pixels, seen as a kind whose channels they have.
    constexpr Layout As(PixelKind narrower) const { return {narrower, pixelSize, offsets}; }

    // The same channels in the same order, without other bytes between them.
    constexpr Layout Packed() const {
        Layout packed{kind, ChannelCount(kind), {}};
        for (int channel = 0; channel < ChannelCount(kind); ++channel) {
            for (int other = 0; other < ChannelCount(kind); ++other) {
                if (offsets[other] < offsets[channel]) ++packed.offsets[channel];
            }
        }
        return packed;
    }
};
