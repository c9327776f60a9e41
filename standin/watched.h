// The Windows functions through which a plug-in takes and gives back resources, or reads the clock.
#pragma once

#include <windows.h>

namespace standin {

struct SystemFunctions {
    decltype(&::GlobalAlloc) GlobalAlloc;
    decltype(&::GlobalFree) GlobalFree;
    decltype(&::CreateFileW) CreateFileW;
    decltype(&::SetEndOfFile) SetEndOfFile;
    decltype(&::CreateFileMappingA) CreateFileMappingA;
    decltype(&::CloseHandle) CloseHandle;
    decltype(&::MapViewOfFile) MapViewOfFile;
    decltype(&::UnmapViewOfFile) UnmapViewOfFile;
    decltype(&::GetTickCount) GetTickCount;
};

// Those that do the work: Windows' own, or ours for Linux.
extern const SystemFunctions real;

// Those that the plug-ins are given. They keep the ledger, and call the real ones.
extern const SystemFunctions watched;

}  // namespace standin
