// What plug-ins have registered. Their records are read as plain words, without the plug-ins' own headers,
// so that a field out of place shows.
#pragma once

#include <string>
#include <vector>

#include "standin/values.h"

namespace standin {

std::string Lowercase(std::string text);

// Names and types are in lower case; an array of integers is "integer()".
struct Parameter {
    std::string name;
    std::string type;
    bool isOptional;  // its default is nil or false
};

struct Method {
    explicit Method(const Word* record);

    Word function;
    Word setter;
    std::string declaration;
    Word flags;

    std::string name;
    std::vector<Parameter> parameters;
    std::string resultType;
};

struct Property {
    static constexpr Word PlainMember = -1;

    explicit Property(const Word* record);

    std::string name;
    std::string type;  // as registered
    Word flags;
    Word getter;
    Word setter;
    Word param;
};

struct Class {
    Word version = 0;
    std::string name;
    Word dataSize = 0;
    Word destructor = 0;
    Word flags = 0;
    std::vector<Property> properties;
    std::vector<Method> methods;
    std::vector<Method> sharedMethods;
    std::vector<std::string> events;
    std::vector<std::string> constants;
};

inline constexpr Word EventToken = 0x5EED;

// Also writes the words that are the host's to fill in: the data offset, and a token for each event.
Class ReadClass(Word* record, Word dataOffset);

}  // namespace standin
