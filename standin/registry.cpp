#include "standin/registry.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "standin/ledger.h"

namespace standin {
namespace {

std::string TextAt(Word word) { return reinterpret_cast<const char*>(word); }

void RequireZero(const Word* record, std::initializer_list<int> indexes) {
    for (const int index : indexes) {
        if (record[index] != 0) Violation("word " + std::to_string(index) + " of a definition is not 0");
    }
}

// From a text such as "dest as PictureKZV=nil" or "matrix() as integer".
Parameter ReadParameter(const std::string& text) {
    const std::size_t type = text.find(" as ") + 4;
    const std::size_t equals = text.find('=');
    const bool isArray = text.find("()") != std::string::npos;
    const std::size_t name = text.find_first_not_of(' ');
    return {text.substr(name, text.find_first_of("( ", name) - name),
            text.substr(type, equals - type) + (isArray ? "()" : ""), equals != std::string::npos};
}

// `table` points at two words: the address of the rows, and their number.
template <class Visit>
void ForEachRow(const Word* table, int wordsPerRow, Visit visit) {
    for (Word row = 0; row < table[1]; ++row) visit(reinterpret_cast<Word*>(table[0]) + row * wordsPerRow);
}

}  // namespace

std::string Lowercase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

Method::Method(const Word* record)
    : function(record[0]),
      setter(record[1]),
      declaration(TextAt(record[2])),
      flags(record[3]),
      name(declaration.substr(0, declaration.find_first_of("( "))) {
    std::string rest = Lowercase(declaration.substr(name.size()));
    if (rest.starts_with('(')) {
        const std::size_t close = rest.rfind(')');
        std::istringstream list(rest.substr(1, close - 1));
        for (std::string text; std::getline(list, text, ',');) parameters.push_back(ReadParameter(text));
        rest.erase(0, close + 1);
    }
    if (rest.starts_with(" as ")) resultType = rest.substr(4);
}

Property::Property(const Word* record)
    : name(TextAt(record[1])),
      type(TextAt(record[2])),
      flags(record[3]),
      getter(record[4]),
      setter(record[5]),
      param(record[6]) {
    RequireZero(record, {0, 7, 8, 9});
}

Class ReadClass(Word* record, Word dataOffset) {
    RequireZero(record, {2, 4, 5, 13, 14, 15, 16, 17, 21, 22});
    record[4] = dataOffset;

    Class read{.version = record[0],
               .name = TextAt(record[1]),
               .dataSize = record[3],
               .destructor = record[6],
               .flags = record[20]};
    ForEachRow(record + 7, 10, [&](const Word* row) { read.properties.emplace_back(row); });
    ForEachRow(record + 9, 4, [&](const Word* row) { read.methods.emplace_back(row); });
    ForEachRow(record + 23, 4, [&](const Word* row) { read.sharedMethods.emplace_back(row); });
    ForEachRow(record + 11, 2, [&](Word* row) {
        read.events.push_back(TextAt(row[0]));
        row[1] = EventToken;
    });
    ForEachRow(record + 18, 3, [&](const Word* row) {
        RequireZero(row, {1, 2});
        read.constants.push_back(TextAt(row[0]));
    });
    return read;
}

}  // namespace standin
