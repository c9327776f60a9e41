#include "imageops/box_blur.h"

#include <cstdint>

#include "imageops/arithmetic.h"
#include "imageops/frame.h"
#include "imageops/scratch_row.h"
#include "picture/cpu.h"
#include "picture/rows.h"

namespace {

// Unsigned, so that a source that changes under our hands gives wrong pixels and nothing worse.
using Sum = std::uint32_t;

constexpr int largestRadius = (INT32_MAX / 255 - 1) / 2;

bool IsRadius(double radius) { return radius > -1 && radius < largestRadius + 1; }

void AddRun(Sum* __restrict sums, const Byte* bytes, int count, Sum times) {
    for (int i = 0; i < count; ++i) sums[i] += bytes[i] * times;
}

void SlideRun(Sum* __restrict sums, const Byte* entering, const Byte* leaving, int count) {
    for (int i = 0; i < count; ++i) sums[i] += entering[i] - leaving[i];
}

// Adding a half keeps the quotient 0.5 / window away from any whole number, which outweighs the rounding.
template <class Real>
void DivideRun(Byte* __restrict out, const Sum* sums, int count, int window) {
    const Real reciprocal = 1 / static_cast<Real>(window);
    for (int i = 0; i < count; ++i) {
        out[i] = static_cast<Byte>(
            static_cast<int>((static_cast<Real>(static_cast<int>(sums[i])) + Real{0.5}) * reciprocal));
    }
}

void Divide(Byte* out, const Sum* sums, int count, int window) {
    constexpr int widestForFloat = 4095;
    if (window <= widestForFloat) return Vectorised<DivideRun<float>>(out, sums, count, window);
    Vectorised<DivideRun<double>>(out, sums, count, window);
}

// Calls `add(position, times)` for the window around position 0, in which the edges count for all beyond
// them.
template <class Add>
bool ForEachInFirstWindow(int radius, int size, Add add) {
    const int last = std::min(radius, size - 1);
    for (int position = 0; position <= last; ++position) {
        const int times = 1 + (position == 0 ? radius : 0) + (position == last ? radius - last : 0);
        if (!add(position, static_cast<Sum>(times))) return false;
    }
    return true;
}

// The window sums of `count` pixels along a row. `running` is the first one's, and is left at the next one's.
template <int Channels>
void SumAlongRow(Sum* __restrict sums, Sum* running, const Byte* entering, const Byte* leaving, int count) {
    Sum steps[(StripWidth + 1) * MaxChannels];
    for (int i = 0; i < count * Channels; ++i) steps[i] = entering[i] - leaving[i];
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
template <int Channels>
bool BlurAlongRow(const Rows& to, int y, const ScratchRow<Channels>& row, int width, int radius, int reach) {
    Sum running[MaxChannels] = {};
    ForEachInFirstWindow(radius, width, [&](int x, Sum times) {
        AddRun(running, row.At(x), Channels, times);
        return true;
    });

    Sum sums[(StripWidth + 1) * MaxChannels];
    return to.WriteStrips(y, width, [&](Byte* out, int x, int count) {
        Vectorised<SumAlongRow<Channels>>(sums, running, row.At(x + reach + 1), row.At(x - reach), count);
        Divide(out, sums, count * Channels, 2 * radius + 1);
    });
}

template <PixelKind Kind>
bool BoxBlurFilter(PictureKZV& source, PictureKZV& dest, int radius) {
    constexpr int channels = ChannelCount(Kind);
    const int width = source.Width;
    const int reach = std::min(radius, width);
    const Rows from(source, WorkLayout(source, Kind));
    const Rows to(dest, WorkLayout(source, Kind));
    const HeapBlock<Sum> columnSums = AllocateZeroed<Sum>(Int64{width} * channels);
    const ScratchRow<channels> halfDone(width, reach + 1), spare(width);
    if (!columnSums || !halfDone || !spare) return false;

    const auto addRow = [&](int y, Sum times) {
        const Byte* row = from.Read(0, y, width, spare.At(0));
        if (row) Vectorised<AddRun>(columnSums.get(), row, width * channels, times);
        return row != nullptr;
    };
    const auto slideDownTo = [&](Int64 y) {
        const Byte* leaving = from.Read(0, ClampToEdge(y - radius - 1, source.Height), width, spare.At(0));
        const Byte* entering = from.Read(0, ClampToEdge(y + radius, source.Height), width, halfDone.At(0));
        if (leaving && entering) Vectorised<SlideRun>(columnSums.get(), entering, leaving, width * channels);
        return leaving && entering;
    };

    return ForEachRow(0, source.Height, NoYield, [&](int y) {
        if (!(y == 0 ? ForEachInFirstWindow(radius, source.Height, addRow) : slideDownTo(y))) return false;
        Divide(halfDone.At(0), columnSums.get(), width * channels, 2 * radius + 1);
        halfDone.RepeatEdgesIntoMargins();
        return BlurAlongRow(to, y, halfDone, width, radius, reach);
    });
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
