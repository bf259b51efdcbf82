#pragma once
#include <chrono>

namespace platform {

// Keeps a window's presents at the display's rate where nothing else does (no vertical
// sync): each present is due one refresh period after the one before. A present that comes
// late is not made up for by presenting faster afterwards.
class PresentPacer {
public:
  using Clock = std::chrono::steady_clock;

  explicit PresentPacer(Clock::duration period) : mPeriod(period) {}

  // How long to wait before presenting at `now`; counts that present as made.
  Clock::duration WaitBefore(Clock::time_point now);

  // The refresh period of a display of that many hertz; 60 Hz when the rate is unknown (0).
  static Clock::duration PeriodOf(int hertz);

private:
  Clock::duration mPeriod;
  Clock::time_point mDue{};
  bool mStarted = false;
};

}  // namespace platform
