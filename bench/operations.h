#pragma once

#include <functional>
#include <string>
#include <vector>

#include "standin/host.h"

// Makes the pictures that an operation works on: noisy, and already touched.
struct Studio {
    standin::Ref Picture(int format) const { return Picture(format, width, height); }
    standin::Ref Picture(int format, int columns, int rows) const;
    standin::Ref HostPicture(int depth) const;

    int width, height;
    int windowBytes = 0;  // above 0, pictures are mapped, with windows of this size
};

struct Work {
    // Throws if the call was refused, which would be very fast and must not pass for a result.
    std::function<void()> run;

    // Of a method that has no result, and so refuses in silence: the picture that it must change.
    standin::Ref changes;
};

struct Operation {
    std::string name;
    double bar;      // in copies
    double sse2Bar;  // the same without AVX2; 0 if it has none
    std::function<Work(const Studio&)> prepare;
};

std::vector<Operation> Operations();

// What is hardest on small windows. These are not timed: their windows are counted.
struct WindowCase {
    std::string name;
    int bar;  // in windows
    std::function<Work(const Studio&)> prepare;
};

inline constexpr int UsualWindowBar = 5000;

std::vector<WindowCase> WindowCases();
