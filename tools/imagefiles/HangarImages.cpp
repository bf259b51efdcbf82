#include "imagefiles/HangarImages.h"

#include "imagefiles/ControlStrip.h"
#include "imagefiles/PaletteRamps.h"

ControlImage HangarButtonImage(bool day) {
  const uint8_t base = day ? ramp::kTeal : ramp::kBlue;
  const auto shade = [base](int32_t step) { return static_cast<uint8_t>(base + step); };
  // Light enough under the black captions, the shaded edges too.
  const StripColours raised = day ? StripColours{shade(11), shade(15), shade(8)} : StripColours{shade(11), shade(14), shade(10)};
  const StripColours greyed{shade(6), shade(9), shade(3)};
  // Wide enough for the longest caption, "Mission Log", at the caption's height.
  constexpr int32_t kWidth = 146;
  return {3 * kWidth, 40, DrawControlStrip(kWidth, 40, ControlShape::kBox, {{greyed}, {raised}, {raised, true}})};
}
