#include "imageops/right_angle_turns.h"

#include "imageops/frame.h"
#include "imageops/reverse.h"
#include "imageops/transpose.h"
#include "picture/file_mapping.h"
#include "picture/rows.h"

namespace {

constexpr int tileWidth = 64;
constexpr int tileHeight = 128;

// As much of the source as can be turned while both windows stay put; its columns are the destination's rows.
// Two small windows make so many such blocks that it costs less to let them move within each tile.
Size BlockFor(const PictureKZV& source, const PictureKZV& dest) {
    const Size block{RowsInReach(dest), RowsInReach(source)};
    const double movesPerTile = 1.0 * tileHeight / block.height + 1.0 * tileWidth / block.width;
    const double blocksPerTile = 1.0 * tileHeight / block.height * tileWidth / block.width;
    return blocksPerTile <= movesPerTile ? block : Size{tileWidth, tileHeight};
}

// Runs `step(piece)` over an area in reading order, in pieces of at most this size, until one answers false.
template <class Step>
bool ForEachTile(const Rect& area, Size most, Step step) {
    return ForEachPiece(area.y, area.height, most.height, [&](int y, int height) {
        return ForEachPiece(area.x, area.width, most.width, [&](int x, int width) {
            return step(Rect{x, y, width, height});
        });
    });
}

// Goes block by block for the windows' sake, and within a block tile by tile for the cache's. Both pictures
// are swept from top to bottom, which is the direction in which a window moves least often.
template <PixelKind Kind>
bool TurnQuarter(PictureKZV& source, PictureKZV& dest, bool clockwise) {
    const Rows from(source, WorkLayout(source, Kind));
    const Rows to(dest, WorkLayout(source, Kind));
    Strip<tileWidth> spare[tileHeight];
    Strip<tileHeight> turned[LaneCount];

    // A tile's x counts the destination's rows.
    const auto turnTile = [&](const Rect& tile) {
        const int top = tile.y, height = tile.height, destTop = tile.x, width = tile.width;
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

    // The picture with the larger window goes by once, in bands, and the other once for each band.
    const Size block = BlockFor(source, dest);
    const Size band =
        block.width > block.height ? Size{block.width, source.Height} : Size{source.Width, block.height};
    const auto turnBlock = [&](const Rect& area) {
        return ForEachTile(area, {tileWidth, tileHeight}, turnTile);
    };
    const auto turnBand = [&](const Rect& area) { return ForEachTile(area, block, turnBlock); };
    return ForEachTile(AreaOf(source), band, turnBand);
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
