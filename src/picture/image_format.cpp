#include "picture/image_format.h"

#include <iterator>
#include <string_view>

#include "host/strings.h"

namespace {

struct Format {
    std::string_view name;
    std::string_view bytes;  // one letter to a byte: Red, Green, Blue, Alpha, graY, or a dot for no channel
};

constexpr Format Formats[] = {
    {"Unknown", ""},  {"RGB", "RGB"}, {"RGBA", "RGBA"}, {"RGBX", "RGB."}, {"ARGB", "ARGB"},
    {"XRGB", ".RGB"}, {"BGR", "BGR"}, {"BGRA", "BGRA"}, {"BGRX", "BGR."}, {"ABGR", "ABGR"},
    {"XBGR", ".BGR"}, {"G", "Y"},     {"GA", "YA"},     {"AG", "AY"},     {"Scaling", "................"},
    {"", "Y.."},      {"", ".Y."},    {"", "..Y"},      {"", "Y..."},     {"", ".Y.."},
    {"", "..Y."},     {"", "...Y"},
};
static_assert(std::size(Formats) == ImageFormat4of4 + 1);

Format FormatNumbered(int format) {
    return format >= 0 && format < std::ssize(Formats) ? Formats[format] : Format{};
}

}  // namespace

bool InitImageFormat(PictureKZV& picture, int width, int height, int format) {
    const std::string_view bytes = FormatNumbered(format).bytes;
    const auto place = [bytes](char letter, bool& present, int& offset) {
        present = bytes.find(letter) != std::string_view::npos;
        offset = present ? static_cast<int>(bytes.find(letter)) : 0;
    };
    place('R', picture.HasRed, picture.RedOffset);
    place('G', picture.HasGreen, picture.GreenOffset);
    place('B', picture.HasBlue, picture.BlueOffset);
    place('Y', picture.HasGray, picture.GrayOffset);
    place('A', picture.HasAlpha, picture.AlphaOffset);
    picture.IsRGB = picture.HasRed;
    picture.IsGray = picture.HasGray;
    picture.PixelSize = static_cast<int>(bytes.size());
    picture.RowSize = 0;
    picture.Width = width;
    picture.Height = height;
    picture.ImageFormat = format;
    return !bytes.empty();
}

REALstring ImageFormatString(REALobject self) {
    return NewHostString(FormatNumbered(DataOf(self).ImageFormat).name).release();
}
