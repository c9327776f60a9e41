#include "host/constants.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "host/heap_block.h"

namespace {

HeapBlock<char> Declare(std::string_view name, std::uint32_t value) {
    constexpr int roomForValue = 15;
    HeapBlock<char> text = AllocateZeroed<char>(std::ssize(name) + roomForValue);
    if (!text) return nullptr;

    const bool oneDigit = value <= 9;
    const std::string_view equals = oneDigit ? " = " : " = &h";
    char* end = std::copy(name.begin(), name.end(), text.get());
    end = std::copy(equals.begin(), equals.end(), end);
    for (int shift = oneDigit ? 0 : 28; shift >= 0; shift -= 4) {
        *end++ = "0123456789ABCDEF"[value >> shift & 15];
    }
    return text;
}

}  // namespace

void BuildConstantDeclarations(ClassDefinition& definition) {
    Word declared = 0;
    for (const ConstantDefinition& constant : std::span(definition.Constants, definition.ConstantCount)) {
        HeapBlock<char> text = Declare(constant.Declaration, static_cast<std::uint32_t>(constant.Value));
        // Never freed: the host points at the text for as long as it runs.
        if (text) definition.Constants[declared++] = {.Declaration = text.release()};
    }
    definition.ConstantCount = declared;
}
