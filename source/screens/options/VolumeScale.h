#pragma once
#include <cstdint>

// The sound options' sliders are linear in loudness while volumes (0..10000) are
// logarithmic, 2000 to a halving; both conversions truncate toward zero.
int32_t SliderPositionOfVolume(int32_t volume);
int32_t VolumeOfSliderPosition(int32_t position);
