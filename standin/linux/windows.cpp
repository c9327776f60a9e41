// Windows, as far as the plug-ins call it, on top of Linux.

#include <windows.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <utility>
#include <vector>

#include "standin/watched.h"

namespace {

constexpr DWORD granularity = 65536;

// A file or a mapping.
struct Handle {
    int descriptor;
    off_t position;  // of a mapping: its size
};

struct Bitmap {
    BITMAP record;
    std::vector<unsigned char> bytes;
};

DWORD lastError = 0;
std::map<const void*, std::size_t> viewSizes;
std::map<HANDLE, ino_t> mappedFiles;

Handle& HandleOf(HANDLE handle) { return *static_cast<Handle*>(handle); }

off_t Joined(DWORD high, DWORD low) { return static_cast<off_t>(std::uint64_t{high} << 32 | low); }

// A host string's text begins at an odd address, which Windows does not mind.
std::filesystem::path PathOf(const void* wideText) {
    std::u16string path;
    for (const auto* at = static_cast<const unsigned char*>(wideText); at[0] || at[1]; at += 2) {
        path += static_cast<char16_t>(at[0] | at[1] << 8);
    }
    return path;
}

void* Allocate(UINT flags, SIZE_T size) {
    return flags & GMEM_ZEROINIT ? std::calloc(size, 1) : std::malloc(size);
}

void* Free(void* block) {
    std::free(block);
    return nullptr;
}

HANDLE Open(const WCHAR* widePath, DWORD, DWORD, SECURITY_ATTRIBUTES*, DWORD, DWORD, HANDLE) {
    const std::filesystem::path path = PathOf(widePath);
    lastError = access(path.c_str(), F_OK) == 0 ? ERROR_ALREADY_EXISTS : 0;
    const int descriptor = open(path.c_str(), O_RDWR | O_CREAT, 0600);
    return descriptor < 0 ? INVALID_HANDLE_VALUE : new Handle{descriptor, 0};
}

struct stat StatusOf(HANDLE file) {
    struct stat status {};
    fstat(HandleOf(file).descriptor, &status);
    return status;
}

// As on Windows, a file that is mapped cannot be shortened.
BOOL Resize(HANDLE file) {
    const struct stat status = StatusOf(file);
    const bool isMapped = std::any_of(mappedFiles.begin(), mappedFiles.end(),
                                      [&](const auto& mapped) { return mapped.second == status.st_ino; });
    if (isMapped && HandleOf(file).position < status.st_size) return false;
    return ftruncate(HandleOf(file).descriptor, HandleOf(file).position) == 0;
}

BOOL Close(HANDLE handle) {
    mappedFiles.erase(handle);
    close(HandleOf(handle).descriptor);
    delete &HandleOf(handle);
    return true;
}

HANDLE CreateMapping(HANDLE file, SECURITY_ATTRIBUTES*, DWORD, DWORD high, DWORD low, const char*) {
    const int descriptor =
        file == INVALID_HANDLE_VALUE ? memfd_create("page file", 0) : dup(HandleOf(file).descriptor);
    auto* mapping = new Handle{descriptor, Joined(high, low)};
    mappedFiles[mapping] = StatusOf(mapping).st_ino;
    if (mapping->position > 0 && (mapping->position <= StatusOf(mapping).st_size || Resize(mapping))) {
        return mapping;
    }
    Close(mapping);
    return nullptr;
}

// A page beyond the view stays out of bounds, so that running past a window faults.
void* Map(HANDLE mapping, DWORD, DWORD high, DWORD low, SIZE_T size) {
    const off_t offset = Joined(high, low);
    if (offset < 0 || offset % granularity != 0 ||
        offset + static_cast<off_t>(size) > HandleOf(mapping).position) {
        return nullptr;
    }
    const std::size_t guarded = size + getpagesize();
    void* view = mmap(nullptr, guarded, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (view == MAP_FAILED) return nullptr;
    viewSizes[view] = guarded;
    return mmap(view, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_FIXED, HandleOf(mapping).descriptor,
                offset);
}

// The view's addresses stay out of bounds until the next view goes, so that a stale row address faults.
BOOL Unmap(const void* view) {
    static std::pair<void*, std::size_t> retired{nullptr, 0};
    if (retired.first) munmap(retired.first, retired.second);
    retired = {const_cast<void*>(view), viewSizes.extract(view).mapped()};
    return mmap(retired.first, retired.second, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) !=
           MAP_FAILED;
}

DWORD Now() {
    return static_cast<DWORD>(std::chrono::steady_clock::now().time_since_epoch() /
                              std::chrono::milliseconds(1));
}

}  // namespace

const standin::SystemFunctions standin::real{Allocate, Free, Open,  Resize, CreateMapping,
                                             Close,    Map,  Unmap, Now};

using standin::watched;

void* GlobalAlloc(UINT flags, SIZE_T size) { return watched.GlobalAlloc(flags, size); }
void* GlobalFree(void* block) { return watched.GlobalFree(block); }
BOOL SetEndOfFile(HANDLE file) { return watched.SetEndOfFile(file); }
BOOL CloseHandle(HANDLE handle) { return watched.CloseHandle(handle); }
BOOL UnmapViewOfFile(const void* view) { return watched.UnmapViewOfFile(view); }
DWORD GetTickCount() { return watched.GetTickCount(); }

HANDLE CreateFileW(const WCHAR* path, DWORD access, DWORD sharing, SECURITY_ATTRIBUTES* security,
                   DWORD disposition, DWORD attributes, HANDLE pattern) {
    return watched.CreateFileW(path, access, sharing, security, disposition, attributes, pattern);
}

HANDLE CreateFileMappingA(HANDLE file, SECURITY_ATTRIBUTES* security, DWORD protection, DWORD sizeHigh,
                          DWORD sizeLow, const char* name) {
    return watched.CreateFileMappingA(file, security, protection, sizeHigh, sizeLow, name);
}

void* MapViewOfFile(HANDLE mapping, DWORD access, DWORD offsetHigh, DWORD offsetLow, SIZE_T size) {
    return watched.MapViewOfFile(mapping, access, offsetHigh, offsetLow, size);
}

DWORD GetLastError() { return lastError; }
void SetLastError(DWORD error) { lastError = error; }
void GetSystemInfo(SYSTEM_INFO* info) { *info = {.dwAllocationGranularity = granularity}; }
BOOL DeleteFileW(const WCHAR* path) { return unlink(PathOf(path).c_str()) == 0; }

DWORD SetFilePointer(HANDLE file, LONG low, LONG* high, DWORD /*origin*/) {
    HandleOf(file).position = Joined(*high, low);
    return low;
}

HBITMAP CreateDIBSection(void* /*context*/, const BITMAPINFO* info, UINT /*usage*/, void** bits,
                         HANDLE /*section*/, DWORD /*offset*/) {
    const BITMAPINFOHEADER& header = info->bmiHeader;
    const LONG height = std::abs(header.biHeight);
    const LONG rowBytes = (header.biWidth * header.biBitCount + 31) / 32 * 4;
    auto* bitmap = new Bitmap{{0, header.biWidth, height, rowBytes, 1, header.biBitCount, nullptr},
                              std::vector<unsigned char>(static_cast<std::size_t>(rowBytes) * height)};
    *bits = bitmap->record.bmBits = bitmap->bytes.data();
    return bitmap;
}

int GetObjectA(HANDLE object, int size, void* record) {
    if (size != sizeof(BITMAP) || object == INVALID_HANDLE_VALUE) return 0;
    *static_cast<BITMAP*>(record) = static_cast<Bitmap*>(object)->record;
    return size;
}

BOOL DeleteObject(HANDLE object) {
    delete static_cast<Bitmap*>(object);
    return true;
}
