// How we describe our classes and methods to the host. It reads these records word by word and keeps pointing
// at them, so never move a field, and make every record static.
#pragma once

#include <cstdint>

#include "host/types.h"

using Word = std::intptr_t;

inline constexpr int PluginVersion = 9;

// A word that names a function of any signature; the declaration beside it tells the host how to call it.
struct FunctionWord {
    constexpr FunctionWord() = default;

    template <class Result, class... Arguments>
    FunctionWord(Result (*function)(Arguments...)) : word(reinterpret_cast<Word>(function)) {}

    // In place of a getter or setter: the host reads or writes the instance data itself.
    static constexpr FunctionWord PlainMember() {
        FunctionWord marker;
        marker.word = -1;
        return marker;
    }

    Word word = 0;
};

struct MethodDefinition {
    FunctionWord Function;
    FunctionWord SetterFunction;
    const char* Declaration = nullptr;
    Word Flags = 0;
};

struct PropertyDefinition {
    const char* Group = nullptr;
    const char* Name = nullptr;
    const char* Type = nullptr;
    Word Flags = 0;
    FunctionWord Getter{};
    FunctionWord Setter{};
    Word Param = 0;
    void* Editor = nullptr;
    Word EnumCount = 0;
    const char** EnumEntries = nullptr;
};

struct EventDefinition {
    const char* Declaration = nullptr;
    Word HostData = 0;  // written by the host
};

struct ConstantDefinition {
    const char* Declaration = nullptr;
    Word Reserved = 0;
    Word Value = 0;
};

struct ClassDefinition {
    Word Version = PluginVersion;
    const char* Name = nullptr;
    const char* SuperName = nullptr;
    Word DataSize = 0;
    Word ClassDataOffset = 0;  // written by the host
    FunctionWord Constructor{};
    FunctionWord Destructor{};
    PropertyDefinition* Properties = nullptr;
    Word PropertyCount = 0;
    const MethodDefinition* Methods = nullptr;
    Word MethodCount = 0;
    EventDefinition* Events = nullptr;
    Word EventCount = 0;
    Word Reserved[5] = {};
    ConstantDefinition* Constants = nullptr;
    Word ConstantCount = 0;
    Word Flags = 0;
    PropertyDefinition* SharedProperties = nullptr;
    Word SharedPropertyCount = 0;
    const MethodDefinition* SharedMethods = nullptr;
    Word SharedMethodCount = 0;
};

// What the host tells about a picture whose description is locked.
struct PictureDescription {
    Word Type = 0;
    void* Handle = nullptr;
    Word Unread[4] = {};
};

inline constexpr int DescriptionTypeBitmap = 7;

static_assert(sizeof(MethodDefinition) == 4 * sizeof(Word));
static_assert(sizeof(PropertyDefinition) == 10 * sizeof(Word));
static_assert(sizeof(EventDefinition) == 2 * sizeof(Word));
static_assert(sizeof(ConstantDefinition) == 3 * sizeof(Word));
static_assert(sizeof(ClassDefinition) == 25 * sizeof(Word));
static_assert(sizeof(PictureDescription) == 6 * sizeof(Word));

// A row of a method table. An assignable method also names the function that takes the assigned value.
inline MethodDefinition Method(FunctionWord function, const char* declaration, Word flags = 0,
                               FunctionWord setter = {}) {
    return {function, setter, declaration, flags};
}
