#pragma once
#include <cstdint>

// Integer divisions rounded to the nearest whole quotient, one function for each way of
// rounding an exact half. Each rounds from the truncated quotient and its remainder, so no
// dividend is too large to round. The divisor must not be 0.

// Halves up: 5 / 2 gives 3.
constexpr uint64_t DivideRoundingHalfUp(uint64_t dividend, uint64_t divisor) {
  const uint64_t quotient = dividend / divisor;
  const uint64_t remainder = dividend % divisor;
  return remainder >= divisor - remainder ? quotient + 1 : quotient;
}

// Halves down, of a 128-bit dividend (a 64-bit product scaled up): 5 / 2 gives 2. The
// quotient is cut to its low 64 bits.
constexpr uint64_t DivideRoundingHalfDown(unsigned __int128 dividend, uint64_t divisor) {
  const uint64_t quotient = static_cast<uint64_t>(dividend / divisor);
  const uint64_t remainder = static_cast<uint64_t>(dividend % divisor);
  return remainder > divisor - remainder ? quotient + 1 : quotient;
}

// Halves away from zero, as the system's MulDiv rounds: 5 / 2 gives 3 and -5 / 2 gives -3.
// INT64_MIN / -1, the one quotient out of range, wraps to INT64_MIN.
constexpr int64_t DivideRoundingHalfAwayFromZero(int64_t dividend, int64_t divisor) {
  const auto magnitude = [](int64_t value) {
    return value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  };
  const uint64_t rounded = DivideRoundingHalfUp(magnitude(dividend), magnitude(divisor));
  const bool negative = (dividend < 0) != (divisor < 0);
  return static_cast<int64_t>(negative ? 0 - rounded : rounded);
}
