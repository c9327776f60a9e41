// All our calls into the host go through this file. A library carries only the entries that its code calls.
#pragma once

#include "host/definitions.h"
#include "host/types.h"

using AnyFunction = void (*)();
using Resolver = AnyFunction (*)(const char* name);

// Set by REALPluginMain before anything else runs.
inline Resolver EntryResolver = nullptr;

template <class Signature>
class Entry;

// Calls a host entry like a function. The address is asked for until the host gives one, and then kept.
// While the host lacks the entry, a call does nothing and answers 0, nil or false.
template <class Result, class... Arguments>
class Entry<Result(Arguments...)> {
public:
    explicit constexpr Entry(const char* name) : name_(name) {}

    bool IsAvailable() {
        if (!slot_) slot_ = reinterpret_cast<decltype(slot_)>(EntryResolver(name_));
        return slot_ != nullptr;
    }

    Result operator()(Arguments... arguments) { return IsAvailable() ? slot_(arguments...) : Result(); }

private:
    const char* name_;
    Result (*slot_)(Arguments...) = nullptr;
};

// Registration
inline Entry<void(ClassDefinition*)> PluginRegisterClass{"PluginRegisterClass"};
inline Entry<void(ClassDefinition*)> PluginRegisterClassExtension{"PluginRegisterClassExtension"};
inline Entry<void(const MethodDefinition*)> PluginRegisterMethod{"PluginRegisterMethod"};

// Objects. Here and below, an object or string that an entry returns carries one reference for the caller.
inline Entry<REALobject(const char* className)> PluginNewInstance{"PluginNewInstance"};
inline Entry<void(REALobject)> REALLockObject{"REALLockObject"};
inline Entry<void(REALobject)> REALUnlockObject{"REALUnlockObject"};
inline Entry<HostBoolean(REALobject, const char*, REALstring)> REALSetPropValueString{
    "REALSetPropValueString"};
inline Entry<HostBoolean(REALobject, const char*, int*)> REALGetPropValueInt{"REALGetPropValueInt"};
inline Entry<AnyFunction(REALobject, const char* declaration)> REALLoadObjectMethod{"REALLoadObjectMethod"};

// Strings
inline Entry<REALstring(const void* bytes, int length)> REALBuildString{"REALBuildString"};
inline Entry<void(REALstring, int encoding)> REALSetStringEncoding{"REALSetStringEncoding"};
inline Entry<REALstring(REALstring, int encoding)> REALConvertString{"REALConvertString"};
inline Entry<void(REALstring)> REALUnlockString{"REALUnlockString"};
inline Entry<REALstring(REALobject)> REALpathFromFolderItem{"REALpathFromFolderItem"};

// Arrays and memory blocks
inline Entry<int(REALobject)> RuntimeUBound{"RuntimeUBound"};
inline Entry<int(REALobject, int index)> RuntimeDirectReadIntArray{"RuntimeDirectReadIntArray"};
inline Entry<REALobject(int size)> newMemoryBlock{"newMemoryBlock"};
inline Entry<Byte*(REALobject)> memoryBlockGetPtr{"memoryBlockGetPtr"};
inline Entry<int(REALobject)> memoryBlockGetSize{"memoryBlockGetSize"};
inline Entry<REALobject(void*)> PtrToMemoryBlock{"PtrToMemoryBlock"};

// Pictures
inline Entry<REALobject(int width, int height, int depth)> newPicture{"newPicture"};
inline Entry<HostBoolean(REALobject, PictureDescription*, int type)> REALLockPictureDescription{
    "REALLockPictureDescription"};
inline Entry<void(REALobject)> unlockPictureDescription{"unlockPictureDescription"};
inline Entry<REALobject(REALobject)> pluginPictureGraphicsGetter{"pluginPictureGraphicsGetter"};
inline Entry<REALobject(REALobject, bool create)> REALGetPictureMask{"REALGetPictureMask"};

// The flow of control. RuntimeRaiseException returns, and takes over the exception's reference.
inline Entry<void(REALobject)> RuntimeRaiseException{"RuntimeRaiseException"};
inline Entry<void()> REALYieldToRB{"REALYieldToRB"};

// The object's handler of the event, or nil when it has none.
inline AnyFunction GetEventInstance(REALobject object, const EventDefinition& event) {
    static Entry<AnyFunction(REALobject, Word hostData)> entry{"GetEventInstance"};
    return entry(object, event.HostData);
}
