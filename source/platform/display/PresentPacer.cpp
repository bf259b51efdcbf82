#include "platform/display/PresentPacer.h"

namespace platform {

PresentPacer::Clock::duration PresentPacer::WaitBefore(Clock::time_point now) {
  // More than a period behind: the pace starts again from now.
  if (!mStarted || now > mDue + mPeriod) mDue = now;
  mStarted = true;
  const Clock::duration wait = mDue > now ? mDue - now : Clock::duration::zero();
  mDue += mPeriod;
  return wait;
}

PresentPacer::Clock::duration PresentPacer::PeriodOf(int hertz) {
  constexpr int kUnknownRateHertz = 60;
  const int rate = hertz > 0 ? hertz : kUnknownRateHertz;
  return std::chrono::duration_cast<Clock::duration>(std::chrono::nanoseconds(1'000'000'000LL / rate));
}

}  // namespace platform
