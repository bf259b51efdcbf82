#include "dataset/OptionWindowImageSteps.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "dataset/ControlImageSteps.h"
#include "dataset/GraphicsPreviewImages.h"
#include "imagefiles/MessageBoxImages.h"
#include "imagefiles/RadioSetPicture.h"
#include "imagefiles/ScrollImages.h"

namespace {

constexpr int32_t kListingWidth = 510;
constexpr int32_t kListingHeight = 410;
constexpr int32_t kCorner = 12;
// The headings and the two columns (64, 116)-(446, 326) below them; the list fill index.
constexpr PixelRect kColumnsWell{64, 98, 446, 326};
constexpr uint8_t kListFill = 189;
// A deep blue body, so the gold labels read on it, on its light edges too.
constexpr uint8_t kBlueRamp = 80;
constexpr StripColours kBody{kBlueRamp + 5, kBlueRamp + 8, kBlueRamp + 1};

// The city settings: a well under each slider's track (32 x 192 from its top left), in a
// row across the middle, between the labels above and below.
constexpr int32_t kCitySettingsWidth = 590;
constexpr int32_t kCitySettingsHeight = 420;
constexpr int32_t kSliderTop = 96;
constexpr int32_t kSliderLefts[] = {42, 111, 179, 248, 316, 385, 454, 522};
constexpr int32_t kTrackWidth = 32;
constexpr int32_t kTrackHeight = 192;
constexpr uint8_t kWellFill = kBlueRamp + 1;
// The labels sit between two sliders, alternately above and below the row: a gold leader
// line runs from under (or over) each label's middle to the end of its own slider. The
// labels' middles across the dialog and whether they are above, slider by slider.
struct SliderLabel {
  int32_t middle;
  bool above;
};
constexpr SliderLabel kSliderLabels[] = {{85, true},   {94, false},  {222, false}, {230, true},
                                         {357, true},  {365, false}, {494, false}, {502, true}};
constexpr int32_t kSliderWidth = 26;
constexpr int32_t kSliderBottom = 298;
constexpr int32_t kLabelsAboveBottom = 72;
constexpr int32_t kLabelsBelowTop = 325;
constexpr int32_t kLeaderGap = 3;
constexpr uint8_t kLeaderColour = 78;

// The sound options: wells under the effect slider's track (192 x 32 across), the radio
// volume's (32 x 192 upright) and the station dial (46 x 188).
constexpr int32_t kSoundWidth = 460;
constexpr int32_t kSoundHeight = 395;
constexpr PixelRect kEffectWell{120, 334, 312, 366};
constexpr PixelRect kRadioVolumeWell{350, 78, 382, 270};
constexpr PixelRect kStationWell{393, 91, 439, 279};
constexpr int32_t kDialWidth = 46;
constexpr int32_t kDialHeight = 188;
constexpr int32_t kDialTickPitch = 16;
constexpr int32_t kNeedleHeight = 10;
constexpr uint8_t kDialFace = 33;  // near black
constexpr uint8_t kDialTick = 255;  // white
constexpr uint8_t kNeedle = 102;  // red
constexpr uint8_t kNeedleFrame = 7;  // silver

uint8_t& At(ControlImage& image, int32_t x, int32_t y) {
  return image.pixels[static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)];
}

// The radio the dialog tunes, drawn left of its controls above the two switches.
constexpr int32_t kRadioSetLeft = 40;
constexpr int32_t kRadioSetTop = 60;

ControlImage SoundOptionsImage() {
  ControlImage image = DrawBoxImage(kSoundWidth, kSoundHeight, kCorner, kBody,
                                    {{kEffectWell, kWellFill}, {kRadioVolumeWell, kWellFill}, {kStationWell, kWellFill}});
  const ControlImage radio = RadioSetPicture();
  for (int32_t y = 0; y < radio.height; ++y) {
    for (int32_t x = 0; x < radio.width; ++x) {
      const uint8_t pixel = radio.pixels[static_cast<size_t>(y * radio.width + x)];
      if (pixel != kControlTransparentIndex) At(image, kRadioSetLeft + x, kRadioSetTop + y) = pixel;
    }
  }
  return image;
}

// The station slider's track: a dark tuning dial with a tick every 16 rows, long ones
// every fourth, down both sides.
ControlImage StationDialImage() {
  ControlImage dial{kDialWidth, kDialHeight, std::vector<uint8_t>(static_cast<size_t>(kDialWidth) * kDialHeight, kDialFace)};
  for (int32_t y = kDialTickPitch / 2; y < kDialHeight; y += kDialTickPitch) {
    const int32_t length = (y / kDialTickPitch) % 4 == 0 ? 12 : 6;
    for (int32_t x = 0; x < length; ++x) {
      At(dial, 2 + x, y) = kDialTick;
      At(dial, kDialWidth - 3 - x, y) = kDialTick;
    }
  }
  return dial;
}

// The station slider's thumb: a red needle across the dial in a silver frame.
ControlImage StationNeedleImage() {
  ControlImage needle{kDialWidth, kNeedleHeight,
                      std::vector<uint8_t>(static_cast<size_t>(kDialWidth) * kNeedleHeight, kControlTransparentIndex)};
  for (int32_t x = 0; x < kDialWidth; ++x) {
    At(needle, x, 0) = At(needle, x, kNeedleHeight - 1) = kNeedleFrame;
    for (int32_t y = kNeedleHeight / 2 - 1; y <= kNeedleHeight / 2; ++y) At(needle, x, y) = kNeedle;
  }
  return needle;
}

// The graphics options: the preview's well (sky, ground and building), the fog slider's
// track (192 x 32 across) and a well under the three boxes and the three policies.
constexpr int32_t kRenderWidth = 540;
constexpr int32_t kRenderHeight = 390;
constexpr PixelRect kPreviewWell{331, 56, 531, 180};
constexpr PixelRect kFogWell{72, 213, 264, 245};

ControlImage GraphicsOptionsImage() {
  return DrawBoxImage(kRenderWidth, kRenderHeight, kCorner, kBody, {{kPreviewWell, kWellFill}, {kFogWell, kWellFill}});
}

void AddGraphicsPreviewSteps(std::vector<DataSetStep>& steps) {
  steps.push_back(DrawnImageStep("bmp/skycool.bmp", [] { return PreviewSkyImage(true); }));
  steps.push_back(DrawnImageStep("bmp/skygray.bmp", [] { return PreviewSkyImage(false); }));
  for (const bool high : {true, false}) {
    for (const bool textured : {true, false}) {
      const std::string name = std::string(high ? "hi" : "lo") + (textured ? "tx" : "no") + ".bmp";
      steps.push_back(DrawnImageStep("bmp/grnd" + name, [=] { return PreviewGroundImage(high, textured); }));
      steps.push_back(DrawnImageStep("bmp/bldg" + name, [=] { return PreviewBuildingImage(high, textured); }));
    }
  }
}

ControlImage ListingImage() {
  return DrawBoxImage(kListingWidth, kListingHeight, kCorner, kBody, {{kColumnsWell, kListFill}});
}

// A one-pixel line between two points, both ends drawn.
void DrawLine(ControlImage& image, int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t colour) {
  const int32_t steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
  for (int32_t i = 0; i <= steps; ++i) {
    const int32_t x = x0 + (steps ? ((x1 - x0) * i * 2 + steps) / (2 * steps) : 0);
    const int32_t y = y0 + (steps ? ((y1 - y0) * i * 2 + steps) / (2 * steps) : 0);
    At(image, x, y) = colour;
  }
}

ControlImage CitySettingsImage() {
  std::vector<BoxPanel> wells;
  for (int32_t left : kSliderLefts) wells.push_back({{left, kSliderTop, left + kTrackWidth, kSliderTop + kTrackHeight}, kWellFill});
  ControlImage image = DrawBoxImage(kCitySettingsWidth, kCitySettingsHeight, kCorner, kBody, wells);
  for (size_t k = 0; k < std::size(kSliderLabels); ++k) {
    const SliderLabel& label = kSliderLabels[k];
    const int32_t sliderMiddle = kSliderLefts[k] + kSliderWidth / 2;
    if (label.above) {
      DrawLine(image, label.middle, kLabelsAboveBottom, sliderMiddle, kSliderTop - kLeaderGap, kLeaderColour);
    } else {
      DrawLine(image, sliderMiddle, kSliderBottom + kLeaderGap, label.middle, kLabelsBelowTop, kLeaderColour);
    }
  }
  return image;
}

}  // namespace

void AddOptionWindowImageSteps(std::vector<DataSetStep>& steps) {
  steps.push_back(DrawnImageStep("bmp/menu4.bmp", ListingImage));
  steps.push_back(DrawnImageStep("bmp/cityset.bmp", CitySettingsImage));
  steps.push_back(DrawnImageStep("bmp/slidcity.bmp", CitySliderThumbImage));
  steps.push_back(DrawnImageStep("bmp/sound.bmp", SoundOptionsImage));
  steps.push_back(DrawnImageStep("bmp/radiotv.bmp", StationDialImage));
  steps.push_back(DrawnImageStep("bmp/station.bmp", StationNeedleImage));
  steps.push_back(DrawnImageStep("bmp/render.bmp", GraphicsOptionsImage));
  steps.push_back(DrawnImageStep("bmp/rendscrl.bmp", [] { return SliderThumbImage(false); }));
  AddGraphicsPreviewSteps(steps);
}
