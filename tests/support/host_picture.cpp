#include "tests/support/host_picture.h"

#include <algorithm>

namespace {

Ref HostPictureOf(int width, int height, int depth, const std::function<Bytes(std::size_t)>& content) {
    Ref picture = Make<Picture>(width, height, depth);
    const std::span<Byte> bytes = picture.As<Picture>().AllBytes();
    std::copy_n(content(bytes.size()).begin(), bytes.size(), bytes.begin());
    return picture;
}

}  // namespace

Ref NoisyHostPicture(int width, int height, int depth) { return HostPictureOf(width, height, depth, Noise); }

Ref Dot(int colour) {
    Ref picture = Make<Picture>(1, 1, 32);
    Paint(picture, 0, 0, 1, 1, [colour](int, int, int channel) { return colour >> 8 * channel; });
    return picture;
}

Bytes BytesOf(const Ref& picture) {
    const std::span<Byte> bytes = picture.As<Picture>().AllBytes();
    return {bytes.begin(), bytes.end()};
}

Ref CopyOf(const Ref& picture) {
    const Picture& original = picture.As<Picture>();
    return HostPictureOf(original.width, original.height, original.depth,
                         [&](std::size_t) { return BytesOf(picture); });
}

void Paint(const Ref& picture, int left, int top, int width, int height,
           const std::function<int(int, int, int)>& value) {
    const Picture& target = picture.As<Picture>();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int pixel[] = {value(x, y, 0), value(x, y, 1), value(x, y, 2), 0};
            std::copy_n(pixel, target.depth / 8, target.At(left + x, top + y));
        }
    }
}

Numbers LocksDuring(const std::vector<Ref>& pictures, const std::function<void()>& call) {
    Numbers log;
    Host::Current().onPictureLock = [&](const Object& picture, bool locked) {
        const auto found = std::find_if(pictures.begin(), pictures.end(),
                                        [&](const Ref& one) { return one.Pointer() == &picture; });
        log.push_back(static_cast<int>(found - pictures.begin() + 1) * (locked ? 1 : -1));
    };
    call();
    Host::Current().onPictureLock = nullptr;
    return log;
}
