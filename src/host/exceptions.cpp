#include "host/exceptions.h"

#include "host/strings.h"

namespace {

void Raise(const char* className, const char* message) {
    REALobject exception = PluginNewInstance(className);
    if (!exception) return;
    const StringReference text = message ? NewHostString(message) : nullptr;
    RuntimeRaiseException(exception);
    REALSetPropValueString(exception, "Message", text.get());
}

}  // namespace

void RaiseOutOfBoundsException(const char* message) { Raise("OutOfBoundsException", message); }

void RaiseNilObjectException(const char* message) { Raise("NilObjectException", message); }
