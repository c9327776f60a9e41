#include "combine/operations.h"

#include "blend/locks.h"
#include "blend/pixel_loop.h"

namespace {

// The formulas take the image's pixel, then the destination's.

struct CopyPixels {
    Pixel operator()(Pixel image, Pixel /*dest*/) const { return CopyRGBPixels{}(image); }
};

template <bool PreMultiplied>
struct CombineMaskPixels {
    Pixel operator()(Pixel image, Pixel dest, Pixel mask) const {
        // An image that is not truly premultiplied makes the sum wrap around, which callers may rely on.
        const auto add = [](unsigned s, unsigned d, unsigned m) { return s + DivideBy255(d * m); };
        if constexpr (PreMultiplied) return EachChannel(add, image, dest, mask);
        return EachChannel(Mix, image, dest, mask);
    }
};

template <bool PreMultiplied>
struct CombineMaskColourPixels {
    Pixel operator()(Pixel image, Pixel dest) const {
        return CombineMaskPixels<PreMultiplied>{}(image, dest, colour);
    }

    Pixel colour;
};

template <bool PreMultiplied>
struct CombineForeColourPixels {
    Pixel operator()(Pixel image, Pixel dest) const {
        return CombineMaskPixels<PreMultiplied>{}(colour, dest, GrayLevel(image) * 0x010101);
    }

    Pixel colour;
};

bool ClipCopyRect(TwoSidedRect& rect, const PictureBits& source, const PictureBits& dest) {
    return ClipTwoSidedRect(rect, {dest.Width, dest.Height}, {source.Width, source.Height});
}

// A mask, if there is one, must have the image's size and is read at the image's coordinates.
template <class Formula, class... Mask>
bool CombineLocked(Formula formula, REALobject destImage, TwoSidedRect rect, const PictureBits& image,
                   const Mask&... mask) {
    PictureBits dest;
    if (!LockOutput(dest, destImage) || !ClipCopyRect(rect, image, dest)) return false;
    if (!(HaveSameSize(image, mask) && ...)) return false;

    const Corner target{dest, rect.x, rect.y};
    ForEachPixel(formula, {rect.width, rect.height}, target, Corner{image, rect.sourceX, rect.sourceY},
                 target, Corner{mask, rect.sourceX, rect.sourceY}...);
    return true;
}

template <class Formula, class... Inputs>
bool Combine(Formula formula, REALobject dest, const TwoSidedRect& rect, Inputs... inputs) {
    return WithInputs([&](const auto&... bits) { return CombineLocked(formula, dest, rect, bits...); },
                      inputs...);
}

}  // namespace

bool CopyImage(REALobject dest, REALobject image, const TwoSidedRect& rect) {
    return Combine(CopyPixels{}, dest, rect, image);
}

bool CombineWithMask(REALobject dest, REALobject image, bool preMultiplied, REALobject mask,
                     const TwoSidedRect& rect) {
    return preMultiplied ? Combine(CombineMaskPixels<true>{}, dest, rect, image, mask)
                         : Combine(CombineMaskPixels<false>{}, dest, rect, image, mask);
}

bool CombineMaskColour(REALobject dest, REALobject image, bool preMultiplied, const TwoSidedRect& rect,
                       bool useColours, Colour maskColour) {
    const Pixel colour = useColours ? maskColour : 0;
    return preMultiplied ? Combine(CombineMaskColourPixels<true>{colour}, dest, rect, image)
                         : Combine(CombineMaskColourPixels<false>{colour}, dest, rect, image);
}

bool CombineForeColour(REALobject dest, REALobject image, bool preMultiplied, const TwoSidedRect& rect,
                       Colour foreColour) {
    const Pixel colour = foreColour;
    return preMultiplied ? Combine(CombineForeColourPixels<true>{colour}, dest, rect, image)
                         : Combine(CombineForeColourPixels<false>{colour}, dest, rect, image);
}
