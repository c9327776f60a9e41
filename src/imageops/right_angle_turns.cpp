#include "imageops/right_angle_turns.h"

#include "imageops/frame.h"
#include "imageops/reverse.h"
#include "imageops/transpose.h"
#include "picture/rows.h"

namespace {

constexpr int tileWidth = 64;
constexpr int tileHeight = 128;

// Goes tile by tile, so that what is read and written stays in the cache. Each band of source rows sweeps the
// destination from top to bottom, which is the direction in which a mapped window moves least often.
template <PixelKind Kind>
bool TurnQuarter(PictureKZV& source, PictureKZV& dest, bool clockwise) {
    const Rows from(source, WorkLayout(source, Kind));
    const Rows to(dest, WorkLayout(source, Kind));
    Strip<tileWidth> spare[tileHeight];
    Strip<tileHeight> turned[LaneCount];

    const auto turnTile = [&](int top, int height, int destTop, int width) {
        const int left = clockwise ? destTop : source.Width - destTop - width;
        const int destLeft = clockwise ? source.Height - top - height : top;
        const Byte* rows[tileHeight];
        for (int i = 0; i < height; ++i) {
            const Byte* row = from.Read(left, top + i, width, spare[i].bytes);
            if (!row) return false;
            rows[clockwise ? height - 1 - i : i] = row;
        }
        return ForEachPiece(0, width, LaneCount, [&](int done, int count) {
            const int column = clockwise ? done : width - done - count;
            TransposeColumns<ChannelCount(Kind)>(turned->bytes, sizeof *turned, rows, height, column, count);
            return ForEachRow(0, count, NoYield, [&](int i) {
                return to.WriteFrom(turned[clockwise ? i : count - 1 - i].bytes, destLeft, destTop + done + i,
                                    height);
            });
        });
    };

    return ForEachPiece(0, source.Height, tileHeight, [&](int top, int height) {
        return ForEachPiece(0, source.Width, tileWidth,
                            [&](int destTop, int width) { return turnTile(top, height, destTop, width); });
    });
}

template <PixelKind Kind>
bool Rotate90(PictureKZV& source, PictureKZV& dest) {
    return TurnQuarter<Kind>(source, dest, false);
}

template <PixelKind Kind>
bool Rotate270(PictureKZV& source, PictureKZV& dest) {
    return TurnQuarter<Kind>(source, dest, true);
}

template <PixelKind Kind>
bool Rotate180(PictureKZV& source, PictureKZV& dest) {
    const Rows from(source, WorkLayout(source, Kind));
    const Rows to(dest, WorkLayout(source, Kind));
    Strip<> spare;
    return ForEachStrip(AreaOf(source), NoYield, [&](int x, int y, int count) {
        const Byte* in = from.Read(source.Width - x - count, source.Height - 1 - y, count, spare.bytes);
        return in &&
               to.Write(x, y, count, [&](Byte* out) { ReversePixels<ChannelCount(Kind)>(out, in, count); });
    });
}

}  // namespace

REALobject Rotate90(REALobject self, REALobject dest) {
    return IntoDestination(self, dest,
                           []<PixelKind Kind>(auto&... pictures) { return Rotate90<Kind>(pictures...); },
                           {.turnsQuarter = true});
}

REALobject Rotate180(REALobject self, REALobject dest) {
    return IntoDestination(self, dest,
                           []<PixelKind Kind>(auto&... pictures) { return Rotate180<Kind>(pictures...); });
}

REALobject Rotate270(REALobject self, REALobject dest) {
    return IntoDestination(self, dest,
                           []<PixelKind Kind>(auto&... pictures) { return Rotate270<Kind>(pictures...); },
                           {.turnsQuarter = true});
}
