#include "picture/factory.h"

#include <utility>

#include "picture/in_memory.h"

EventDefinition NewPictureKZVEvent{
    "NewPictureKZV(Width as integer, Height as integer, ImageFormat as integer) as PictureKZV"};

namespace {

// Holds a reference, but is no Reference: the host may be gone when statics are destroyed.
REALobject DefaultFactory = nullptr;

Reference IfValid(Reference picture) {
    return picture && DataOf(picture.get()).Valid ? std::move(picture) : nullptr;
}

Reference AskFactory(REALobject factory, int width, int height, int format) {
    using Handler = REALobject (*)(REALobject factory, int width, int height, int format);
    if (!factory) return nullptr;
    const Reference held = Retain(factory);  // its handler may well call SetFactory(nil)
    const auto handler = reinterpret_cast<Handler>(GetEventInstance(factory, NewPictureKZVEvent));
    return handler ? IfValid(Reference(handler(factory, width, height, format))) : nullptr;
}

}  // namespace

Reference CreatePictureWithFactory(const PictureKZV* owner, int width, int height, int format) {
    if (Reference made = AskFactory(owner ? owner->Factory : nullptr, width, height, format)) return made;
    if (Reference made = AskFactory(DefaultFactory, width, height, format)) return made;

    Reference plain = NewPictureObject();
    if (plain) ConstructOnHeap(plain.get(), width, height, format);
    return IfValid(std::move(plain));
}

Reference NewPictureObject() { return Reference(PluginNewInstance("PictureKZV")); }

REALobject CreatePictureKZV(REALobject self, int width, int height, int format) {
    return CreatePictureWithFactory(&DataOf(self), width, height, format).release();
}

REALobject CreatePictureKZVWithoutOwner(int width, int height, int format) {
    return CreatePictureWithFactory(nullptr, width, height, format).release();
}

void SetFactory(REALobject factory) {
    const Reference previous(std::exchange(DefaultFactory, Retain(factory).release()));
}
