// Sliding the rows, then the columns, then the rows again amounts to a rotation. That works well only up to
// 45 degrees, so the nearest right angle is taken out first.

#include "imageops/free_rotation.h"

#include <numbers>
#include <utility>

#include "imageops/frame.h"
#include "imageops/right_angle_turns.h"
#include "imageops/skew.h"
#include "picture/factory.h"

namespace {

struct FillValues {
    int red, green, blue, alpha, gray;
};

// A picture on the way through the shears, or nil after a failure.
struct Stage {
    Reference picture;
    Size size;
};

// What the three shears of one turn share.
struct Turn {
    Turn(PictureKZV& picture, Size size, PixelKind kind, double degrees, const FillValues& values)
        : owner(picture), layout(WorkLayout(picture, kind)), width(size.width), height(size.height) {
        const double radians = degrees * std::numbers::pi / 180;
        sine = std::sin(radians);
        cosine = std::cos(radians);
        tangent = std::tan(radians / 2);

        const auto byChannel = picture.IsRGB ? std::array{values.red, values.green, values.blue, values.alpha}
                                             : std::array{values.gray, values.alpha, 0, 0};
        for (int channel = 0; channel < layout.pixelSize; ++channel) {
            fill[layout.offsets[channel]] = static_cast<Byte>(byChannel[channel]);
        }
    }

    double TurnedWidth() const { return std::trunc(height * std::abs(sine) + width * cosine) + 1; }
    double TurnedHeight() const { return std::trunc(width * std::abs(sine) + height * cosine) + 1; }

    // Makes the next picture and has `skew(from, to)` fill it.
    template <class Skew>
    Stage Shear(const Stage& input, double newWidth, double newHeight, Skew skew) const {
        if (!input.picture || newWidth > INT32_MAX || newHeight > INT32_MAX) return {};
        const Size size{static_cast<int>(newWidth), static_cast<int>(newHeight)};
        PictureKZV& from = DataOf(input.picture.get());
        Reference made = CreatePictureWithFactory(&owner, size.width, size.height, from.ImageFormat);
        if (!made) return {};

        PictureKZV& to = DataOf(made.get());
        if (!ReadyForPixels(from) || !ReadyForPixels(to) || !CanTake(to, size, layout.kind)) return {};
        if (!skew(Sheet{Rows(from, layout), input.size}, Sheet{Rows(to, layout), size})) return {};
        return {std::move(made), size};
    }

    PictureKZV& owner;
    Layout layout;
    Fill fill{};
    double width, height;
    double sine, cosine;
    double tangent;  // of half the angle
};

template <PixelKind Kind>
Stage ShearHorizontalFirst(const Turn& turn, const Stage& input) {
    const double width = turn.width + std::trunc(std::abs(turn.tangent) * turn.height);
    return turn.Shear(input, width, turn.height, [&](const Sheet& from, const Sheet& to) {
        return ForEachRow(0, to.size.height, NoYield, [&](int y) {
            const double row = turn.tangent >= 0 ? y : y - turn.height;
            return SkewRow<Kind>(from, to, y, Shift((row + 0.5) * turn.tangent), turn.fill);
        });
    });
}

// Here and in the last shear the offset is added up step by step, whose rounding a product would not match.
template <PixelKind Kind>
Stage ShearVertical(const Turn& turn, const Stage& input) {
    double offset = (turn.sine > 0 ? turn.width - 1 : input.size.width - turn.width) * turn.sine;
    return turn.Shear(input, input.size.width, turn.TurnedHeight(), [&](const Sheet& from, const Sheet& to) {
        return ForEachPiece(0, to.size.width, BandWidth, [&](int left, int count) {
            Shift shifts[BandWidth];
            for (int i = 0; i < count; ++i, offset -= turn.sine) shifts[i] = Shift(offset);
            return SkewColumn<Kind>(from, to, left, std::span(shifts, count), turn.fill);
        });
    });
}

template <PixelKind Kind>
Stage ShearHorizontalLast(const Turn& turn, const Stage& input) {
    double offset = turn.sine >= 0 ? (turn.width - 1) * turn.sine * -turn.tangent
                                   : turn.tangent * ((turn.width - 1) * -turn.sine + 1 - turn.TurnedHeight());
    return turn.Shear(input, turn.TurnedWidth(), turn.TurnedHeight(),
                      [&](const Sheet& from, const Sheet& to) {
                          return ForEachRow(0, to.size.height, NoYield, [&](int y) {
                              const Shift shift(offset);
                              offset += turn.tangent;
                              return SkewRow<Kind>(from, to, y, shift, turn.fill);
                          });
                      });
}

template <PixelKind Kind>
REALobject RotateByShears(REALobject picture, Size size, double degrees, const FillValues& fill) {
    if (!ReadyForPixels(DataOf(picture))) return nullptr;
    const Turn turn(DataOf(picture), size, Kind, degrees, fill);
    Stage stage{Retain(picture), size};
    stage = ShearHorizontalFirst<Kind>(turn, stage);
    stage = ShearVertical<Kind>(turn, stage);
    return ShearHorizontalLast<Kind>(turn, stage).picture.release();
}

REALobject TurnByQuarters(REALobject self, int quarters) {
    switch (quarters) {
        case 1: return Rotate90slow(self, nullptr);
        case 2: return Rotate180(self, nullptr);
        case 3: return Rotate270slow(self, nullptr);
        default: return Retain(self).release();
    }
}

}  // namespace

REALobject Rotate(REALobject self, double angle, int red, int green, int blue, int alpha, int gray) {
    if (!std::isfinite(angle)) return nullptr;
    angle = std::fmod(angle, 360);
    if (angle < 0) angle += 360;

    // What is left lies in (-45, 45], or above 315, which the shears take as they would take 360 less.
    const int quarters = angle > 315 ? 0 : (angle > 45) + (angle > 135) + (angle > 225);
    const double rest = angle - 90 * quarters;
    Reference turned(TurnByQuarters(self, quarters));
    if (!turned || rest == 0) return turned.release();

    // Kind and size are taken from the source, since a factory's picture may have more than was asked for.
    const PictureKZV& source = DataOf(self);
    const Size size = quarters % 2 == 0 ? SizeOf(source) : Size{source.Height, source.Width};
    if (!KindOf(source)) return nullptr;
    return WithKind(*KindOf(source), [&]<PixelKind Kind>() {
        return RotateByShears<Kind>(turned.get(), size, rest, {red, green, blue, alpha, gray});
    });
}
