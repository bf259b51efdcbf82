/*
 * Adds one step per scroll or slider bitmap, each drawn in code: the scroll strip, then the slider
 * thumb and track, each drawn once with false and once with true.
 */
#include "dataset/ScrollImageSteps.h"

#include "dataset/ControlImageSteps.h"
#include "imagefiles/ScrollImages.h"

void AddScrollImageSteps(std::vector<DataSetStep>& steps) {
  steps.push_back(DrawnImageStep("bmp/scroll.bmp", [] { return ScrollStripImage(); }));
  steps.push_back(DrawnImageStep("bmp/sliderth.bmp", [] { return SliderThumbImage(false); }));
  steps.push_back(DrawnImageStep("bmp/slidertv.bmp", [] { return SliderThumbImage(true); }));
  steps.push_back(DrawnImageStep("bmp/sliderbh.bmp", [] { return SliderTrackImage(false); }));
  steps.push_back(DrawnImageStep("bmp/sliderbv.bmp", [] { return SliderTrackImage(true); }));
}
