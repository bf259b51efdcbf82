#pragma once
#include <vector>

#include "dataset/DataSetStep.h"

// The career cities' clips in smk/, drawn from "cities\career\cityN.mv2" by the city view
// for N from 0 to 30: "cityN_s.smk" (200 x 108), a slow sway of the view above the start
// site that loops, and "cityN_b.smk" (160 x 100), a pass over the city's centre. They run
// after the cities and every file the world starts from.
constexpr int32_t kCityPreviewWidth = 200;
constexpr int32_t kCityPreviewHeight = 108;
constexpr int32_t kCityPreviewFrames = 16;
constexpr int32_t kCityPassWidth = 160;
constexpr int32_t kCityPassHeight = 100;
constexpr int32_t kCityPassFrames = 20;

void AddCityClipSteps(std::vector<DataSetStep>& steps);
