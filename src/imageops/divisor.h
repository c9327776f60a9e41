#pragma once

#include <bit>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "host/types.h"

// Divides by multiplying, which vectorises, where the quotient fits a byte. It is exact for every number of
// the unsigned type but its largest: the reciprocal is rounded to the nearer side, and where that is
// downwards, the number is first raised by 1.
template <class Number>
class Divisor {
public:
    explicit Divisor(int divisor) {
        const int spareBits = std::bit_width(static_cast<unsigned>(divisor)) - 1;
        const std::uint64_t belowPower = (std::uint64_t{1} << (bits + spareBits)) - 1;
        const auto remainder = static_cast<int>(belowPower % divisor) + 1;
        const bool roundsUp = remainder > divisor / 2 && remainder < divisor;
        reciprocal_ = static_cast<Number>(belowPower / divisor + roundsUp);
        raise_ = !roundsUp;
        toTopByte_ = static_cast<Number>(1 << (bits - 8 - spareBits));
    }

    Byte Divide(Number number) const {
        const auto high =
            static_cast<Number>(Product{static_cast<Number>(number + raise_)} * reciprocal_ >> bits);
        return static_cast<Byte>(static_cast<Number>(high * toTopByte_) >> (bits - 8));
    }

private:
    static constexpr int bits = std::numeric_limits<Number>::digits;
    using Product = std::conditional_t<bits <= 16, std::uint32_t, std::uint64_t>;

    Number reciprocal_;
    Number raise_;
    Number toTopByte_;  // a factor, since the compiler would widen 16-bit lanes for a variable shift
};
