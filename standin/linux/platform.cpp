#include "standin/platform.h"

#include <dlfcn.h>

#include <array>
#include <stdexcept>
#include <tuple>

namespace standin {

Library::Library(std::filesystem::path path) : handle_(dlopen(path.concat(".so").c_str(), RTLD_NOW)) {
    if (!handle_) throw std::runtime_error(dlerror());
}

Library::~Library() { dlclose(handle_); }

std::intptr_t Library::Export(const char* name) const {
    return reinterpret_cast<std::intptr_t>(dlsym(handle_, name));
}

// Words and doubles are assigned their registers independently, and a function ignores arguments beyond its
// own, so one long signature fits every function.
std::uint64_t CallFunction(std::intptr_t function, const std::vector<MachineArgument>& arguments) {
    std::array<std::intptr_t, 14> words{};
    std::array<double, 4> doubles{};
    std::size_t wordCount = 0, doubleCount = 0;
    for (const MachineArgument& argument : arguments) {
        if (const auto* word = std::get_if<std::intptr_t>(&argument)) {
            words.at(wordCount++) = *word;
        } else {
            doubles.at(doubleCount++) = std::get<double>(argument);
        }
    }
    const auto call = [function](auto... values) {
        return reinterpret_cast<std::uint64_t (*)(decltype(values)...)>(function)(values...);
    };
    return std::apply(call, std::tuple_cat(words, doubles));
}

}  // namespace standin
