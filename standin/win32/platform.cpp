#include "standin/platform.h"

#include <array>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string_view>

#include "standin/watched.h"

static_assert(sizeof(std::intptr_t) == 4, "the host's records are made of 32-bit words");

namespace standin {

const SystemFunctions real{GlobalAlloc, GlobalFree,    CreateFileW,     SetEndOfFile, CreateFileMappingA,
                           CloseHandle, MapViewOfFile, UnmapViewOfFile, GetTickCount};

namespace {

// Points the DLL's imports at the functions that keep the ledger.
void WatchImports(HMODULE module) {
    const auto address = [](auto function) { return reinterpret_cast<DWORD>(function); };
    const std::map<std::string_view, DWORD> replacements{
        {"GlobalAlloc", address(watched.GlobalAlloc)},
        {"GlobalFree", address(watched.GlobalFree)},
        {"CreateFileW", address(watched.CreateFileW)},
        {"SetEndOfFile", address(watched.SetEndOfFile)},
        {"CreateFileMappingA", address(watched.CreateFileMappingA)},
        {"CloseHandle", address(watched.CloseHandle)},
        {"MapViewOfFile", address(watched.MapViewOfFile)},
        {"UnmapViewOfFile", address(watched.UnmapViewOfFile)},
        {"GetTickCount", address(watched.GetTickCount)},
    };

    auto* base = reinterpret_cast<BYTE*>(module);
    const auto* headers =
        reinterpret_cast<IMAGE_NT_HEADERS*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const DWORD imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    for (auto* dll = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports); dll->Name; ++dll) {
        auto* slot = reinterpret_cast<DWORD*>(base + dll->FirstThunk);
        for (auto* name = reinterpret_cast<DWORD*>(base + dll->OriginalFirstThunk); *name; ++name, ++slot) {
            const auto found = replacements.find(reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + *name)->Name);
            if (found == replacements.end()) continue;
            DWORD protection = 0;
            VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection);
            *slot = found->second;
            VirtualProtect(slot, sizeof *slot, protection, &protection);
        }
    }
}

}  // namespace

Library::Library(std::filesystem::path path)
    : handle_(LoadLibraryW(std::filesystem::absolute(path.concat(".dll")).make_preferred().c_str())) {
    if (!handle_) throw std::runtime_error("cannot load " + path.string());
    WatchImports(static_cast<HMODULE>(handle_));
}

Library::~Library() { FreeLibrary(static_cast<HMODULE>(handle_)); }

std::intptr_t Library::Export(const char* name) const {
    return reinterpret_cast<std::intptr_t>(GetProcAddress(static_cast<HMODULE>(handle_), name));
}

// A Windows caller aligns its stack to 4 bytes only, so each call comes from the next such alignment.
std::uint64_t CallFunction(std::intptr_t function, const std::vector<MachineArgument>& arguments) {
    std::array<char, 64> stack{};
    std::size_t used = 0;
    for (const MachineArgument& argument : arguments) {
        const auto push = [&](auto value) {
            std::memcpy(&stack.at(used), &value, sizeof value);
            used += sizeof value;
        };
        std::visit(push, argument);
    }

    static unsigned calls = 0;
    std::uint32_t low = function;
    std::uint32_t high = sizeof stack + ++calls % 8 * 4;
    const char* from = stack.data();
    std::size_t size = sizeof stack;
    asm volatile(
        "mov %%esp, %%ebx\n\t"
        "and $-32, %%esp\n\t"
        "sub %%edx, %%esp\n\t"
        "mov %%esp, %%edi\n\t"
        "rep movsb\n\t"
        "call *%%eax\n\t"
        "mov %%ebx, %%esp"
        : "+a"(low), "+d"(high), "+S"(from), "+c"(size)
        :
        : "ebx", "edi", "xmm0", "xmm1", "xmm2", "xmm3", "xmm4", "xmm5", "xmm6", "xmm7", "memory", "cc");
    return std::uint64_t{high} << 32 | low;
}

}  // namespace standin
