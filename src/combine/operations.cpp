#include "combine/operations.h"

#include "blend/locks.h"
#include "blend/pixel_loop.h"

namespace {

// The formulas take the image's pixel, then the destination's.

struct CopyImagePixels {
    template <class Pixels>
    Pixels operator()(Pixels image, Pixels /*dest*/) const {
        return CopyRGBPixels{}(image);
    }
};

template <bool PreMultiplied>
struct CombineMaskPixels {
    // The mask is pixels too, whole or split.
    template <class Pixels, class Mask>
    Pixels operator()(Pixels image, Pixels dest, const Mask& mask) const {
        // An image that is not truly premultiplied makes the sum wrap around, which callers may rely on.
        const auto add = [](auto s, auto d, auto m) { return s + d * m / 255; };
        if constexpr (PreMultiplied) return EachChannel(add, image, dest, SplitPixels<Pixels>(mask));
        return Mix(image, dest, SplitPixels<Pixels>(mask));
    }
};

template <bool PreMultiplied>
struct CombineMaskColourPixels {
    template <class Pixels>
    Pixels operator()(Pixels image, Pixels dest) const {
        return CombineMaskPixels<PreMultiplied>{}(image, dest, AllOf<Pixels>(colour));
    }

    Colour colour;
};

template <bool PreMultiplied>
struct CombineForeColourPixels {
    template <class Pixels>
    Pixels operator()(Pixels image, Pixels dest) const {
        return CombineMaskPixels<PreMultiplied>{}(AllOf<Pixels>(colour), dest, GrayLevel(image));
    }

    Colour colour;
};

bool ClipCopyRect(TwoSidedRect& rect, const PictureBits& source, const PictureBits& dest) {
    return ClipTwoSidedRect(rect, {dest.Width, dest.Height}, {source.Width, source.Height});
}

// A mask, if there is one, must have the image's size and is read at the image's coordinates.
template <class Formula, class... Mask>
bool CombineLocked(Formula formula, REALobject destImage, TwoSidedRect rect, const PictureBits& image,
                   const Mask&... mask) {
    PictureBits dest;
    if (!LockInPlace(dest, destImage) || !ClipCopyRect(rect, image, dest)) return false;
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
    return Combine(CopyImagePixels{}, dest, rect, image);
}

bool CombineWithMask(REALobject dest, REALobject image, bool preMultiplied, REALobject mask,
                     const TwoSidedRect& rect) {
    return preMultiplied ? Combine(CombineMaskPixels<true>{}, dest, rect, image, mask)
                         : Combine(CombineMaskPixels<false>{}, dest, rect, image, mask);
}

bool CombineMaskColour(REALobject dest, REALobject image, bool preMultiplied, const TwoSidedRect& rect,
                       bool useColours, Colour maskColour) {
    const Colour colour = useColours ? maskColour : 0;
    return preMultiplied ? Combine(CombineMaskColourPixels<true>{colour}, dest, rect, image)
                         : Combine(CombineMaskColourPixels<false>{colour}, dest, rect, image);
}

bool CombineForeColour(REALobject dest, REALobject image, bool preMultiplied, const TwoSidedRect& rect,
                       Colour foreColour) {
    return preMultiplied ? Combine(CombineForeColourPixels<true>{foreColour}, dest, rect, image)
                         : Combine(CombineForeColourPixels<false>{foreColour}, dest, rect, image);
}
