#include "screens/options/VolumeScale.h"

#include <cmath>

namespace {

constexpr double kFull = 10000.0;
constexpr double kHalving = 2000.0;
constexpr double kLn2 = 0.693147;

}  // namespace

int32_t SliderPositionOfVolume(int32_t volume) {
  return static_cast<int32_t>(kFull / std::pow(2.0, (kFull - volume) / kHalving));
}

// A position of 0 or less has no volume on the scale: the quietest.
int32_t VolumeOfSliderPosition(int32_t position) {
  if (position <= 0) return 0;
  return static_cast<int32_t>(kFull - kHalving * std::log(kFull / position) / kLn2);
}
