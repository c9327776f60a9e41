#include "picture/file_mapping.h"

#include <windows.h>

#include <algorithm>
#include <cstddef>

#include "host/strings.h"
#include "picture/storage.h"

namespace {

// A window can begin only at a multiple of this, and so every row does.
int AllocationGranularity = 0;

constexpr int fewestRowsInWindow = 5;

// A window begins this far above the row asked for, which keeps its neighbours at hand on a walk downwards.
constexpr int rowsOfLead = 2;

DWORD HighWord(Int64 value) { return static_cast<DWORD>(value >> 32); }

DWORD LowWord(Int64 value) { return static_cast<DWORD>(value); }

const WCHAR* WideText(REALstring path) { return reinterpret_cast<const WCHAR*>(HostStringText(path)); }

bool SetFileLength(HANDLE file, Int64 length) {
    // No length of ours has the low word that means failure: they are multiples of the granularity.
    auto high = static_cast<LONG>(HighWord(length));
    return SetFilePointer(file, static_cast<LONG>(LowWord(length)), &high, FILE_BEGIN) !=
               INVALID_SET_FILE_POINTER &&
           SetEndOfFile(file);
}

// An existing file that cannot be given the length is left as it was.
HANDLE OpenScratchFile(REALstring path, Int64 length) {
    HANDLE file =
        CreateFileW(WideText(path), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    const bool existed = GetLastError() == ERROR_ALREADY_EXISTS;
    if (file == INVALID_HANDLE_VALUE || SetFileLength(file, length)) return file;
    CloseHandle(file);
    if (!existed) DeleteFileW(WideText(path));
    return INVALID_HANDLE_VALUE;
}

void DiscardScratchFile(HANDLE file, REALstring path) {
    if (file == INVALID_HANDLE_VALUE) return;
    CloseHandle(file);
    DeleteFileW(WideText(path));
}

bool CreateMapping(PictureKZV& picture, REALobject filePath, Int64 size) {
    StringReference path = FolderItemPathUTF16(filePath);
    HANDLE file = path ? OpenScratchFile(path.get(), size) : INVALID_HANDLE_VALUE;
    if (filePath && file == INVALID_HANDLE_VALUE) return false;

    HANDLE mapping =
        CreateFileMappingA(file, nullptr, PAGE_READWRITE, HighWord(size), LowWord(size), nullptr);
    if (!mapping) {
        DiscardScratchFile(file, path.get());
        return false;
    }
    picture.FilePath = Retain(filePath).release();
    picture.MappingPath = path.release();
    picture.MappingFile = file;
    picture.MappingHandle = mapping;
    picture.TotalSize = size;
    picture.OwnsMapping = picture.IsMapping = true;
    return true;
}

void SetMappingBlockSize(PictureKZV& picture, int requested) {
    if (picture.RowSize == 0) return;
    const Int64 blocks = std::max(requested / AllocationGranularity, 1);
    Int64 size = std::max(blocks * AllocationGranularity, Int64{fewestRowsInWindow} * picture.RowSize);
    size = std::min(RoundUp(size, AllocationGranularity), picture.TotalSize);
    picture.MappingBlockSize = static_cast<int>(std::min<Int64>(size, INT32_MAX));
    picture.RowsPerView = picture.MappingBlockSize / picture.RowSize;
}

void MapRows(PictureKZV& picture, int start) {
    UnmapRows(picture);
    const Int64 offset = Int64{start} * picture.RowSize;
    const auto size =
        static_cast<std::size_t>(std::min<Int64>(picture.MappingBlockSize, picture.TotalSize - offset));
    picture.PixelBase = static_cast<Byte*>(MapViewOfFile(
        picture.MappingHandle, FILE_MAP_READ | FILE_MAP_WRITE, HighWord(offset), LowWord(offset), size));
    if (!picture.PixelBase) return;
    picture.ViewMapped = true;
    picture.FirstMappedRow = start;
    picture.LastMappedRow = start + picture.RowsPerView - 1;
}

bool IsMapped(const PictureKZV& picture, int storageRow) {
    return storageRow >= picture.FirstMappedRow && storageRow <= picture.LastMappedRow;
}

Byte* MappedRowAccessor(PictureKZV& picture, int row) {
    const int storageRow = row + picture.RowOffset;
    if (!IsMapped(picture, storageRow)) {
        const int lead = storageRow >= rowsOfLead ? rowsOfLead : 0;
        const auto storageRows = static_cast<int>(picture.TotalSize / picture.RowSize);
        MapRows(picture, std::min(storageRow - lead, storageRows - picture.RowsPerView));
        if (!IsMapped(picture, storageRow)) return nullptr;
    }
    return picture.PixelBase +
           static_cast<std::size_t>(storageRow - picture.FirstMappedRow) * picture.RowSize;
}

}  // namespace

void InitAllocationGranularity() {
    SYSTEM_INFO system{};
    GetSystemInfo(&system);
    AllocationGranularity = std::max(static_cast<int>(system.dwAllocationGranularity), 4096);
}

void ConstructMapped(REALobject self, int width, int height, int format, int blockSize, REALobject filePath) {
    PictureKZV& picture = DataOf(self);
    if (!BeginConstruction(picture, width, height, format)) return;

    // Settled before the file is opened, because a failure after that may cost the caller the file.
    const Int64 rowSize = RoundUp(PixelBytesPerRow(picture), AllocationGranularity);
    const Int64 smallestWindow = rowSize * std::min(height, fewestRowsInWindow);
    if (smallestWindow == 0 || !FitsHostSize(smallestWindow)) return;
    if (!CreateMapping(picture, filePath, rowSize * height)) return;

    picture.RowSize = static_cast<int>(rowSize);
    picture.RowAccessor = MappedRowAccessor;
    SetMappingBlockSize(picture, blockSize);
    MapFirstWindow(picture);
    picture.Valid = picture.ViewMapped;
}

void AssignMappingBlockSize(REALobject self, Word /*param*/, int size) {
    PictureKZV& picture = DataOf(self);
    SetMappingBlockSize(picture, size);
    if (picture.IsMapping) MapFirstWindow(picture);
}

void MapFirstWindow(PictureKZV& picture) {
    UnmapRows(picture);
    if (picture.RowAccessor) picture.RowAccessor(picture, 0);
}

int RowsInReach(const PictureKZV& picture) {
    const bool hasSlidingWindow = picture.IsMapping && picture.MappingBlockSize < picture.TotalSize;
    return hasSlidingWindow ? std::max(picture.RowsPerView - rowsOfLead, 1) : INT32_MAX;
}

void UnmapRows(PictureKZV& picture) {
    if (picture.ViewMapped) UnmapViewOfFile(picture.PixelBase);
    picture.ViewMapped = false;
    picture.PixelBase = nullptr;
    picture.FirstMappedRow = picture.LastMappedRow = -1;
}

void ReleaseMapping(PictureKZV& picture) {
    CloseHandle(picture.MappingHandle);
    if (picture.MappingFile != INVALID_HANDLE_VALUE) SetFileLength(picture.MappingFile, 0);
    DiscardScratchFile(picture.MappingFile, picture.MappingPath);
    picture.OwnsMapping = false;
    picture.MappingHandle = picture.MappingFile = nullptr;
}
