#include "picture/views.h"

#include <algorithm>
#include <cstring>

#include "picture/close.h"
#include "picture/factory.h"
#include "picture/file_mapping.h"
#include "picture/image_format.h"
#include "picture/storage.h"

namespace {

struct Channel {
    bool PictureKZV::*present;
    int PictureKZV::*offset;
};

constexpr Channel red{&PictureKZV::HasRed, &PictureKZV::RedOffset};
constexpr Channel green{&PictureKZV::HasGreen, &PictureKZV::GreenOffset};
constexpr Channel blue{&PictureKZV::HasBlue, &PictureKZV::BlueOffset};
constexpr Channel gray{&PictureKZV::HasGray, &PictureKZV::GrayOffset};
constexpr Channel alpha{&PictureKZV::HasAlpha, &PictureKZV::AlphaOffset};
constexpr Channel allChannels[] = {red, green, blue, gray, alpha};

// Only the origin of an empty view can lie far enough out to need the limit.
int Shifted(int offset, Int64 shift) { return static_cast<int>(std::min<Int64>(offset + shift, INT32_MAX)); }

void ShowChannel(PictureKZV& view, Channel channel, int offset) {
    view.*channel.present = true;
    view.*channel.offset = offset;
    view.IsRGB = view.HasRed;
    view.IsGray = view.HasGray;
}

// A view of `size` pixels from row `top` down, which shows no channel yet.
Reference NewView(REALobject parent, Size size, int top, int format) {
    Reference object = NewPictureObject();
    if (!object) return nullptr;
    PictureKZV& source = DataOf(parent);
    PictureKZV& view = DataOf(object.get());

    view.Width = size.width;
    view.Height = size.height;
    view.RowOffset = Shifted(source.RowOffset, top);
    view.ImageFormat = format;
    view.PixelSize = source.PixelSize;
    view.RowSize = source.RowSize;
    view.TotalSize = source.TotalSize;
    view.Valid = source.Valid;
    view.RowAccessor = source.RowAccessor;
    view.Parent = Retain(parent).release();
    view.Target = Retain(source.Target).release();
    CloseAlongWith(source, view);

    if (source.IsMapping) {
        view.IsMapping = true;
        view.MappingHandle = source.MappingHandle;
        view.MappingBlockSize = source.MappingBlockSize;
        view.RowsPerView = source.RowsPerView;
        MapFirstWindow(view);
        if (view.RowAccessor && !view.ViewMapped) return nullptr;
    } else {
        view.PixelBase = source.PixelBase;
        view.RowsPerView = view.Height;
    }
    return object;
}

REALobject NewChannelView(REALobject parent, Channel channel) {
    const PictureKZV& source = DataOf(parent);
    if (!(source.*channel.present)) return nullptr;
    Reference view = NewView(parent, SizeOf(source), 0, ImageFormatG);
    if (view) ShowChannel(DataOf(view.get()), gray, source.*channel.offset);
    return view.release();
}

}  // namespace

REALobject ClipImage(REALobject self, int x, int y, int width, int height) {
    const PictureKZV& source = DataOf(self);
    Rect rect{x, y, width, height};
    ClipRectToPicture(SizeOf(source), rect);
    Reference view = NewView(self, {rect.width, rect.height}, rect.y, source.ImageFormat);
    if (!view) return nullptr;

    const Int64 shift = Int64{rect.x} * source.PixelSize;
    for (const Channel channel : allChannels) {
        if (source.*channel.present) {
            ShowChannel(DataOf(view.get()), channel, Shifted(source.*channel.offset, shift));
        }
    }
    return view.release();
}

REALobject RedChannel(REALobject self) { return NewChannelView(self, red); }
REALobject GreenChannel(REALobject self) { return NewChannelView(self, green); }
REALobject BlueChannel(REALobject self) { return NewChannelView(self, blue); }
REALobject GrayChannel(REALobject self) { return NewChannelView(self, gray); }
REALobject AlphaChannel(REALobject self) { return NewChannelView(self, alpha); }

REALobject RGBChannels(REALobject self) {
    const PictureKZV& source = DataOf(self);
    if (!source.IsRGB) return nullptr;
    const int format = source.ImageFormat < ImageFormatBGR ? ImageFormatRGB : ImageFormatBGR;
    Reference view = NewView(self, SizeOf(source), 0, format);
    if (!view) return nullptr;
    for (const Channel channel : {red, green, blue}) {
        ShowChannel(DataOf(view.get()), channel, source.*channel.offset);
    }
    return view.release();
}

REALobject Clone(REALobject self) {
    PictureKZV& source = DataOf(self);
    if (source.IsMapping || !source.Valid || !source.PixelBase) return nullptr;
    Reference object = NewPictureObject();
    if (!object) return nullptr;

    PictureKZV& clone = DataOf(object.get());
    InitImageFormat(clone, source.Width, source.Height, source.ImageFormat);
    // A view's pixels do not lie as its format says, and its clone keeps them where they are.
    clone.PixelSize = source.PixelSize;
    for (const Channel channel : allChannels) clone.*channel.offset = source.*channel.offset;
    if (!UseHeap(clone, source.RowSize)) return nullptr;

    if (clone.TotalSize > 0) {
        std::memcpy(clone.PixelBase, source.RowAccessor(source, 0),
                    static_cast<std::size_t>(clone.TotalSize));
    }
    return object.release();
}
