#include "standin/objects.h"

#include <algorithm>
#include <stdexcept>

#include "standin/ledger.h"
#include "standin/platform.h"

namespace standin {

Picture::Picture(int columns, int rows, int bits)
    : Object("picture"), width(columns), height(rows), depth(bits) {
    BITMAPINFO info{};
    info.bmiHeader = {sizeof info.bmiHeader, width, -height, 1, static_cast<WORD>(depth)};
    void* address = nullptr;
    bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &address, nullptr, 0);
    if (!bitmap) throw std::runtime_error("no bitmap could be made");
    pixels = static_cast<Byte*>(address);
}

Picture::~Picture() { DeleteObject(bitmap); }

int Picture::ColourAt(int x, int y) const {
    const Byte* pixel = At(x, y);
    if (depth != 16) return pixel[2] << 16 | pixel[1] << 8 | pixel[0];
    const int fiveEach = pixel[1] << 8 | pixel[0];
    return (fiveEach >> 10 & 31) << 19 | (fiveEach >> 5 & 31) << 11 | (fiveEach & 31) << 3;
}

Instance::Instance(const Class& registered) : Object(Lowercase(registered.name)), type(registered) {
    if (type.dataSize > static_cast<Word>(sizeof data)) Violation("the instance data does not fit");
}

Instance::~Instance() {
    if (onDestroy) onDestroy();
    if (type.destructor) CallFunction(type.destructor, {reinterpret_cast<Word>(this)});
}

Word Instance::DataOffset() {
    const Class bare{};
    const Instance sample(bare);
    return sample.data - reinterpret_cast<const Byte*>(&sample);
}

HostString::HostString(const String& content)
    : buffer(new Byte[content.bytes.size() + 3]{}),
      capacity(std::ssize(content.bytes) + 2),
      length(std::ssize(content.bytes)),
      encoding(content.encoding) {
    std::copy(content.bytes.begin(), content.bytes.end(), buffer + 1);
    ledger.Take(Resource::String, this);
}

HostString::~HostString() {
    ledger.Give(Resource::String, this);
    delete[] buffer;
}

}  // namespace standin
