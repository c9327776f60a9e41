#include "scale/scale.h"

#include <algorithm>

#include "picture/factory.h"
#include "picture/image_format.h"
#include "scale/filters.h"
#include "scale/scale_columns.h"
#include "scale/scale_rows.h"

namespace {

template <class Filter, ChannelMapping Mapping>
bool ScaleTwoPass(PictureKZV& dest, PictureKZV& source, PictureKZV& work, Size size) {
    if (!ReadyForPixels(source) || !ReadyForPixels(dest) || !ReadyForPixels(work)) return false;

    const Axis x{source.Width, size.width};
    ContributionTable table = x.Scale() < 1 ? BuildShrinkContributionsX<Filter>(dest, x)
                                            : BuildEnlargeContributionsX<Filter>(dest, x);
    if (table.entries.empty() || !ScaleRows<Mapping>(dest, table.entries, source, work)) return false;
    table = {};  // so that the taps of both axes are never held together

    const Axis y{source.Height, size.height};
    table = y.Scale() < 1 ? BuildShrinkContributionsY<Filter>(dest, y)
                          : BuildEnlargeContributionsY<Filter>(dest, y);
    return !table.entries.empty() && ScaleColumns<Mapping>(table.entries, dest, work, size.width);
}

template <class Filter>
bool ScaleFiltered(PictureKZV& dest, PictureKZV& source, PictureKZV& work, Size size) {
    if (!work.Valid || !dest.Valid || !source.Valid || work.ImageFormat != ImageFormatScaling) return false;
    if (!HasRoomFor(work, {size.width, source.Height}) || !KindOf(source) || !KindOf(dest)) return false;
    // The size was cut before the factory ran, whose code may have constructed the destination meanwhile.
    if (!HasRoomFor(dest, size)) return false;
    return WithMapping(*KindOf(source), *KindOf(dest), [&]<ChannelMapping Mapping>() {
        return ScaleTwoPass<Filter, Mapping>(dest, source, work, size);
    });
}

}  // namespace

bool Scale(REALobject self, REALobject source, REALobject temp, int mode, int width, int height) {
    if (!self || !source) return false;
    PictureKZV& dest = DataOf(self);
    PictureKZV& from = DataOf(source);
    const Size size{std::min(width, dest.Width), std::min(height, dest.Height)};
    if (size.width < 1 || size.height < 1) return false;

    const Reference made =
        temp ? nullptr : CreatePictureWithFactory(&from, size.width, from.Height, ImageFormatScaling);
    if (!temp && !made) return false;
    PictureKZV& work = DataOf(temp ? temp : made.get());

    switch (mode) {
        case ScaleTriangle: return ScaleFiltered<TriangleFilter>(dest, from, work, size);
        case ScaleBox: return ScaleFiltered<BoxFilter>(dest, from, work, size);
        case ScaleLanczos3: return ScaleFiltered<Lanczos3Filter>(dest, from, work, size);
        case ScaleLanczos8: return ScaleFiltered<Lanczos8Filter>(dest, from, work, size);
        case ScaleMitchell: return ScaleFiltered<MitchellFilter>(dest, from, work, size);
        case ScalePoly3: return ScaleFiltered<Poly3Filter>(dest, from, work, size);
        case ScaleCubic: return ScaleFiltered<CubicFilter>(dest, from, work, size);
        default: return false;
    }
}
