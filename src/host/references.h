// Owners of one host reference. To hand the reference to the host, return `owner.release()`.
#pragma once

#include <memory>

#include "host/entries.h"

struct DropReference {
    void operator()(REALobject object) const { REALUnlockObject(object); }
    void operator()(REALstring string) const { REALUnlockString(string); }
};

using Reference = std::unique_ptr<HostObject, DropReference>;
using StringReference = std::unique_ptr<HostString, DropReference>;

// Takes a new reference to a borrowed object. Nil stays nil.
inline Reference Retain(REALobject object) {
    if (object) REALLockObject(object);
    return Reference(object);
}
