#pragma once

#include <algorithm>
#include <cstring>

#include "host/types.h"

// Fills `length` bytes with repeats of the first `period`, which are in place already.
inline void RepeatPattern(Byte* bytes, int period, int length) {
    for (int filled = period; filled < length; filled *= 2) {
        std::memcpy(bytes + filled, bytes, std::min(filled, length - filled));
    }
}
