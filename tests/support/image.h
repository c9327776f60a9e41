// Pixels as tests think of them, and pictures that hold them in any layout and storage.
#pragma once

#include "tests/support/fixture.h"

// Named as ImageFormatString names them. `Of3` and `Of4` are the first of their groups.
namespace format {
enum {
    RGB = 1,
    RGBA,
    RGBX,
    ARGB,
    XRGB,
    BGR,
    BGRA,
    BGRX,
    ABGR,
    XBGR,
    G,
    GA,
    AG,
    Scaling,
    Of3,
    Of4 = 18,
    Last = 21
};
}

// 1 for gray, 2 for gray and alpha, 3 for red, green and blue, 4 for those and alpha.
int ChannelsOf(int format);

// Every format that has channels.
Numbers AllFormats();

// Its values go row by row, and within a pixel in the order just given.
struct Image {
    static Image Of(int width, int height, int channels,
                    const std::function<int(int x, int y, int channel)>& value);
    static Image Flat(int width, int height, const Numbers& pixel);
    static Image Noisy(int width, int height, int channels);

    int At(int x, int y, int channel) const { return values[(y * width + x) * channels + channel]; }

    // Beyond an edge, the edge repeats.
    int Nearest(std::int64_t x, std::int64_t y, int channel) const;

    // An image of the same shape with other values.
    Image With(const std::function<int(int x, int y, int channel)>& value) const;

    // What a picture with `destChannels` gets of it: gray is weighed or repeated, and alpha needs both sides.
    Image ConvertedFor(int destChannels) const;

    Image WithoutAlpha() const { return ConvertedFor(channels < 3 ? 1 : 3); }

    int width, height, channels;
    Numbers values;
};

// These go through RawRow and the offset properties, and so through none of the conversions under test.
Image ImageOf(const Ref& picture);
Ref PictureOf(const Image& image, int format);

inline Numbers ValuesOf(const Value& picture) { return ImageOf(picture.Object()).values; }
inline Ref GrayPicture(int width, int height, const Numbers& values) {
    return PictureOf({width, height, 1, values}, format::G);
}
Ref NewPicture(int width, int height, int format);

// Blocks have no spare byte, mappings the smallest window, and views a border of their parent all round.
enum class Storage { Heap, Block, Mapped, View, MappedView };

// A picture whose storage is all noise, and which can tell whether exactly the expected bytes have changed.
class Canvas {
public:
    Canvas(int width, int height, int format, Storage storage = Storage::Heap);

    // Every byte must be as at first, except that the channels of `expected` lie at (left, top).
    void CheckHolds(const Image& expected, int left = 0, int top = 0) const;
    void CheckUntouched() const { CheckHolds({}); }

    Ref picture;
    Image image;  // as at first

private:
    Ref root_;
    std::vector<Bytes> rows_;
};

struct Setup {
    int width, height, format;
    Storage storage;

    Canvas Make() const { return {width, height, format, storage}; }
};

// A canvas for `channels` channels, in another layout and storage from call to call.
Canvas PartnerCanvas(int width, int height, int channels);

// Every layout in every storage, and then every kind at sizes that are tiny or span several strips and tiles.
void ForEachSetup(const std::function<void(const Setup&)>& check);

using Filter = std::function<Value(const Ref& source, const Ref& dest)>;
using Model = std::function<Image(const Image& source)>;

// In every setup, the filter must write what the model gives into a larger destination, and nothing else.
void CheckFilter(const Filter& filter, const Model& model);

void CheckInPlace(const std::function<void(const Ref& picture)>& operation, const Model& model);
