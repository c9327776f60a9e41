// The values that cross between the host and a plug-in.
#pragma once

#include <cstdint>

using Byte = std::uint8_t;
using Int64 = std::int64_t;

// The host's Boolean is one byte in which anything but 0 is true, so it cannot be received as a bool.
using HostBoolean = std::uint8_t;

// &hRRGGBB.
using Colour = int;

constexpr Byte RedOf(Colour colour) { return static_cast<Byte>(colour >> 16); }
constexpr Byte GreenOf(Colour colour) { return static_cast<Byte>(colour >> 8); }
constexpr Byte BlueOf(Colour colour) { return static_cast<Byte>(colour); }

// Opaque handles, with nullptr for nil. Whatever is not a string comes as an object, even an array.
using REALobject = struct HostObject*;
using REALstring = struct HostString*;

// The host counts in 32-bit integers. We compute sizes in 64 bits and ask this before narrowing them.
constexpr bool FitsHostSize(Int64 size) { return size >= 0 && size <= INT32_MAX; }
