#include "dataset/OptionWindowImageSteps.h"

#include "dataset/ControlImageSteps.h"
#include "imagefiles/MessageBoxImages.h"
#include "imagefiles/ScrollImages.h"

namespace {

constexpr int32_t kListingWidth = 510;
constexpr int32_t kListingHeight = 410;
constexpr int32_t kCorner = 12;
// The headings and the two columns (64, 116)-(446, 326) below them; the list fill index.
constexpr PixelRect kColumnsWell{64, 98, 446, 326};
constexpr uint8_t kListFill = 189;
// A deep blue body, so the gold title and the orange button captions read on it.
constexpr uint8_t kBlueRamp = 80;
constexpr StripColours kBody{kBlueRamp + 5, kBlueRamp + 10, kBlueRamp + 1};

// The city settings: a well under each slider's track (32 x 192 from its top left), in a
// row across the middle, between the labels above and below.
constexpr int32_t kCitySettingsWidth = 590;
constexpr int32_t kCitySettingsHeight = 420;
constexpr int32_t kSliderTop = 96;
constexpr int32_t kSliderLefts[] = {42, 111, 179, 248, 316, 385, 454, 522};
constexpr int32_t kTrackWidth = 32;
constexpr int32_t kTrackHeight = 192;
constexpr uint8_t kWellFill = kBlueRamp + 1;

ControlImage ListingImage() {
  return DrawBoxImage(kListingWidth, kListingHeight, kCorner, kBody, {{kColumnsWell, kListFill}});
}

ControlImage CitySettingsImage() {
  std::vector<BoxPanel> wells;
  for (int32_t left : kSliderLefts) wells.push_back({{left, kSliderTop, left + kTrackWidth, kSliderTop + kTrackHeight}, kWellFill});
  return DrawBoxImage(kCitySettingsWidth, kCitySettingsHeight, kCorner, kBody, wells);
}

}  // namespace

void AddOptionWindowImageSteps(std::vector<DataSetStep>& steps) {
  steps.push_back(DrawnImageStep("bmp/menu4.bmp", ListingImage));
  steps.push_back(DrawnImageStep("bmp/cityset.bmp", CitySettingsImage));
  steps.push_back(DrawnImageStep("bmp/slidcity.bmp", CitySliderThumbImage));
}
