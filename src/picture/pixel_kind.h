// Which channels a pixel has, and what becomes of them on the way to a pixel of another kind.
#pragma once

#include "host/types.h"

// A kind's value is its number of channels.
enum PixelKind { Gray = 1, GrayAlpha = 2, RGB = 3, RGBA = 4 };

inline constexpr int MaxChannels = 4;

constexpr int ChannelCount(PixelKind kind) { return kind; }
constexpr bool IsColour(PixelKind kind) { return kind == RGB || kind == RGBA; }
constexpr bool HasAlpha(PixelKind kind) { return kind == GrayAlpha || kind == RGBA; }
constexpr PixelKind WithoutAlpha(PixelKind kind) { return IsColour(kind) ? RGB : Gray; }

// Whether a pixel of `kind` has every channel of `wanted`.
constexpr bool HasChannelsOf(PixelKind kind, PixelKind wanted) {
    return kind == wanted || WithoutAlpha(kind) == wanted;
}

struct ChannelMapping {
    PixelKind source;
    PixelKind destination;

    constexpr bool operator==(const ChannelMapping&) const = default;
};

inline constexpr ChannelMapping RGBToRGB{RGB, RGB};
inline constexpr ChannelMapping RGBAToRGBA{RGBA, RGBA};
inline constexpr ChannelMapping GrayAlphaToGrayAlpha{GrayAlpha, GrayAlpha};
inline constexpr ChannelMapping GrayToGray{Gray, Gray};
inline constexpr ChannelMapping GrayToRGB{Gray, RGB};
inline constexpr ChannelMapping GrayAlphaToRGBA{GrayAlpha, RGBA};
inline constexpr ChannelMapping RGBAToGrayAlpha{RGBA, GrayAlpha};
inline constexpr ChannelMapping RGBToGray{RGB, Gray};

// Alpha travels only when both sides have it, which folds the sixteen pairs of kinds into the eight above.
constexpr ChannelMapping MappingBetween(PixelKind source, PixelKind destination) {
    if (HasAlpha(source) && HasAlpha(destination)) return {source, destination};
    return {WithoutAlpha(source), WithoutAlpha(destination)};
}

// In 256ths, and together a whole: any gray comes through unchanged.
inline constexpr int RedWeight = 77, GreenWeight = 151, BlueWeight = 28;

template <class Number>
constexpr Number GrayFrom(Number red, Number green, Number blue) {
    return (RedWeight * red + GreenWeight * green + BlueWeight * blue) / 256;
}

// Turns a value known at run time into a template argument: calls `action.operator()<Choice>()` with the
// choice that equals it, or else with the last one.
template <auto Choice, auto... Others, class Value, class Action>
auto WithConstant(Value value, Action&& action) {
    if constexpr (sizeof...(Others) > 0) {
        if (value != Choice) return WithConstant<Others...>(value, action);
    }
    return action.template operator()<Choice>();
}

template <class Action>
auto WithKind(PixelKind kind, Action&& action) {
    return WithConstant<Gray, GrayAlpha, RGB, RGBA>(kind, action);
}

template <class Action>
auto WithPixelSize(int pixelSize, Action&& action) {
    return WithConstant<1, 2, 3, 4>(pixelSize, action);
}

template <class Action>
auto WithMapping(PixelKind source, PixelKind destination, Action&& action) {
    return WithConstant<RGBToRGB, RGBAToRGBA, GrayAlphaToGrayAlpha, GrayToGray, GrayToRGB, GrayAlphaToRGBA,
                        RGBAToGrayAlpha, RGBToGray>(MappingBetween(source, destination), action);
}
