#pragma once

#include <algorithm>

#include "host/types.h"

// A fraction is cut off. A floating-point value must not be NaN.
template <class Number>
constexpr Byte ClampToByte(Number value) {
    return static_cast<Byte>(std::min<Number>(std::max<Number>(value, 0), 255));
}

// The nearest position in 0 to size - 1.
constexpr int ClampToEdge(Int64 position, int size) {
    return static_cast<int>(std::clamp<Int64>(position, 0, size - 1));
}
