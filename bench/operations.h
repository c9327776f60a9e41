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

using Work = std::function<void()>;

struct Operation {
    std::string name;
    double bar;  // in copies
    std::function<Work(const Studio&)> prepare;
};

std::vector<Operation> Operations();
