/*
 * Builds the sound dialog's controls and moves settings into and out of them. Initialize creates
 * the labels, two check boxes, three sliders and the OK and Cancel buttons, keeping pointers to
 * the boxes and sliders. The Set methods load stored values, passing volumes through the
 * logarithmic slider scale, and the Get methods read them back. The radio methods check only
 * mRadioVolume before touching the station slider and the check boxes, so they rely on Initialize
 * having created every control.
 */
#include "screens/options/SoundOptionsWindow.h"

#include <algorithm>

#include "Drovane/toolkit/ButtonWindow.h"
#include "Drovane/toolkit/SliderWindow.h"
#include "StringIds.h"
#include "screens/dialogs/SoundCheckBox.h"
#include "screens/options/VolumeScale.h"

using platform::Rect;

namespace {

constexpr const char* kPicture = "sound.bmp";
constexpr const char* kCheckPicture = "check.bmp";
constexpr const char* kStationTrack = "radiotv.bmp";
constexpr const char* kStationThumb = "station.bmp";
// OK stands 28 pixels above Cancel: their buttons are lower than the other dialogs', so
// that the two stand apart.
constexpr const char* kButtonPicture = "sndbtn.bmp";
constexpr int32_t kDjId = 3, kCommercialsId = 4;
constexpr int32_t kEffectVolumeId = 6, kStationId = 10, kRadioVolumeId = 11;
// Slider range for both volumes. The bottom, 320, converts to a volume of 68 (10000 - 2000 *
// log2(10000 / 320)).
constexpr int32_t kLowestPosition = 320;
constexpr int32_t kHighestPosition = 10000;
// Below this the radio volume slider reads as the radio switched off.
constexpr int32_t kRadioOnPosition = 600;
// The SoundCheckBox states that are compared against and set.
constexpr int32_t kTicked = 2, kUnticked = 1;
constexpr int32_t kLabelFontHeight = 14;

struct Label {
  Rect rect;
  uint32_t string;
};
constexpr Label kLabels[] = {
    {{150, 368, 280, 383}, kStringGameVolume},
    {{113, 287, 210, 302}, kStringCommercials},
    {{214, 287, 316, 302}, kStringDj},
    {{348, 287, 382, 302}, kStringRadioVolume}};

SoundCheckBox* AddCheckBox(GraphicWindow* parent, int32_t left, int32_t top, int32_t id) {
  auto* box = new SoundCheckBox({left, top, left + 1, top + 1}, id, parent, kCheckPicture, parent, 1);
  box->Initialize();
  return box;
}

}  // namespace

SoundOptionsWindow::SoundOptionsWindow(const Rect& rect, int32_t id, GraphicWindow* parent, CommandReceiver* notify,
                                       int32_t addToParent)
    : OkCancelDialog(kPicture, rect, id, parent, notify, addToParent, defaultTransparentIndex) {}

int32_t SoundOptionsWindow::Initialize() {
  GraphicWindow::Initialize();
  for (const Label& label : kLabels) AddLabel(label.rect, label.string, kLabelFontHeight);
  mCommercials = AddCheckBox(this, 143, 253, kCommercialsId);
  mDj = AddCheckBox(this, 251, 253, kDjId);
  mEffectVolume = AddSlider({120, 334, 312, 366}, kEffectVolumeId, 0, nullptr, nullptr, kLowestPosition,
                            kHighestPosition);
  mRadioVolume = AddSlider({350, 78, 382, 270}, kRadioVolumeId, 1, nullptr, nullptr, kLowestPosition,
                           kHighestPosition);
  // Starts at 0..2; SetRadioSettings replaces the maximum with the real station count.
  mStation = AddSlider({393, 91, 439, 279}, kStationId, 1, kStationThumb, kStationTrack, 0, 2);
  AddButton(334, 331, kOkId, kStringSoundOk, kButtonPicture);
  AddButton(334, 359, kCancelId, kStringSoundCancel, kButtonPicture);
  BecomeModal();
  return 1;
}

int32_t SoundOptionsWindow::SetEffectVolume(const int32_t* volume) {
  // A null volume leaves the slider unchanged.
  if (mEffectVolume && volume) mEffectVolume->SetValue(SliderPositionOfVolume(*volume));
  return 1;
}

int32_t SoundOptionsWindow::GetEffectVolume(int32_t* volume) const {
  // Without the slider the result is 0, and it is still written through the pointer.
  const int32_t result = mEffectVolume ? VolumeOfSliderPosition(mEffectVolume->GetValue()) : 0;
  if (volume) *volume = result;
  return result;
}

int32_t SoundOptionsWindow::SetRadioSettings(const RadioState* state, int32_t stationCount) {
  if (!state || !mRadioVolume) return 1;
  // A disabled radio puts the slider at 0, below its range. GetRadioSettings reads anything under
  // 600 as off, so an unchanged dialog stores the radio off again.
  mRadioVolume->SetValue(state->enabled ? SliderPositionOfVolume(state->volume) : 0);
  // With no stations, lastStation is 0, and the station is clamped to 0.
  const int32_t lastStation = std::max(0, stationCount - 1);
  // A changed maximum leaves the value alone: it is put back in range here.
  mStation->SetMaximum(lastStation);
  mStation->SetValue(std::clamp(state->stationIndex, 0, lastStation));
  mDj->SetState(state->djSetting ? kTicked : kUnticked);
  mCommercials->SetState(state->commercialsSetting ? kTicked : kUnticked);
  return 1;
}

void SoundOptionsWindow::GetRadioSettings(RadioState* state) const {
  if (!state || !mRadioVolume) return;
  int32_t position = mRadioVolume->GetValue();
  // Everything under 600 counts as off. For example, position 450 becomes 320, which gives enabled
  // 0 and volume 68. Position 600 gives enabled 1 and volume 1882.
  if (position < kRadioOnPosition) position = kLowestPosition;
  state->enabled = position == kLowestPosition ? 0 : 1;
  state->volume = VolumeOfSliderPosition(position);
  state->stationIndex = mStation->GetValue();
  state->djSetting = mDj->GetState() == kTicked ? 1 : 0;
  state->commercialsSetting = mCommercials->GetState() == kTicked ? 1 : 0;
  state->languageFallback = 1;
}
