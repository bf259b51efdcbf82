#include "shell/modes/CareerVideoRect.h"

#include <algorithm>

namespace {

// A clip far taller than wide is cut to the rows a screen could ever have, so the sums
// below stay in range.
constexpr int64_t kTallestClip = 1 << 20;

int32_t EvenBelow(int32_t row) { return row & ~1; }

}  // namespace

bool CareerVideoRect(int32_t videoWidth, int32_t videoHeight, int32_t screenWidth, int32_t screenHeight,
                     platform::Rect& rect) {
  if (videoWidth <= 0 || videoHeight <= 0) return false;
  const auto height = static_cast<int32_t>(std::min(int64_t{videoHeight} * screenWidth / videoWidth, kTallestClip));
  const int32_t top = (screenHeight - height) / 2;
  rect = {0, EvenBelow(top), screenWidth, EvenBelow(top + height)};
  return true;
}
