// Mapping each channel through a table of its own, which several filters come down to.
#pragma once

#include <array>

#include "picture/picture.h"

using ToneTable = std::array<Byte, 256>;

template <class Curve>
ToneTable TableOf(Curve curve) {
    ToneTable table;
    for (int value = 0; value < 256; ++value) table[value] = static_cast<Byte>(curve(value));
    return table;
}

// A value for each channel that a picture may have. A gray picture uses the one for green.
template <class Value>
struct PerChannel {
    // Channels are numbered as in a Layout.
    const Value& Of(PixelKind kind, int channel) const {
        if (!IsColour(kind)) return channel == 0 ? green : alpha;
        return channel == 0 ? red : channel == 1 ? green : channel == 2 ? blue : alpha;
    }

    Value red, green, blue, alpha;
};

// In the order of a Layout's channels.
using ToneTables = std::array<ToneTable, MaxChannels>;

// The tables that `makeTable` makes of the values for a kind's channels.
template <class Value, class MakeTable>
ToneTables TablesFor(PixelKind kind, const PerChannel<Value>& values, MakeTable makeTable) {
    ToneTables tables{};
    for (int channel = 0; channel < ChannelCount(kind); ++channel) {
        tables[channel] = makeTable(values.Of(kind, channel));
    }
    return tables;
}

// The destination may be the source. False when a row cannot be had.
bool ApplyToneTables(PictureKZV& source, PictureKZV& dest, PixelKind kind, const Rect& area,
                     const ToneTables& tables);
