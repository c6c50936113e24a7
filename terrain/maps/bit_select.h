// SelectByBits: c ? x : y made from the numbers' bits, for the terrain's loops that work a row of
// cells side by side. A choice by bits is one the compiler can neither jump on nor leave out of a
// block worked as vector operations, and it keeps every bit of the chosen number, -0 and NaN too.
#pragma once

#include <bit>
#include <cstdint>

inline float SelectByBits(bool c, float x, float y) {
    const uint32_t mask = 0u - static_cast<uint32_t>(c);
    return std::bit_cast<float>((std::bit_cast<uint32_t>(x) & mask) | (std::bit_cast<uint32_t>(y) & ~mask));
}
