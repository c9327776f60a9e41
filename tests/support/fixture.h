// What every test stands on: freshly loaded plug-ins, and the proof at the end that they hold nothing.
#pragma once

#include <doctest/doctest.h>

#include <climits>
#include <cmath>
#include <sstream>

#include "standin/host.h"

using namespace standin;

// A setting from the environment: PLUGIN_FOLDER, or one of the random driver's.
std::string Setting(const char* name, const char* fallback);

struct BareHost {
    ~BareHost();
    void Load(const std::vector<std::string>& plugins = {"Lumari", "Veltra", "Quorix"});

    Host host;
};

struct LoadedHost : BareHost {
    LoadedHost() { Load(); }
};

#define PLUGIN_TEST(name) TEST_CASE_FIXTURE(LoadedHost, name)

using Numbers = std::vector<int>;

namespace doctest {

template <class Element>
struct StringMaker<std::vector<Element>> {
    static String convert(const std::vector<Element>& elements) {
        std::ostringstream text;
        for (const Element& element : elements) text << toString(element) << " ";
        return text.str().c_str();
    }
};

}  // namespace doctest

// The same on every platform, and for every test wherever it stands in the run.
Bytes Noise(std::size_t count);

inline Ref Block(Bytes bytes) { return Make<MemoryBlock>(std::move(bytes)); }
inline Ref Array(Numbers elements) { return Make<IntegerArray>(std::move(elements)); }

// Integer or Boolean properties, in one list to compare.
Numbers Properties(const Ref& object, std::initializer_list<const char*> names);

// Whether a method's result is true or an object.
bool Succeeded(const Value& result);

// Makes the call with its first, second, third... request refused. It must fail each time and leave as much
// held as it found, and succeed once nothing is refused.
void CheckFailsWhenRefused(unsigned requests, const std::function<Value()>& call);

// Makes every chance to yield a yield, for a picture whose YieldTicks is 1.
void LetTimeFly();

// A factory that logs each request as width, height, format, and answers with `make`.
Ref LoggingFactory(Numbers& log, const std::function<Ref(int width, int height, int format)>& make = nullptr);
