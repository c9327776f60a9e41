// The two things that the stand-in does differently on Windows and on Linux.
#pragma once

#include <cstdint>
#include <filesystem>
#include <variant>
#include <vector>

namespace standin {

// A plug-in's library, loaded so that its calls to Windows go through the ledger.
class Library {
public:
    // `path` comes without the file's extension.
    explicit Library(std::filesystem::path path);
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library();

    std::intptr_t Export(const char* name) const;

private:
    void* handle_;
};

using MachineArgument = std::variant<std::intptr_t, double>;

// Calls a cdecl function whose signature is known only at run time. Of the result, only as many bits as its
// type has mean anything.
std::uint64_t CallFunction(std::intptr_t function, const std::vector<MachineArgument>& arguments);

}  // namespace standin
