#include "imageops/box_blur.h"

#include <cstdint>

#include "imageops/arithmetic.h"
#include "imageops/divisor.h"
#include "imageops/frame.h"
#include "imageops/scratch_row.h"
#include "picture/cpu.h"
#include "picture/rows.h"

namespace {

constexpr int largestRadius = (INT32_MAX / 255 - 1) / 2;

bool IsRadius(double radius) { return radius > -1 && radius < largestRadius + 1; }

// A Sum is std::uint16_t where that is enough, and std::uint32_t otherwise. Being unsigned, it makes wrong
// pixels and nothing worse of a source that changes under our hands.
template <class Sum>
void AddRun(Sum* __restrict sums, const Byte* bytes, int count, int times) {
    for (int i = 0; i < count; ++i) sums[i] += static_cast<Sum>(bytes[i] * times);
}

template <class Sum>
void SlideRun(Sum* __restrict sums, const Byte* entering, const Byte* leaving, int count) {
    for (int i = 0; i < count; ++i) sums[i] += static_cast<Sum>(entering[i] - leaving[i]);
}

template <class Sum>
void DivideRun(Byte* __restrict out, const Sum* sums, int count, Divisor<Sum> window) {
    for (int i = 0; i < count; ++i) out[i] = window.Divide(sums[i]);
}

// Calls `add(position, times)` for the window around position 0. An edge counts for all beyond it.
template <class Add>
bool ForEachInFirstWindow(int radius, int size, Add add) {
    const int last = std::min(radius, size - 1);
    for (int position = 0; position <= last; ++position) {
        const int times = 1 + (position == 0 ? radius : 0) + (position == last ? radius - last : 0);
        if (!add(position, times)) return false;
    }
    return true;
}

// The window sums of `count` pixels along a row. `running` is the first one's, and is left at the next one's.
template <int Channels, class Sum>
void SumAlongRow(Sum* __restrict sums, Sum* running, const Byte* entering, const Byte* leaving, int count) {
    Sum steps[(StripWidth + 1) * MaxChannels];
    for (int i = 0; i < count * Channels; ++i) steps[i] = static_cast<Sum>(entering[i] - leaving[i]);
    std::fill_n(steps + count * Channels, MaxChannels, 0);

    // Always four lanes. Those beyond the pixel's own hold rubbish, which the next pixel overwrites.
    using Lanes [[gnu::vector_size(MaxChannels * sizeof(Sum))]] = Sum;
    Lanes sum, step;
    std::memcpy(&sum, running, sizeof sum);
    for (int i = 0; i < count * Channels; i += Channels, sum += step) {
        std::memcpy(sums + i, &sum, sizeof sum);
        std::memcpy(&step, steps + i, sizeof step);
    }
    std::memcpy(running, &sum, sizeof sum);
}

// `reach` is the radius, or the width if that is less: further out there is only more of the same edge.
template <class Sum, int Channels>
bool BlurAlongRow(const Rows& to, int y, const ScratchRow<Channels>& row, int width, int radius, int reach,
                  Divisor<Sum> window) {
    Sum running[MaxChannels] = {};
    ForEachInFirstWindow(radius, width, [&](int x, int times) {
        AddRun(running, row.At(x), Channels, times);
        return true;
    });

    Sum sums[(StripWidth + 1) * MaxChannels];
    return to.WriteStrips(y, width, [&](Byte* out, int x, int count) {
        Vectorised<SumAlongRow<Channels, Sum>>(sums, running, row.At(x + reach + 1), row.At(x - reach),
                                               count);
        Vectorised<DivideRun<Sum>>(out, sums, count * Channels, window);
    });
}

template <PixelKind Kind, class Sum>
bool BlurWithSums(PictureKZV& source, PictureKZV& dest, int radius) {
    constexpr int channels = ChannelCount(Kind);
    const int width = source.Width;
    const int reach = std::min(radius, width);
    const Divisor<Sum> window(2 * radius + 1);
    const Rows from(source, WorkLayout(source, Kind));
    const Rows to(dest, WorkLayout(source, Kind));
    const HeapBlock<Sum> columnSums = AllocateZeroed<Sum>(Int64{width} * channels);
    const ScratchRow<channels> halfDone(width, reach + 1), spare(width);
    if (!columnSums || !halfDone || !spare) return false;

    const auto addRow = [&](int y, int times) {
        const Byte* row = from.Read(0, y, width, spare.At(0));
        if (row) Vectorised<AddRun<Sum>>(columnSums.get(), row, width * channels, times);
        return row != nullptr;
    };
    const auto slideDownTo = [&](Int64 y) {
        const Byte* leaving = from.Read(0, ClampToEdge(y - radius - 1, source.Height), width, spare.At(0));
        const Byte* entering = from.Read(0, ClampToEdge(y + radius, source.Height), width, halfDone.At(0));
        if (leaving && entering) {
            Vectorised<SlideRun<Sum>>(columnSums.get(), entering, leaving, width * channels);
        }
        return leaving && entering;
    };

    return ForEachRow(0, source.Height, NoYield, [&](int y) {
        if (!(y == 0 ? ForEachInFirstWindow(radius, source.Height, addRow) : slideDownTo(y))) return false;
        Vectorised<DivideRun<Sum>>(halfDone.At(0), columnSums.get(), width * channels, window);
        halfDone.RepeatEdgesIntoMargins();
        return BlurAlongRow(to, y, halfDone, width, radius, reach, window);
    });
}

template <PixelKind Kind>
bool BoxBlurFilter(PictureKZV& source, PictureKZV& dest, int radius) {
    return (2 * radius + 1) * 255 < UINT16_MAX ? BlurWithSums<Kind, std::uint16_t>(source, dest, radius)
                                               : BlurWithSums<Kind, std::uint32_t>(source, dest, radius);
}

}  // namespace

REALobject BoxBlurFilter(REALobject self, REALobject dest, double radius) {
    if (!IsRadius(radius)) return nullptr;
    return IntoDestination(self, dest, [&]<PixelKind Kind>(auto&... pictures) {
        return BoxBlurFilter<Kind>(pictures..., static_cast<int>(radius));
    });
}

REALobject RepeatedBoxBlurFilter(REALobject self, REALobject dest, double radius, int iterations) {
    if (!IsRadius(radius)) return nullptr;
    Reference current = Retain(self);
    for (int pass = 0; pass < iterations && current; ++pass) {
        current.reset(BoxBlurFilter(current.get(), pass == 0 ? dest : nullptr, radius));
    }
    return current.release();
}
