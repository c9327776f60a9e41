#include "standin/watched.h"

#include <algorithm>
#include <utility>

#include "standin/ledger.h"

namespace standin {
namespace {

void* Taken(Resource resource, void* which) {
    if (which && which != INVALID_HANDLE_VALUE) ledger.Take(resource, which);
    return which;
}

void* WINAPI Allocate(UINT flags, SIZE_T size) {
    if (!ledger.Grants(HeapRequest, size)) return nullptr;
    ledger.heapBytesTaken += size;
    return Taken(Resource::HeapBlock, real.GlobalAlloc(flags, size));
}

void* WINAPI Free(void* block) {
    ledger.Give(Resource::HeapBlock, block);
    return real.GlobalFree(block);
}

HANDLE WINAPI Open(const WCHAR* path, DWORD access, DWORD sharing, SECURITY_ATTRIBUTES* security,
                   DWORD disposition, DWORD attributes, HANDLE pattern) {
    if (!ledger.Grants(FileRequest)) return INVALID_HANDLE_VALUE;
    HANDLE file = real.CreateFileW(path, access, sharing, security, disposition, attributes, pattern);
    const DWORD outcome = GetLastError();
    Taken(Resource::Handle, file);
    SetLastError(outcome);
    return file;
}

BOOL WINAPI Resize(HANDLE file) {
    ledger.Require(Resource::Handle, file);
    return ledger.Grants(FileRequest) && real.SetEndOfFile(file);
}

HANDLE WINAPI CreateMapping(HANDLE file, SECURITY_ATTRIBUTES* security, DWORD protection, DWORD high,
                            DWORD low, const char* name) {
    if (!ledger.Grants(FileRequest, std::uint64_t{high} << 32 | low)) return nullptr;
    return Taken(Resource::Handle, real.CreateFileMappingA(file, security, protection, high, low, name));
}

BOOL WINAPI Close(HANDLE handle) {
    ledger.Give(Resource::Handle, handle);
    return real.CloseHandle(handle);
}

void* WINAPI Map(HANDLE mapping, DWORD access, DWORD high, DWORD low, SIZE_T size) {
    ledger.Require(Resource::Handle, mapping);
    if (!ledger.Grants(WindowRequest)) return nullptr;
    ++ledger.windowsMapped;
    ledger.largestWindow = std::max<std::uint64_t>(ledger.largestWindow, size);
    ledger.lastWindowOffset = std::uint64_t{high} << 32 | low;
    return Taken(Resource::Window, real.MapViewOfFile(mapping, access, high, low, size));
}

BOOL WINAPI Unmap(const void* view) {
    ledger.Give(Resource::Window, view);
    return real.UnmapViewOfFile(view);
}

DWORD WINAPI Now() {
    return ledger.clock ? std::exchange(*ledger.clock, *ledger.clock + ledger.clockStep)
                        : real.GetTickCount();
}

}  // namespace

const SystemFunctions watched{Allocate, Free, Open, Resize, CreateMapping, Close, Map, Unmap, Now};

}  // namespace standin
