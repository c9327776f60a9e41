#include "imageops/unsharp.h"

#include <cmath>
#include <cstdlib>

#include "imageops/arithmetic.h"
#include "imageops/wide_table.h"
#include "picture/cpu.h"
#include "picture/rows.h"

namespace {

// A factor of 256 already drives the least difference out of range, so limiting it changes no byte.
constexpr double largestFactor = 256;

// Short pieces let memory deliver the next one while this one is being looked up.
constexpr int widestPiece = 128;
static_assert(widestPiece <= StripWidth);

void FillTable(Byte* entries, double factor, int threshold) {
    for (int pair = 0; pair <= UINT16_MAX; ++pair) {
        const int own = pair >> 8, original = pair & 0xFF;
        const Byte sharpened = ClampToByte(static_cast<int>((own - original) * factor + original));
        entries[pair] = std::abs(own - original) < threshold ? static_cast<Byte>(own) : sharpened;
    }
}

void PairRun(WideTable::Index* __restrict pairs, const Byte* own, const Byte* original, int count) {
    for (int i = 0; i < count; ++i) pairs[i] = static_cast<WideTable::Index>(own[i] << 8 | original[i]);
}

// An original that lies a little to the left within the same rows must be read as it has just been changed.
int PieceWidth(const PictureKZV& picture, const PictureKZV& original) {
    const int lead = FirstColumn(picture) - FirstColumn(original);
    const bool sameRows = ShareStorage(picture, original) && picture.RowOffset == original.RowOffset;
    return sameRows && lead > 0 ? std::min(lead, widestPiece) : widestPiece;
}

template <PixelKind Kind>
bool UnsharpFilter(PictureKZV& picture, PictureKZV& original, double amount, int threshold) {
    WideTable table;
    Vectorised<FillTable>(table.entries, std::clamp(amount * 4 + 1, -largestFactor, largestFactor),
                          threshold);

    const Layout layout = WorkLayout(picture, Kind);
    const Rows rows(picture, layout);
    const Rows originalRows(original, layout);
    Strip<widestPiece> spare;
    WideTable::Index pairs[widestPiece * ChannelCount(Kind)];
    const int pieceWidth = PieceWidth(picture, original);
    return ForEachStrip(AreaOf(picture), pieceWidth, NoYield, [&](int x, int y, int count) {
        const Byte* originals = originalRows.Read(x, y, count, spare.bytes);
        return originals && rows.Update(x, y, count, [&](Byte* pixels) {
            Vectorised<PairRun>(pairs, pixels, originals, count * ChannelCount(Kind));
            table.LookUp(pixels, pairs, count * ChannelCount(Kind));
        });
    });
}

}  // namespace

bool UnsharpFilter(REALobject self, REALobject original, double amount, int threshold) {
    if (!original || !std::isfinite(amount)) return false;
    PictureKZV& picture = DataOf(self);
    PictureKZV& other = DataOf(original);
    if (!picture.Valid || !other.Valid || picture.ImageFormat != other.ImageFormat) return false;
    if (picture.Width != other.Width || picture.Height != other.Height) return false;
    if (!ReadyForPixels(picture) || !ReadyForPixels(other)) return false;

    const auto kind = KindOf(picture);
    return !kind || WithKind(*kind, [&]<PixelKind Kind>() {
        return UnsharpFilter<Kind>(picture, other, amount, threshold);
    });
}
