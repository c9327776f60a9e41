#include "tests/support/host_picture.h"
#include "tests/support/image.h"

namespace {

void CheckBitmap(const Ref& picture, int width, int height, const std::function<int(int, int, int)>& value) {
    const Ref expected = Make<Picture>(width, height, 32);
    Paint(expected, 0, 0, width, height, value);
    CHECK_EQ(picture.As<Picture>().width, width);
    CHECK(BytesOf(picture) == BytesOf(expected));
}

}  // namespace

PLUGIN_TEST("CopyPicture gives the colours, CopyMask the alpha, and CopyPictureWithMask both") {
    ForEachSetup([](const Setup& setup) {
        const Canvas canvas = setup.Make();
        const Image colours = canvas.image.ConvertedFor(3);
        const auto colour = [&](int x, int y, int c) { return colours.At(x, y, 2 - c); };
        const auto alpha = [&](int x, int y, int) {
            return canvas.image.At(x, y, canvas.image.channels - 1);
        };
        const bool hasAlpha = canvas.image.channels % 2 == 0;

        const Ref both = canvas.picture.Call("CopyPictureWithMask").Object();
        const Ref mask = canvas.picture.Call("CopyMask").Object();
        CheckBitmap(both, setup.width, setup.height, colour);
        CheckBitmap(canvas.picture.Call("CopyPicture").Object(), setup.width, setup.height, colour);
        for (const Ref& made : {mask, both.As<Picture>().mask}) {
            REQUIRE_EQ(static_cast<bool>(made), hasAlpha);
            if (made) CheckBitmap(made, setup.width, setup.height, alpha);
        }
    });
}

PLUGIN_TEST("the copies take a clipped rectangle, and give nil rather than half a result") {
    const Canvas canvas(600, 8, format::AG, Storage::View);
    const Ref& picture = canvas.picture;
    const Ref corner = picture.Call("CopyPictureWithMask", 597, 5, 10, -3).Object();
    CheckBitmap(corner, 3, 3, [&](int x, int y, int) { return canvas.image.At(597 + x, 2 + y, 0); });
    CheckBitmap(corner.As<Picture>().mask, 3, 3,
                [&](int x, int y, int) { return canvas.image.At(597 + x, 2 + y, 1); });

    CHECK_FALSE(Succeeded(picture.Get("DebugPicture")));
    picture.Set("DebugPictureEnabled", true);
    CheckBitmap(picture.Get("DebugPicture").Object(), 512, 8,
                [&](int x, int y, int) { return canvas.image.At(x, y, 0); });

    CHECK_FALSE(Succeeded(picture.Call("CopyPicture", 0, 0, 0, 5)));
    CHECK_FALSE(Succeeded(NewPicture(2, 2, format::Scaling).Call("CopyPicture")));
    CheckFailsWhenRefused(AnyRequest, [&] { return picture.Call("CopyPictureWithMask"); });
}

PLUGIN_TEST("the drawing methods load a host picture of any depth into the channels they name") {
    const std::pair<const char*, Numbers> methods[] = {{"DrawPictureRGB", {2, 1, 0}},
                                                       {"DrawPictureRedToGrayChannel", {2}},
                                                       {"DrawPictureGreenToGrayChannel", {1}},
                                                       {"DrawPictureBlueToGrayChannel", {0}}};
    for (const int depth : InputDepths) {
        const Ref drawn = NoisyHostPicture(21, 9, depth);
        for (const auto& method : methods) {
            const int channels = static_cast<int>(method.second.size());
            const auto part = [&](int width, int height, int top) {
                return Image::Of(width, height, channels, [&](int x, int y, int c) {
                    return ChannelAt(drawn, x, top + y, method.second[c]);
                });
            };
            const Canvas shifted = PartnerCanvas(30, 9, channels + 1), plain = PartnerCanvas(30, 9, channels);
            shifted.picture.Call(method.first, drawn, 0, 1, 20, 50, -3, 2);
            shifted.CheckHolds(part(17, 7, 2), 3, 1);
            plain.picture.Call(method.first, drawn, 2, 0, 50, 50);
            plain.picture.Call(method.first, nil, 0, 0, 50, 50);
            plain.CheckHolds(part(21, 9, 0), 2, 0);

            const Canvas otherKind = PartnerCanvas(30, 9, 4 - channels);
            otherKind.picture.Call(method.first, drawn, 0, 0, 50, 50);
            otherKind.CheckUntouched();
        }
    }
}
