// The entries that the stand-in serves. Those that can fail in a real host ask the ledger first.

#include <cstring>
#include <map>

#include "standin/host.h"

namespace standin {
namespace {

Host& TheHost() { return Host::Current(); }

bool Granted(std::int64_t size = 0) { return ledger.Grants(HostRequest, size); }

// An object from a plug-in, which must be alive and of this class.
template <class Class = Object>
Class& Live(Object* object) {
    ledger.Require(Resource::Object, object);
    auto* found = dynamic_cast<Class*>(object);
    if (!found) Violation("a " + object->ClassName() + " was given where another class is wanted");
    return *found;
}

HostString& Live(HostString* string) {
    ledger.Require(Resource::String, string);
    return *string;
}

// Registration

void RegisterPluginVersion(int version) { TheHost().pluginVersions.push_back(version); }
double REALGetRBVersion() { return 1; }
void PluginRegisterClass(Word* record) {
    TheHost().classes.push_back(ReadClass(record, Instance::DataOffset()));
}
void PluginRegisterMethod(const Word* record) { TheHost().globalMethods.emplace_back(record); }

// Objects

Object* PluginNewInstance(const char* className) {
    if (!Granted()) return nullptr;
    if (std::string_view(className).ends_with("Exception")) return new Exception(className);
    return TheHost().New(className).Release();
}

void REALLockObject(Object* object) { Live(object).Lock(); }
void REALUnlockObject(Object* object) { Live(object).Unlock(); }

bool REALSetPropValueString(Object* object, const char* name, HostString* value) {
    if (std::string_view(name) != "Message") return false;
    const Bytes text = value ? Live(value).Content().bytes : Bytes{};
    Live<Exception>(object).message.assign(text.begin(), text.end());
    return true;
}

bool REALGetPropValueInt(Object* object, const char* name, int* value) {
    const Picture& picture = Live<Picture>(object);
    const std::map<std::string_view, int> properties{{"Width", picture.width}, {"Height", picture.height}};
    if (!Granted() || !properties.contains(name)) return false;
    *value = properties.at(name);
    return true;
}

// Strings

HostString* REALBuildString(const Byte* bytes, int length) {
    return Granted(length) ? new HostString({{bytes, bytes + length}}) : nullptr;
}

void REALSetStringEncoding(HostString* string, int encoding) { Live(string).encoding = encoding; }

void REALUnlockString(HostString* string) {
    if (--Live(string).references == 0) delete string;
}

HostString* REALpathFromFolderItem(Object* item) {
    const std::u8string path = Live<FolderItem>(item).path.u8string();
    return Granted() ? new HostString({{path.begin(), path.end()}}) : nullptr;
}

// Only from UTF-8 to UTF-16.
HostString* REALConvertString(HostString* string, int encoding) {
    const Bytes narrow = Live(string).Content().bytes;
    if (encoding != 0x100 || !Granted()) return nullptr;
    const std::u16string wide =
        std::filesystem::path(std::u8string(narrow.begin(), narrow.end())).u16string();
    const auto* bytes = reinterpret_cast<const Byte*>(wide.data());
    return new HostString({{bytes, bytes + 2 * wide.size()}, encoding});
}

// Arrays and memory blocks

int RuntimeUBound(Object* array) { return static_cast<int>(Live<IntegerArray>(array).elements.size()) - 1; }

int RuntimeDirectReadIntArray(Object* array, int index) {
    if (index < 0 || index > RuntimeUBound(array)) Violation("an array was read out of bounds");
    return Live<IntegerArray>(array).elements[index];
}

Object* newMemoryBlock(int size) { return Granted(size) ? new MemoryBlock(Bytes(size)) : nullptr; }
Object* PtrToMemoryBlock(Byte* pointer) { return new MemoryBlock(pointer); }
Byte* memoryBlockGetPtr(Object* block) { return Granted() ? Live<MemoryBlock>(block).pointer : nullptr; }

int memoryBlockGetSize(Object* object) {
    const MemoryBlock& block = Live<MemoryBlock>(object);
    return block.isBorrowed ? -1 : static_cast<int>(block.bytes.size());
}

// Pictures

// Not blank, so that a pixel that a plug-in fails to write shows.
Object* newPicture(int width, int height, int depth) {
    if (width <= 0 || height <= 0 || !Granted(std::int64_t{width} * height * 4)) return nullptr;
    auto* picture = new Picture(width, height, depth);
    std::memset(picture->pixels, 0xCD, picture->AllBytes().size());
    return picture;
}

bool REALLockPictureDescription(Object* object, Word* description, int type) {
    using enum Picture::Flaw;
    const Picture& picture = Live<Picture>(object);
    if (picture.flaw == Refused || !Granted()) return false;
    void* handle = picture.flaw == NoHandle    ? nullptr
                   : picture.flaw == BadHandle ? INVALID_HANDLE_VALUE
                                               : picture.bitmap;
    const Word words[6] = {picture.flaw == WrongType ? 0 : type, reinterpret_cast<Word>(handle)};
    std::memcpy(description, words, sizeof words);
    ledger.Take(Resource::PictureLock, object);
    if (TheHost().onPictureLock) TheHost().onPictureLock(picture, true);
    return true;
}

void unlockPictureDescription(Object* picture) {
    ledger.Give(Resource::PictureLock, &Live(picture));
    if (TheHost().onPictureLock) TheHost().onPictureLock(*picture, false);
}

Object* pluginPictureGraphicsGetter(Object* picture) {
    return Granted() ? new Graphics(Ref::Share(&Live<Picture>(picture))) : nullptr;
}

Object* REALGetPictureMask(Object* object, bool create) {
    auto& picture = Live<Picture>(object);
    if (!Granted()) return nullptr;
    if (create && !picture.mask) picture.mask = Make<Picture>(picture.width, picture.height, 32);
    return Ref(picture.mask).Release();
}

// Only one to one, which is all that the plug-ins ask for.
void DrawPicture(Object* graphics, Object* source, int x, int y, int dw, int dh, int sx, int sy, int sw,
                 int sh) {
    const Picture& to = Live<Graphics>(graphics).picture.As<Picture>();
    const Picture& from = Live<Picture>(source);
    if (dw != sw || dh != sh || to.depth != 32) Violation("the stand-in cannot draw this");
    for (int row = 0; row < dh; ++row) {
        for (int column = 0; column < dw; ++column) {
            const int colour = from.ColourAt(sx + column, sy + row);
            std::memcpy(to.At(x + column, y + row), &colour, sizeof colour);
        }
    }
}

Word REALLoadObjectMethod(Object* graphics, const char* declaration) {
    constexpr std::string_view known =
        "DrawPicture( p as Picture, x as Integer, y as Integer, dw as Integer, dh as Integer, sx as Integer, sy as Integer, sw as Integer, sh as Integer )";
    Live<Graphics>(graphics);
    return declaration == known && Granted() ? reinterpret_cast<Word>(DrawPicture) : 0;
}

// The flow of control

void RuntimeRaiseException(Object* exception) {
    TheHost().pendingException = Ref::Adopt(&Live<Exception>(exception));
}

void REALYieldToRB() {
    ++TheHost().yields;
    if (TheHost().onYield) TheHost().onYield();
}

Object* HandleNewPicture(Object* factory, int width, int height, int format) {
    return Live<Instance>(factory).onNewPicture(width, height, format).Release();
}

Word GetEventInstance(Object* object, Word token) {
    if (token != EventToken) Violation("an event was named by something other than its token");
    return Live<Instance>(object).onNewPicture ? reinterpret_cast<Word>(HandleNewPicture) : 0;
}

}  // namespace

Word ResolveEntry(const char* name) {
#define ENTRY(function) \
    { #function, reinterpret_cast < Word>(function) }
    static const std::map<std::string_view, Word> entries{
        ENTRY(RegisterPluginVersion),
        ENTRY(REALGetRBVersion),
        ENTRY(PluginRegisterClass),
        {"PluginRegisterClassExtension", reinterpret_cast<Word>(PluginRegisterClass)},
        ENTRY(PluginRegisterMethod),
        ENTRY(PluginNewInstance),
        ENTRY(REALLockObject),
        ENTRY(REALUnlockObject),
        ENTRY(REALSetPropValueString),
        ENTRY(REALGetPropValueInt),
        ENTRY(REALBuildString),
        ENTRY(REALSetStringEncoding),
        ENTRY(REALUnlockString),
        ENTRY(REALpathFromFolderItem),
        ENTRY(REALConvertString),
        ENTRY(RuntimeUBound),
        ENTRY(RuntimeDirectReadIntArray),
        ENTRY(newMemoryBlock),
        ENTRY(PtrToMemoryBlock),
        ENTRY(memoryBlockGetPtr),
        ENTRY(memoryBlockGetSize),
        ENTRY(newPicture),
        ENTRY(REALLockPictureDescription),
        ENTRY(unlockPictureDescription),
        ENTRY(pluginPictureGraphicsGetter),
        ENTRY(REALGetPictureMask),
        ENTRY(REALLoadObjectMethod),
        ENTRY(RuntimeRaiseException),
        ENTRY(REALYieldToRB),
        ENTRY(GetEventInstance),
    };
#undef ENTRY
    TheHost().entriesAsked.insert(name);
    if (!entries.contains(name)) Violation(std::string("no host has an entry called ") + name);
    return TheHost().withholds && TheHost().withholds(name) ? 0 : entries.at(name);
}

}  // namespace standin
