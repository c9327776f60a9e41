// The part of Windows that the plug-ins and the stand-in host call, declared as 64-bit Windows has it.
// On Linux these functions come from the program that loads a plug-in.
#pragma once

#include <cstddef>
#include <cstdint>

using BOOL = int;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using UINT = unsigned;
using SIZE_T = std::size_t;
using WCHAR = char16_t;
using HANDLE = void*;
using HBITMAP = void*;

struct SECURITY_ATTRIBUTES;

#define WINAPI
#define INVALID_HANDLE_VALUE (reinterpret_cast<HANDLE>(-1))

inline constexpr DWORD GMEM_ZEROINIT = 0x40;
inline constexpr DWORD GENERIC_READ = 0x80000000, GENERIC_WRITE = 0x40000000;
inline constexpr DWORD FILE_SHARE_READ = 1, FILE_SHARE_WRITE = 2;
inline constexpr DWORD OPEN_ALWAYS = 4, FILE_ATTRIBUTE_NORMAL = 0x80, ERROR_ALREADY_EXISTS = 183;
inline constexpr DWORD FILE_BEGIN = 0, INVALID_SET_FILE_POINTER = 0xFFFFFFFF;
inline constexpr DWORD PAGE_READWRITE = 4, FILE_MAP_WRITE = 2, FILE_MAP_READ = 4;
inline constexpr DWORD DIB_RGB_COLORS = 0;

struct SYSTEM_INFO {
    DWORD dwOemId, dwPageSize;
    void *lpMinimumApplicationAddress, *lpMaximumApplicationAddress;
    std::uintptr_t dwActiveProcessorMask;
    DWORD dwNumberOfProcessors, dwProcessorType, dwAllocationGranularity;
    WORD wProcessorLevel, wProcessorRevision;
};

struct BITMAP {
    LONG bmType, bmWidth, bmHeight, bmWidthBytes;
    WORD bmPlanes, bmBitsPixel;
    void* bmBits;
};

struct BITMAPINFOHEADER {
    DWORD biSize;
    LONG biWidth, biHeight;
    WORD biPlanes, biBitCount;
    DWORD biCompression, biSizeImage;
    LONG biXPelsPerMeter, biYPelsPerMeter;
    DWORD biClrUsed, biClrImportant;
};

struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    DWORD bmiColors[1];
};

extern "C" {

void* GlobalAlloc(UINT flags, SIZE_T size);
void* GlobalFree(void* block);

DWORD GetTickCount();
DWORD GetLastError();
void SetLastError(DWORD error);
void GetSystemInfo(SYSTEM_INFO* info);

HANDLE CreateFileW(const WCHAR* path, DWORD access, DWORD sharing, SECURITY_ATTRIBUTES* security,
                   DWORD disposition, DWORD attributes, HANDLE pattern);
DWORD SetFilePointer(HANDLE file, LONG low, LONG* high, DWORD origin);
BOOL SetEndOfFile(HANDLE file);
BOOL DeleteFileW(const WCHAR* path);
BOOL CloseHandle(HANDLE handle);

HANDLE CreateFileMappingA(HANDLE file, SECURITY_ATTRIBUTES* security, DWORD protection, DWORD sizeHigh,
                          DWORD sizeLow, const char* name);
void* MapViewOfFile(HANDLE mapping, DWORD access, DWORD offsetHigh, DWORD offsetLow, SIZE_T size);
BOOL UnmapViewOfFile(const void* view);

HBITMAP CreateDIBSection(void* context, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section,
                         DWORD offset);
int GetObjectA(HANDLE object, int size, void* record);
BOOL DeleteObject(HANDLE object);
}
