// Shifting rows or columns by fractional amounts, which is what a shear is made of. Each pixel passes a share
// of its value on to the next one; everything outside the source counts as the fill.
#pragma once

#include <array>
#include <cmath>
#include <cstring>
#include <span>

#include "picture/cpu.h"
#include "picture/pattern.h"
#include "picture/rows.h"

// Packed, in the layout in which the rows are presented.
using Fill = std::array<Byte, MaxChannels>;

// One side of a shear. A factory's picture may be larger than the size that is used of it.
struct Sheet {
    Rows rows;
    Size size;
};

struct Shift {
    Shift() = default;
    explicit Shift(double amount)
        : whole(static_cast<Int64>(std::floor(amount))), share(amount - std::floor(amount)) {}

    Int64 whole = 0;
    double share = 0;
};

inline int ShareOf(int value, double share) { return static_cast<int>(value * share); }

// The pixel just beyond the source is rounded in a way of its own.
template <int Channels>
void MakeTrailingPixel(Byte* out, const Byte* last, const Fill& fill, double share) {
    for (int i = 0; i < Channels; ++i) {
        out[i] = static_cast<Byte>(fill[i] - fill[i] * share + ShareOf(last[i], share));
    }
}

template <int Channels>
void FillPixels(Byte* out, const Fill& fill, int count) {
    if (count == 0) return;
    std::memcpy(out, fill.data(), Channels);
    RepeatPattern(out, Channels, count * Channels);
}

// `in` begins with the pixel before the first one to be made.
template <int Channels>
void SkewRowRun(Byte* __restrict out, const Byte* in, int count, double share) {
    Byte shares[(StripWidth + 1) * Channels];
    for (int i = 0; i < (count + 1) * Channels; ++i) shares[i] = static_cast<Byte>(ShareOf(in[i], share));
    for (int i = 0; i < count * Channels; ++i) {
        out[i] = static_cast<Byte>(in[i + Channels] - shares[i + Channels] + shares[i]);
    }
}

template <PixelKind Kind>
bool SkewRow(const Sheet& from, const Sheet& to, int y, Shift shift, const Fill& fill) {
    constexpr int channels = ChannelCount(Kind);
    Strip<StripWidth + 1> in;
    return ForEachPiece(0, to.size.width, StripWidth, [&](int x, int count) {
        // The strip holds source columns from `first` on, of which those from `begin` up to `end` exist.
        const Int64 first = x - shift.whole - 1;
        const Int64 trailing = from.size.width - first;
        const auto begin = static_cast<int>(std::clamp<Int64>(-first, 0, count + 1));
        const auto end = static_cast<int>(std::clamp<Int64>(trailing, 0, count + 1));
        FillPixels<channels>(in.bytes, fill, begin);
        FillPixels<channels>(in.bytes + end * channels, fill, count + 1 - end);
        if (begin < end && !from.rows.ReadInto(in.bytes + begin * channels, static_cast<int>(first + begin),
                                               y, end - begin)) {
            return false;
        }
        return to.rows.Write(x, y, count, [&](Byte* out) {
            Vectorised<SkewRowRun<channels>>(out, in.bytes, count, shift.share);
            const int last = (end - 1) * channels;
            if (trailing >= 1 && trailing <= count) {
                MakeTrailingPixel<channels>(out + last, in.bytes + last, fill, shift.share);
            }
        });
    });
}

// Columns are skewed in bands, row by row. A shear of at most 45 degrees shifts neighbouring columns by at
// most 0.71 against each other, so one row of a band needs no more source rows than the ring holds.
inline constexpr int BandWidth = 88;
inline constexpr int RingHeight = 64;
static_assert((BandWidth - 1) * 0.71 + 2 <= RingHeight);

// `carried` holds what the pixels above have passed on, and takes what these pass on.
inline void SkewColumnRun(Byte* __restrict out, Byte* __restrict carried, const Byte* in,
                          const double* shares, int count) {
    for (int i = 0; i < count; ++i) {
        const int share = ShareOf(in[i], shares[i]);
        out[i] = static_cast<Byte>(in[i] - share + carried[i]);
        carried[i] = static_cast<Byte>(share);
    }
}

// Skews the band of columns that begins at `left`, each by its own shift. For each destination row one more
// source row enters a ring, from which every column picks the pixel that its shift brings to that row.
template <PixelKind Kind>
bool SkewColumn(const Sheet& from, const Sheet& to, int left, std::span<const Shift> shifts,
                const Fill& fill) {
    constexpr int channels = ChannelCount(Kind);
    constexpr int rowsAhead = 4;
    const auto count = static_cast<int>(shifts.size());
    const Int64 least = std::min(shifts.front().whole, shifts.back().whole);
    const Int64 most = std::max(shifts.front().whole, shifts.back().whole);

    unsigned lag[BandWidth];  // by how many rows a column is behind the newest in the ring
    double shares[BandWidth * channels];
    for (int i = 0; i < count; ++i) {
        lag[i] = static_cast<unsigned>(shifts[i].whole - least);
        std::fill_n(shares + i * channels, channels, shifts[i].share);
    }

    Strip<BandWidth> ring[RingHeight] = {}, picked, carried{}, out;
    const auto inRing = [&](unsigned row, int column) {
        return ring[row % RingHeight].bytes + column * channels;
    };

    // The steps before row 0 only fill the ring and find what the pixels above the picture pass on.
    for (Int64 y = least - most - 1; y < to.size.height; ++y) {
        const Int64 newest = y - least;
        const auto slot = static_cast<unsigned>(newest);
        from.rows.Prefetch(left, newest + rowsAhead, count);
        to.rows.Prefetch(left, y + rowsAhead, count);
        if (newest < 0 || newest >= from.size.height) {
            FillPixels<channels>(inRing(slot, 0), fill, count);
        } else if (!from.rows.ReadInto(inRing(slot, 0), left, static_cast<int>(newest), count)) {
            return false;
        }

        for (int i = 0; i < count; ++i) {
            std::memcpy(picked.bytes + i * channels, inRing(slot - lag[i], i), channels);
        }
        Vectorised<SkewColumnRun>(out.bytes, carried.bytes, picked.bytes, shares, count * channels);

        const Int64 beyond = newest - from.size.height;
        for (int i = 0; beyond >= 0 && beyond <= most - least && i < count; ++i) {
            if (lag[i] != beyond) continue;
            MakeTrailingPixel<channels>(out.bytes + i * channels, inRing(slot - lag[i] - 1, i), fill,
                                        shifts[i].share);
        }
        if (y >= 0 && !to.rows.WriteFrom(out.bytes, left, static_cast<int>(y), count)) return false;
    }
    return true;
}
