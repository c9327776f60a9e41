#pragma once

#include <cstdint>

#include "host/types.h"

// The results of a formula in doubles for every 16-bit input: looking up is faster than working out.
struct WideTable {
    using Index = std::uint16_t;

    void LookUp(Byte* out, const Index* indexes, int count) const {
#pragma GCC unroll 8
        for (int i = 0; i < count; ++i) out[i] = entries[indexes[i]];
    }

    Byte entries[UINT16_MAX + 1];
};
