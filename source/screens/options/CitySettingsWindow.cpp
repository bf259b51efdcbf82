/*
 * Builds the city settings dialog on "cityset.bmp". It lays out eight labels and eight upright
 * sliders from the kSliders table, then adds OK and Cancel buttons and makes the dialog modal.
 * SetValues and GetValues walk mSliders in kSliders order, so they need Initialize first and
 * arrays of kValueCount values.
 */
#include "screens/options/CitySettingsWindow.h"

#include "Drovane/toolkit/SliderWindow.h"
#include "StringIds.h"

using platform::Rect;

namespace {

constexpr const char* kPicture = "cityset.bmp";
constexpr const char* kThumb = "slidcity.bmp";
// The sliders take ids 3 to 10, in table order.
constexpr int32_t kFirstSliderId = 3;
constexpr int32_t kLabelFontHeight = 18;

// Holds one slider's range maximum and rectangle, with its label string and the label's rectangle.
struct SliderPlace {
  int32_t maximum;
  Rect slider;
  uint32_t label;
  Rect labelRect;
};

// Labels alternate above and below the row of sliders.
constexpr SliderPlace kSliders[CitySettingsWindow::kValueCount] = {
    {3, {42, 96, 68, 298}, kStringDifficulty, {42, 47, 128, 70}},
    {100, {111, 96, 137, 298}, kStringFireLevel, {52, 327, 136, 350}},
    {100, {179, 96, 205, 298}, kStringCrimeLevel, {179, 327, 265, 350}},
    {100, {248, 96, 274, 298}, kStringRescueLevel, {187, 47, 273, 69}},
    {100, {316, 96, 342, 298}, kStringRiotLevel, {314, 47, 400, 69}},
    {100, {385, 96, 411, 298}, kStringTrafficLevel, {323, 327, 408, 350}},
    {100, {454, 96, 480, 298}, kStringMedicalLevel, {452, 327, 536, 350}},
    {100, {522, 96, 548, 298}, kStringTransportLevel, {461, 47, 544, 70}},
};

}  // namespace

CitySettingsWindow::CitySettingsWindow(const Rect& rect, int32_t id, GraphicWindow* parent, CommandReceiver* notify,
                                       int32_t addToParent)
    : OkCancelDialog(kPicture, rect, id, parent, notify, addToParent, defaultTransparentIndex) {}

int32_t CitySettingsWindow::Initialize() {
  GraphicWindow::Initialize();
  for (const SliderPlace& place : kSliders) AddLabel(place.labelRect, place.label, kLabelFontHeight);
  for (int32_t k = 0; k < kValueCount; ++k) {
    // Slider k gets id kFirstSliderId + k and kSliders[k].maximum as its top value: 3 for
    // difficulty and 100 for each weight.
    mSliders[static_cast<size_t>(k)] = AddSlider(kSliders[k].slider, kFirstSliderId + k, 1, kThumb, nullptr, 0, kSliders[k].maximum);
  }
  AddButton(130, 376, kOkId, kStringCitySettingsOk);
  AddButton(364, 376, kCancelId, kStringCitySettingsCancel);
  BecomeModal();
  return 1;
}

void CitySettingsWindow::SetValues(const int32_t* values) {
  // A slider not yet made is skipped, and its value is ignored.
  for (size_t k = 0; k < mSliders.size(); ++k)
    if (mSliders[k]) mSliders[k]->SetValue(values[k]);
}

void CitySettingsWindow::GetValues(int32_t* values) const {
  // A slider not yet made reads as 0.
  for (size_t k = 0; k < mSliders.size(); ++k) values[k] = mSliders[k] ? mSliders[k]->GetValue() : 0;
}
