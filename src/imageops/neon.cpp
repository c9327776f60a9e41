#include "imageops/neon.h"

#include <cmath>
#include <utility>

#include "imageops/frame.h"
#include "imageops/scratch_row.h"
#include "picture/cpu.h"
#include "picture/rows.h"

namespace {

// Twice the length of the gradient. A float will do: below 2^24, its square root never rounds up to a whole
// number.
void NeonRun(Byte* __restrict out, const Byte* pixel, const Byte* right, const Byte* below, int count) {
    for (int i = 0; i < count; ++i) {
        const int across = pixel[i] - right[i];
        const int down = pixel[i] - below[i];
        const int square = std::min(4 * (across * across + down * down), 255 * 255);
        out[i] = static_cast<Byte>(std::sqrt(static_cast<float>(square)));
    }
}

// The last pixel's right neighbour is whatever the stored row holds there, or 0 where that row ends.
template <PixelKind Kind>
bool ReadWithNeighbour(PictureKZV& source, const Rows& rows, int y,
                       const ScratchRow<ChannelCount(Kind)>& row) {
    if (!rows.ReadInto(row.At(0), 0, y, source.Width)) return false;
    const Byte* stored = RowAt(source, y);
    const Layout layout = LayoutOf(source);
    const Layout packed = layout.Packed();
    const Int64 beyond = Int64{FirstColumn(source) + source.Width} * source.PixelSize;
    for (int channel = 0; channel < ChannelCount(Kind); ++channel) {
        const Int64 byte = beyond + layout.offsets[channel];
        row.At(source.Width)[packed.offsets[channel]] = byte < source.RowSize ? stored[byte] : 0;
    }
    return true;
}

template <PixelKind Kind>
bool NeonFilter(PictureKZV& source, PictureKZV& dest) {
    constexpr int channels = ChannelCount(Kind);
    const Rows from(source, WorkLayout(source, Kind));
    const Rows to(dest, WorkLayout(source, Kind));
    ScratchRow<channels> current(source.Width, 1), below(source.Width, 1);
    if (!current || !below || !ReadWithNeighbour<Kind>(source, from, 0, below)) return false;

    return ForEachRow(0, source.Height, NoYield, [&](int y) {
        std::swap(current, below);
        if (y == source.Height - 1) {
            std::fill(below.At(0), below.At(source.Width), 0);
        } else if (!ReadWithNeighbour<Kind>(source, from, y + 1, below)) {
            return false;
        }
        return to.WriteStrips(y, source.Width, [&](Byte* out, int x, int count) {
            Vectorised<NeonRun>(out, current.At(x), current.At(x + 1), below.At(x), count * channels);
        });
    });
}

}  // namespace

REALobject NeonFilter(REALobject self, REALobject dest) {
    return IntoDestination(self, dest,
                           []<PixelKind Kind>(auto&... pictures) { return NeonFilter<Kind>(pictures...); });
}
