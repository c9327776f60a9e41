#include "imageops/mirror.h"

#include "imageops/frame.h"
#include "imageops/reverse.h"
#include "imageops/scratch_row.h"
#include "picture/rows.h"

namespace {

// Exchanges strips from the two ends of the row, working towards the middle.
template <int Channels>
bool MirrorRow(const Rows& rows, int y, int width) {
    Strip<> leftAside, rightSpare;
    return ForEachPiece(0, width / 2, StripWidth, [&](int left, int count) {
        const int right = width - left - count;
        const Byte* rightPixels = rows.Read(right, y, count, rightSpare.bytes);
        return rightPixels && rows.ReadInto(leftAside.bytes, left, y, count) &&
               rows.Write(left, y, count,
                          [&](Byte* out) { ReversePixels<Channels>(out, rightPixels, count); }) &&
               rows.Write(right, y, count,
                          [&](Byte* out) { ReversePixels<Channels>(out, leftAside.bytes, count); });
    });
}

// Exchanges the upper rows with the lower ones; `write(y, pixels)` puts a row in its new place.
template <int Channels, class Write>
bool ExchangeRows(PictureKZV& picture, const Rows& rows, Write write) {
    const ScratchRow<Channels> upper(picture.Width), lower(picture.Width);
    return upper && lower && ForEachRow(0, picture.Height / 2, &picture, [&](int top) {
               const int bottom = picture.Height - 1 - top;
               return rows.ReadInto(upper.At(0), 0, top, picture.Width) &&
                      rows.ReadInto(lower.At(0), 0, bottom, picture.Width) && write(bottom, upper) &&
                      write(top, lower);
           });
}

template <PixelKind Kind>
void HMirror(PictureKZV& picture) {
    const Rows rows(picture, WorkLayout(picture, Kind));
    ForEachRow(0, picture.Height, &picture,
               [&](int y) { return MirrorRow<ChannelCount(Kind)>(rows, y, picture.Width); });
}

template <PixelKind Kind>
void VMirror(PictureKZV& picture) {
    const Rows rows(picture, WorkLayout(picture, Kind));
    ExchangeRows<ChannelCount(Kind)>(picture, rows, [&](int y, const auto& pixels) {
        return rows.WriteFrom(pixels.At(0), 0, y, picture.Width);
    });
}

template <PixelKind Kind>
void Rotate180InPlace(PictureKZV& picture) {
    constexpr int channels = ChannelCount(Kind);
    const int width = picture.Width;
    const Rows rows(picture, WorkLayout(picture, Kind));
    const bool exchanged = ExchangeRows<channels>(picture, rows, [&](int y, const auto& pixels) {
        return rows.WriteStrips(y, width, [&](Byte* out, int x, int count) {
            ReversePixels<channels>(out, pixels.At(width - x - count), count);
        });
    });
    if (exchanged && picture.Height % 2 == 1) MirrorRow<channels>(rows, picture.Height / 2, width);
}

}  // namespace

void HMirror(REALobject self) {
    InPlace(self, []<PixelKind Kind>(PictureKZV& picture) { HMirror<Kind>(picture); });
}

void VMirror(REALobject self) {
    InPlace(self, []<PixelKind Kind>(PictureKZV& picture) { VMirror<Kind>(picture); });
}

void Rotate180InPlace(REALobject self) {
    InPlace(self, []<PixelKind Kind>(PictureKZV& picture) { Rotate180InPlace<Kind>(picture); });
}
