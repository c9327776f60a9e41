#include "picture/fill.h"

#include <array>
#include <cstring>

#include "picture/cpu.h"
#include "picture/pattern.h"
#include "picture/rows.h"

namespace {

// Clipped to the picture, this is all of it.
constexpr int everything = INT32_MAX;

void FillChannels(PictureKZV& picture, const Rect& rect, PixelKind kind,
                  std::array<int, MaxChannels> values) {
    const Layout layout = WorkLayout(picture, kind);
    const Rows rows(picture, layout);
    Strip<> strip;
    for (int channel = 0; channel < ChannelCount(kind); ++channel) {
        strip.bytes[layout.offsets[channel]] = static_cast<Byte>(values[channel]);
    }
    RepeatPattern(strip.bytes, layout.pixelSize, std::min(rect.width, StripWidth) * layout.pixelSize);
    ForEachStrip(rect, &picture,
                 [&](int x, int y, int count) { return rows.WriteFrom(strip.bytes, x, y, count); });
}

void FillColour(PictureKZV& picture, Rect rect, PixelKind kind, std::array<int, MaxChannels> values) {
    if (!ClipRectToPicture(SizeOf(picture), rect) || !picture.IsRGB || !ReadyForPixels(picture)) return;
    FillChannels(picture, rect, picture.HasAlpha ? kind : RGB, values);
}

void ClearBytes(PictureKZV& picture, int top, int height, int firstByte, int length) {
    ForEachRow(top, height, &picture, [&](int y) {
        Byte* row = RowAt(picture, y);
        if (row) std::memset(row + firstByte, 0, length);
        return row != nullptr;
    });
}

void InvertRun(Byte* bytes, int count) {
    for (int i = 0; i < count; ++i) bytes[i] = static_cast<Byte>(~bytes[i]);
}

}  // namespace

void ClearAll(REALobject self) {
    PictureKZV& picture = DataOf(self);
    if (picture.Parent) {
        FillAll(self, 0);
    } else if (ReadyForPixels(picture)) {
        ClearBytes(picture, 0, picture.Height, 0, picture.RowSize);
    }
}

void ClearRect(REALobject self, int x, int y, int width, int height) {
    PictureKZV& picture = DataOf(self);
    Rect rect{x, y, width, height};
    if (picture.Parent) {
        // The bytes between a view's channels are its parent's.
        FillRect(self, x, y, width, height, 0);
    } else if (ClipRectToPicture(SizeOf(picture), rect) && ReadyForPixels(picture)) {
        const int firstByte = (FirstColumn(picture) + rect.x) * picture.PixelSize;
        ClearBytes(picture, rect.y, rect.height, firstByte, rect.width * picture.PixelSize);
    }
}

void FillAll(REALobject self, int value) { FillRect(self, 0, 0, everything, everything, value); }

void FillRect(REALobject self, int x, int y, int width, int height, int value) {
    PictureKZV& picture = DataOf(self);
    Rect rect{x, y, width, height};
    if (!ClipRectToPicture(SizeOf(picture), rect) || !ReadyForPixels(picture)) return;
    if (const auto kind = KindOf(picture)) FillChannels(picture, rect, *kind, {value, value, value, value});
}

void FillAllRGB(REALobject self, int red, int green, int blue) {
    FillRectRGB(self, 0, 0, everything, everything, red, green, blue);
}

void FillAllRGBA(REALobject self, int red, int green, int blue, int alpha) {
    FillRectRGBA(self, 0, 0, everything, everything, red, green, blue, alpha);
}

void FillRectRGB(REALobject self, int x, int y, int width, int height, int red, int green, int blue) {
    FillColour(DataOf(self), {x, y, width, height}, RGB, {red, green, blue});
}

void FillRectRGBA(REALobject self, int x, int y, int width, int height, int red, int green, int blue,
                  int alpha) {
    FillColour(DataOf(self), {x, y, width, height}, RGBA, {red, green, blue, alpha});
}

void FillAllColour(REALobject self, Colour colour) {
    FillRectColour(self, 0, 0, everything, everything, colour);
}

void FillAllColourAlpha(REALobject self, Colour colour, int alpha) {
    FillRectColourAlpha(self, 0, 0, everything, everything, colour, alpha);
}

void FillRectColour(REALobject self, int x, int y, int width, int height, Colour colour) {
    FillRectRGB(self, x, y, width, height, RedOf(colour), GreenOf(colour), BlueOf(colour));
}

void FillRectColourAlpha(REALobject self, int x, int y, int width, int height, Colour colour, int alpha) {
    FillRectRGBA(self, x, y, width, height, RedOf(colour), GreenOf(colour), BlueOf(colour), alpha);
}

void Invert(REALobject self) { InvertRect(self, 0, 0, everything, everything); }

void InvertRect(REALobject self, int x, int y, int width, int height) {
    PictureKZV& picture = DataOf(self);
    Rect rect{x, y, width, height};
    if (!ClipRectToPicture(SizeOf(picture), rect) || !ReadyForPixels(picture)) return;
    const auto kind = KindOf(picture);
    if (!kind) return;

    const Rows rows(picture, WorkLayout(picture, *kind));
    ForEachStrip(rect, &picture, [&](int left, int row, int count) {
        return rows.Update(left, row, count,
                           [&](Byte* pixels) { Vectorised<InvertRun>(pixels, count * ChannelCount(*kind)); });
    });
}
