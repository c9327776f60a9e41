// The host's own classes, and the instances of those that plug-ins register.
#pragma once

#include <windows.h>

#include <filesystem>
#include <functional>
#include <map>
#include <span>

#include "standin/registry.h"
#include "standin/values.h"

namespace standin {

template <class Class, class... Arguments>
Ref Make(Arguments&&... arguments) {
    return Ref::Adopt(new Class(std::forward<Arguments>(arguments)...));
}

struct MemoryBlock : Object {
    explicit MemoryBlock(Bytes content)
        : Object("memoryblock"), bytes(std::move(content)), pointer(bytes.data()) {}

    // Over someone else's bytes, of unknown size.
    explicit MemoryBlock(Byte* borrowed) : Object("memoryblock"), pointer(borrowed), isBorrowed(true) {}

    Bytes bytes;
    Byte* pointer;
    bool isBorrowed = false;
};

struct IntegerArray : Object {
    explicit IntegerArray(std::vector<int> content) : Object("integer()"), elements(std::move(content)) {}

    std::vector<int> elements;
};

struct FolderItem : Object {
    explicit FolderItem(std::filesystem::path place) : Object("folderitem"), path(std::move(place)) {}

    std::filesystem::path path;
};

// A top-down DIB section of 32, 24 or 16 bits to a pixel.
struct Picture : Object {
    // What the host can get wrong when it describes the picture.
    enum class Flaw { None, Refused, WrongType, NoHandle, BadHandle };

    Picture(int columns, int rows, int bits);
    ~Picture() override;

    int RowBytes() const { return (width * depth + 31) / 32 * 4; }
    std::span<Byte> AllBytes() const { return {pixels, static_cast<std::size_t>(RowBytes()) * height}; }
    Byte* At(int x, int y) const { return &AllBytes()[y * RowBytes() + x * (depth / 8)]; }

    // &hRRGGBB.
    int ColourAt(int x, int y) const;

    int width, height, depth;
    Byte* pixels = nullptr;
    HBITMAP bitmap;
    Ref mask;
    Flaw flaw = Flaw::None;
};

struct Graphics : Object {
    explicit Graphics(Ref owner) : Object("graphics"), picture(std::move(owner)) {}

    Ref picture;
};

struct Exception : Object {
    using Object::Object;

    std::string message;
};

// An object of a class that a plug-in has registered.
struct Instance : Object {
    explicit Instance(const Class& registered);
    ~Instance() override;

    // Where the plug-in's data begins within the object.
    static Word DataOffset();

    const Class& type;
    std::map<std::string, Ref> assigned;  // objects that the host itself has written into the data

    // The user's handler of NewPictureKZV.
    std::function<Ref(int width, int height, int format)> onNewPicture;

    // The Destructor of a user's subclass, which runs before the plug-in's.
    std::function<void()> onDestroy;

    alignas(8) Byte data[320] = {};
};

// A string as a plug-in sees it.
struct HostString {
    explicit HostString(const String& content);
    HostString(const HostString&) = delete;
    HostString& operator=(const HostString&) = delete;
    ~HostString();

    String Content() const { return {{buffer + 1, buffer + 1 + length}, static_cast<int>(encoding)}; }

    Word references = 1;
    Byte* buffer;  // one byte, then the text, then two zeros
    Word capacity;
    Word length;
    Word encoding;
};

}  // namespace standin
