#include "imageops/tone_filters.h"

#include <cmath>

#include "imageops/arithmetic.h"
#include "imageops/frame.h"
#include "imageops/tone_tables.h"
#include "picture/rows.h"

namespace {

constexpr Departures withAlpha{};
constexpr Departures withoutAlpha{.leavesAlpha = true};

ToneTable SolarizeTable() {
    return TableOf([](int value) { return 255 * std::abs(2 * (value / 255.0) - 1); });
}

// Perlin's gain curve, then Schlick's bias curve.
ToneTable GainTable(double gain, double bias) {
    const double exponent = std::log(1 - gain) / std::log(0.5);
    const auto gained = [exponent](double x) {
        if (x == 0 || x == 1) return x;
        return x < 0.5 ? std::pow(2 * x, exponent) / 2 : 1 - std::pow(2 * (1 - x), exponent) / 2;
    };
    return TableOf([&](int value) {
        const double g = gained(value / 255.0);
        const double biased = 255 * (g / ((1 / bias - 2) * (1 - g) + 1));
        return std::isnan(biased) ? Byte{0} : ClampToByte(biased);
    });
}

ToneTable GammaTable(double gamma) {
    return TableOf([gamma](int value) {
        return value == 0 ? Byte{0} : ClampToByte(std::pow(value / 255.0, 1 / gamma) * 255 + 0.5);
    });
}

// Entries that the array lacks are 0, and of the others the low byte counts.
ToneTable TransferTable(REALobject array) {
    // A host that cannot tell the last index would answer 0, which an empty array does not have.
    const int last = array && RuntimeUBound.IsAvailable() ? RuntimeUBound(array) : -1;
    return TableOf([&](int value) { return value <= last ? RuntimeDirectReadIntArray(array, value) : 0; });
}

template <PixelKind Kind>
bool SolarizeFilter(PictureKZV& source, PictureKZV& dest) {
    const ToneTable table = SolarizeTable();
    return ApplyToneTables(source, dest, Kind, AreaOf(source), {table, table, table, table});
}

template <PixelKind Kind>
bool GainFilter(PictureKZV& source, PictureKZV& dest, double gain, double bias) {
    const ToneTable table = GainTable(gain, bias);
    return ApplyToneTables(source, dest, Kind, AreaOf(source), {table, table, table, table});
}

template <PixelKind Kind>
bool GammaFilter(PictureKZV& source, PictureKZV& dest, const PerChannel<double>& gammas) {
    return ApplyToneTables(source, dest, Kind, AreaOf(source), TablesFor(Kind, gammas, GammaTable));
}

template <PixelKind Kind>
bool TransferFilter(PictureKZV& source, PictureKZV& dest, const PerChannel<REALobject>& arrays) {
    return ApplyToneTables(source, dest, Kind, AreaOf(source), TablesFor(Kind, arrays, TransferTable));
}

bool IsGamma(double value) { return std::isfinite(value) && value > 0; }

// A whole number, made of the whole parts of the three, unless that would be 0 and turn the picture black.
double GrayGamma(double red, double green, double blue) {
    const double whole = std::trunc(GrayFrom(std::trunc(red), std::trunc(green), std::trunc(blue)));
    return whole > 0 ? whole : GrayFrom(red, green, blue);
}

// `mixesForGray` tells three gammas, of which a gray picture takes a mixture, from one given three times.
REALobject ApplyGammas(REALobject self, REALobject dest, PerChannel<double> gammas, Departures departures,
                       bool mixesForGray = false) {
    const PictureKZV& picture = DataOf(self);
    if (KindOf(picture) && !(IsGamma(gammas.red) && IsGamma(gammas.green) && IsGamma(gammas.blue))) {
        return nullptr;
    }
    if (picture.HasAlpha && !departures.leavesAlpha && !IsGamma(gammas.alpha)) return nullptr;
    if (picture.IsGray && mixesForGray) gammas.green = GrayGamma(gammas.red, gammas.green, gammas.blue);

    return IntoDestination(
        self, dest, [&]<PixelKind Kind>(auto&... pictures) { return GammaFilter<Kind>(pictures..., gammas); },
        departures);
}

REALobject ApplyArrays(REALobject self, REALobject dest, const PerChannel<REALobject>& arrays,
                       Departures departures) {
    return IntoDestination(
        self, dest,
        [&]<PixelKind Kind>(auto&... pictures) { return TransferFilter<Kind>(pictures..., arrays); },
        departures);
}

}  // namespace

REALobject SolarizeFilter(REALobject self, REALobject dest) {
    return IntoDestination(
        self, dest, []<PixelKind Kind>(auto&... pictures) { return SolarizeFilter<Kind>(pictures...); });
}

REALobject GainFilter(REALobject self, REALobject dest, double gain, double bias) {
    if (!std::isfinite(gain) || !std::isfinite(bias) || gain > 1) return nullptr;
    return IntoDestination(self, dest, [&]<PixelKind Kind>(auto&... pictures) {
        return GainFilter<Kind>(pictures..., gain, bias);
    });
}

REALobject GammaFilter(REALobject self, REALobject dest, double gamma) {
    return ApplyGammas(self, dest, {gamma, gamma, gamma, 0}, withoutAlpha);
}

REALobject GammaFilterWithAlpha(REALobject self, REALobject dest, double gamma, double alpha) {
    return ApplyGammas(self, dest, {gamma, gamma, gamma, alpha}, withAlpha);
}

REALobject GammaFilterByColour(REALobject self, REALobject dest, double red, double green, double blue) {
    return ApplyGammas(self, dest, {red, green, blue, 0}, withoutAlpha, true);
}

REALobject GammaFilterByColourWithAlpha(REALobject self, REALobject dest, double red, double green,
                                        double blue, double alpha) {
    return ApplyGammas(self, dest, {red, green, blue, alpha}, withAlpha, true);
}

REALobject TransferFilter(REALobject self, REALobject dest, REALobject gray) {
    return ApplyArrays(self, dest, {gray, gray, gray, nullptr}, withoutAlpha);
}

REALobject TransferFilterWithAlpha(REALobject self, REALobject dest, REALobject gray, REALobject alpha) {
    return ApplyArrays(self, dest, {gray, gray, gray, alpha}, withAlpha);
}

REALobject TransferFilterByColour(REALobject self, REALobject dest, REALobject red, REALobject green,
                                  REALobject blue) {
    return ApplyArrays(self, dest, {red, green, blue, nullptr}, withoutAlpha);
}

REALobject TransferFilterByColourWithAlpha(REALobject self, REALobject dest, REALobject red, REALobject green,
                                           REALobject blue, REALobject alpha) {
    return ApplyArrays(self, dest, {red, green, blue, alpha}, withAlpha);
}
