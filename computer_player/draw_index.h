#pragma once
// Turning a draw in [0, 1) into a whole number below a bound.

#include <cmath>
#include <cstdint>

// The integer part of r * n, 0 to n - 1 for every draw r in [0, 1). The
// product is formed in double: in single precision the largest draw,
// 1 - 2^-24, times n could round up to n itself.
inline int16_t partie_entiere_tirage(float r, int n) {
    return static_cast<int16_t>(std::floor(static_cast<double>(r) * n));
}

// The number of a list entry drawn by r among n entries numbered from 1:
// the integer part of r * n + 1, which is 1 to n.
inline int16_t numero_tire(float r, int n) {
    return static_cast<int16_t>(std::floor(static_cast<double>(r) * n + 1.0));
}
