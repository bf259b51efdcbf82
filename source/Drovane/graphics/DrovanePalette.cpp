/*
 * Turns palette colours into screen palette entries for indexes 10-245 and writes them to
 * lpPalette, either at once or in timed steps, each shown at the vertical blank. A fade works on a
 * 256-entry array and moves each component towards its goal with one of the StepRule functions. It
 * then busy-waits until that step's share of the duration has passed. Each fade raises the thread
 * priority for its whole run and returns early when there is no display object or screen palette.
 */
#include "Drovane/graphics/DrovanePalette.h"

#include <algorithm>
#include <array>
#include <vector>

#include "Drovane/graphics/DirectDrawObject.h"
#include "Drovane/debug/ErrorReport.h"
#include "platform/system/Clock.h"
#include "platform/display/ScreenColours.h"
#include "platform/display/StaticColours.h"
#include "platform/display/SystemPalette.h"
#include "platform/system/ThreadPriority.h"

using namespace platform;

GamePalette gGamePalette;

namespace {

using ScreenColours = std::array<PaletteEntry, 256>;

constexpr uint8_t kGameColourFlags = kPaletteReserved | kPaletteNoCollapse;
constexpr uint32_t kGameColourCount = kLastGameColour - kFirstGameColour + 1;
constexpr int32_t kHalvingSteps = 64;
constexpr int32_t kMaxFadeSteps = 200;

// Red comes from bits 16-23, green from 8-15 and blue from 0-7; 0x00FF8000 gives red 255, green
// 128 and blue 0.
PaletteEntry ToScreenEntry(uint32_t colour) {
  return {static_cast<uint8_t>(colour >> 16), static_cast<uint8_t>(colour >> 8), static_cast<uint8_t>(colour),
          kGameColourFlags};
}

// Indexes 10-245 from count colours (black past the end), every one with the game's flags.
ScreenColours GameColours(const uint32_t* entries, int32_t count) {
  ScreenColours colours{};
  for (int32_t i = kFirstGameColour; i <= kLastGameColour; ++i) {
    // Indexes outside 10-245 stay zero. Null entries, or an index at or past count, give black.
    colours[static_cast<size_t>(i)] = ToScreenEntry(entries && i < count ? entries[i] : 0);
  }
  return colours;
}

// At the next vertical blank, the colours' 10-245 into the screen palette.
void ShowAtBlank(const ScreenColours& colours) {
  lpDD->WaitForVerticalBlank(kWaitBlankBegin);
  lpPalette->SetEntries(kFirstGameColour, kGameColourCount, &colours[kFirstGameColour]);
}

// Busy-waits. The unsigned subtraction still gives the elapsed time when the millisecond counter
// wraps.
void WaitForStepEnd(uint32_t start, uint32_t stepTime) {
  while (GetSystemTimeMs() - start < stepTime) {
  }
}

// The fades run at the highest priority and give the caller's priority back.
class RaisedPriority {
public:
  // The caller's priority is saved before it is raised. The destructor puts it back on every
  // return path, early returns included.
  RaisedPriority() : mSaved(GetThreadPriority()) { SetThreadPriority(kThreadPriorityHighest); }
  ~RaisedPriority() { SetThreadPriority(mSaved); }
  RaisedPriority(const RaisedPriority&) = delete;
  RaisedPriority& operator=(const RaisedPriority&) = delete;

private:
  int mSaved;
};

// One component's next value from its value c, its target and the step's fraction n / d.
using StepRule = int32_t (*)(int32_t c, int32_t target, int32_t n, int32_t d);

// 64 timed steps; before each step whose number is a multiple of 16 the divisor halves
// (64, then 32, 16, 8, 4) and the numerator is one less.
void RunHalvingFade(ScreenColours colours, PaletteEntry target, uint32_t duration, StepRule rule) {
  // Integer division: 1000 ms gives 15 ms a step.
  const uint32_t stepTime = duration / kHalvingSteps;
  int32_t n = 63;
  int32_t d = 64;
  for (int32_t step = 0; step < kHalvingSteps; ++step) {
    const uint32_t start = GetSystemTimeMs();
    // Steps 0, 16, 32 and 48 halve d to 32, 16, 8 and 4, with n 31, 15, 7 and 3. Because the first
    // halving comes before step 0, 63/64 is never used here.
    if (step % (kHalvingSteps / 4) == 0) {
      d /= 2;
      n = d - 1;
    }
    // Each step applies the rule to the values left by the step before, so the change compounds;
    // TowardsBlack at 31/32 takes 255 to 247 on step 0.
    for (int32_t i = kFirstGameColour; i <= kLastGameColour; ++i) {
      PaletteEntry& e = colours[static_cast<size_t>(i)];
      e.red = static_cast<uint8_t>(rule(e.red, target.red, n, d));
      e.green = static_cast<uint8_t>(rule(e.green, target.green, n, d));
      e.blue = static_cast<uint8_t>(rule(e.blue, target.blue, n, d));
    }
    ShowAtBlank(colours);
    WaitForStepEnd(start, stepTime);
  }
}

// The distance to 255 shrinks to n/d of itself; the target argument is not used. With c 0 and
// 31/32: 255 - 255*31/32 = 8.
int32_t TowardsWhite(int32_t c, int32_t, int32_t n, int32_t d) { return 255 - (255 - c) * n / d; }
int32_t TowardsBlack(int32_t c, int32_t, int32_t n, int32_t d) { return c * n / d; }
// Moves c by n/d of the gap; c 0, target 200 and 31/32 give 6200/32 = 193.
int32_t TowardsTarget(int32_t c, int32_t target, int32_t n, int32_t d) { return c + n * (target - c) / d; }
// Leaves n/d of the previous gap; previous 0, target 200 and 31/32 give 200 - 193 = 7.
int32_t CloseOnTarget(int32_t previous, int32_t target, int32_t n, int32_t d) {
  return target - n * (target - previous) / d;
}

}  // namespace

DrovanePalette::DrovanePalette(uint32_t* entries, int32_t ownsEntries, int32_t count)
    : mpEntries(entries), mCount(count), mOwnsEntries(ownsEntries) {}

// Frees the entries only when this palette was built as their owner.
DrovanePalette::~DrovanePalette() {
  if (mOwnsEntries && mpEntries) delete[] mpEntries;
}

// Not bounds-checked; the index must be below mCount.
void DrovanePalette::GetEntry(int32_t index, uint32_t* pEntry) const { *pEntry = mpEntries[index]; }

void DrovanePalette::FindNearestColor(const uint32_t* pColor, int32_t* pIndex) const {
  *pIndex = platform::NearestColourIndex(mpEntries, mCount, *pColor);
}

void DrovanePalette::FadeToWhite(uint32_t duration) {
  RaisedPriority priority;
  // The priority is raised before this check, so even this early return raises it and then
  // restores it.
  if (!lpPalette || !lpDD) return;
  RunHalvingFade(GameColours(mpEntries, mCount), {}, duration, TowardsWhite);
}

void DrovanePalette::FadeToBlack(uint32_t duration) {
  RaisedPriority priority;
  if (!lpPalette || !lpDD) return;
  RunHalvingFade(GameColours(mpEntries, mCount), {}, duration, TowardsBlack);
}

void DrovanePalette::FadeToColor(uint32_t color, uint32_t duration) {
  RaisedPriority priority;
  if (!lpPalette || !lpDD) return;
  RunHalvingFade(GameColours(mpEntries, mCount), ToScreenEntry(color), duration, TowardsTarget);
}

void DrovanePalette::FadeBetween(uint32_t color, uint32_t duration, int32_t steps) {
  FadeBetween(color, mpEntries, duration, steps);
}

void DrovanePalette::FadeBetween(uint32_t color, const uint32_t* entries, uint32_t duration, int32_t steps) {
  RaisedPriority priority;
  if (!lpPalette || !lpDD) return;
  // Count 256 reads indexes 10-245 from entries, so a non-null array needs at least 246 colours;
  // null entries give a black target.
  const ScreenColours target = GameColours(entries, 256);
  if (steps < 1) {
    ShowAtBlank(target);
    return;
  }
  // stepTime uses the caller's step count before the cap. With 400 steps over 4000 ms, each of the
  // 200 steps gets 10 ms, so the fade takes about half the duration.
  const uint32_t stepTime = duration / static_cast<uint32_t>(steps);
  steps = std::min(steps, kMaxFadeSteps);
  // Kept at least 1 so the modulus below never divides by zero; 2 or 3 steps give 1.
  const int32_t quarter = std::max(steps / 4, 1);
  // Every palette starts black. Palette 0 then takes the start colour in 10-245, and the last
  // takes the target.
  std::vector<ScreenColours> palettes(static_cast<size_t>(steps), GameColours(nullptr, 0));
  const PaletteEntry start = ToScreenEntry(color);
  for (int32_t i = kFirstGameColour; i <= kLastGameColour; ++i) palettes[0][static_cast<size_t>(i)] = start;
  palettes.back() = target;
  int32_t n = 63;
  int32_t d = 64;
  // Only the steps in between are computed and shown; palette 0 is just the starting point for
  // step 1. With 2 steps the loop does not run.
  for (int32_t s = 1; s <= steps - 2; ++s) {
    const uint32_t begin = GetSystemTimeMs();
    // Here s starts at 1, so when quarter is above 1 the first steps still use 63/64 and stay
    // close to the start colour.
    if (s % quarter == 0) {
      d /= 2;
      n = d - 1;
    }
    const ScreenColours& previous = palettes[static_cast<size_t>(s - 1)];
    ScreenColours& current = palettes[static_cast<size_t>(s)];
    for (int32_t i = kFirstGameColour; i <= kLastGameColour; ++i) {
      const PaletteEntry& p = previous[static_cast<size_t>(i)];
      const PaletteEntry& t = target[static_cast<size_t>(i)];
      current[static_cast<size_t>(i)] = {static_cast<uint8_t>(CloseOnTarget(p.red, t.red, n, d)),
                                         static_cast<uint8_t>(CloseOnTarget(p.green, t.green, n, d)),
                                         static_cast<uint8_t>(CloseOnTarget(p.blue, t.blue, n, d)), kGameColourFlags};
    }
    ShowAtBlank(current);
    WaitForStepEnd(begin, stepTime);
  }
  // The target itself is shown last, so the fade ends exactly on it even where the integer steps
  // fall short.
  ShowAtBlank(palettes.back());
}

void DrovanePalette::ImplementNewPalette(const uint32_t* entries) {
  // Writes at once, with no wait for the blank and no need for lpDD.
  if (!lpPalette || !entries) return;
  const ScreenColours colours = GameColours(entries, 256);
  const ResultCode result = lpPalette->SetEntries(kFirstGameColour, kGameColourCount, &colours[kFirstGameColour]);
  // A failed write is reported here and not returned.
  if (result != kResultOk) ReportDirectDrawError(result, "Error in DrovanePalette::ImplementNewPalette after SetEntries()");
}

void DrovanePalette::FillWithColor(uint32_t color) {
  if (!lpPalette || !lpDD) return;
  // All 256 entries are filled, but ShowAtBlank sends only 10-245.
  ScreenColours colours{};
  colours.fill(ToScreenEntry(color));
  ShowAtBlank(colours);
}

void RealizeBlackPalette() {
  ScreenColours black{};
  black.fill({0, 0, 0, kGameColourFlags});
  // All 256 entries are passed as black, 0-9 and 246-255 included.
  RealizeSystemPalette(black.data());
}
