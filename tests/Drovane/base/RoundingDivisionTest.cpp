#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "Drovane/base/RoundingDivision.h"

namespace {

constexpr uint64_t kU64Max = std::numeric_limits<uint64_t>::max();
constexpr int64_t kI64Max = std::numeric_limits<int64_t>::max();
constexpr int64_t kI64Min = std::numeric_limits<int64_t>::min();

template <typename Dividend, typename Divisor, typename Quotient>
struct DivisionCase {
  Dividend dividend;
  Divisor divisor;
  Quotient quotient;
};

TEST(RoundingDivision, HalfUp) {
  const DivisionCase<uint64_t, uint64_t, uint64_t> cases[] = {
      {0, 1, 0},          {0, kU64Max, 0},   {4, 2, 2},  // exact
      {5, 2, 3},          {7, 2, 4},         {3, 6, 1},  // halves go up
      {2, 6, 0},          {4, 6, 1},                     // either side of a half
      {1, 3, 0},          {2, 3, 1},                     // an odd divisor has no half
      {kU64Max, 1, kU64Max},
      {kU64Max, 2, kU64Max / 2 + 1},                     // a half at the top does not overflow
      {kU64Max - 1, kU64Max, 1},
      {kU64Max / 2, kU64Max, 0},                         // just under a half
      {kU64Max / 2 + 1, kU64Max, 1},                     // just over
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DivideRoundingHalfUp(c.dividend, c.divisor), c.quotient) << c.dividend << " / " << c.divisor;
  }
}

TEST(RoundingDivision, HalfDownOfA128BitDividend) {
  const unsigned __int128 kPastU64 = static_cast<unsigned __int128>(kU64Max) + 1;
  const DivisionCase<unsigned __int128, uint64_t, uint64_t> cases[] = {
      {0, 1, 0},
      {0, kU64Max, 0},
      {4, 2, 2},
      {5, 2, 2},  // halves go down
      {7, 2, 3},
      {3, 6, 0},
      {4, 6, 1},  // past a half goes up
      {2, 3, 1},
      {1, 3, 0},
      {kPastU64 * 3, 3, 0},                  // the quotient 2^64 keeps its low 64 bits
      {kPastU64 * 1000000 - 1, 1000000, 0},  // rounded up to 2^64, kept as 0
      {kPastU64 - 1, 2, kU64Max / 2},        // a half under 2^64
      {kPastU64, kU64Max, 1},
      // A half far beyond 64 bits: (2^63 + 5.5) x 2^63 over 2^63.
      {(kPastU64 / 2 + 5) * (kPastU64 / 2) + kPastU64 / 4, kU64Max / 2 + 1, kU64Max / 2 + 6},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DivideRoundingHalfDown(c.dividend, c.divisor), c.quotient)
        << static_cast<uint64_t>(c.dividend >> 64) << ":" << static_cast<uint64_t>(c.dividend) << " / " << c.divisor;
  }
}

TEST(RoundingDivision, HalfAwayFromZero) {
  const DivisionCase<int64_t, int64_t, int64_t> cases[] = {
      {0, 1, 0},
      {0, -1, 0},
      {0, kI64Min, 0},
      {5, 2, 3},  // halves away from zero, whichever sign is negative
      {-5, 2, -3},
      {5, -2, -3},
      {-5, -2, 3},
      {4, 3, 1},  // the nearest otherwise
      {-4, 3, -1},
      {5, 3, 2},
      {-5, -3, 2},
      {1, 3, 0},
      {-1, 3, 0},
      {kI64Max, 1, kI64Max},
      {kI64Max, 2, kI64Max / 2 + 1},
      {kI64Min, 1, kI64Min},
      {kI64Min, 2, kI64Min / 2},
      {kI64Min + 1, 2, kI64Min / 2},  // a half, away from zero
      {kI64Max, kI64Min, -1},
      {kI64Min, kI64Max, -1},
      {1, kI64Min, 0},
      {kI64Min, kI64Min, 1},
      {kI64Min, -1, kI64Min},  // the one quotient out of range wraps
      {-65535 * 3 / 2, 65535, -1},  // the joysticks' scale: -1.49997 is -1
      {-65535 * 3 / 2 - 1, 65535, -2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DivideRoundingHalfAwayFromZero(c.dividend, c.divisor), c.quotient) << c.dividend << " / " << c.divisor;
  }
}

}  // namespace
