/*
 * Builds the modal city settings dialog from toolkit child windows and turns its buttons and the
 * Escape key into two report codes for the opener. Initialize makes a label and a slider for each
 * row of kSliders plus the two buttons as children of this window, and keeps only the sliders, in
 * mSliders. SetValues and GetValues walk mSliders by index, so values[k] belongs to the slider
 * built from kSliders[k]. Report passes a code to the notify receiver, which does its reading and
 * closing inside the dispatch bracket.
 */
#include "screens/CitySettingsWindow.h"

#include "Drovane/BackBuffer.h"
#include "Drovane/LanguageStrings.h"
#include "Drovane/toolkit/DispatchBracket.h"
#include "Drovane/toolkit/SliderWindow.h"
#include "Drovane/toolkit/TextWindow.h"
#include "platform/VirtualKeys.h"
#include "screens/ControlsColors.h"
#include "screens/SoundPushButton.h"

using platform::Rect;

namespace {

constexpr const char* kPicture = "cityset.bmp";
constexpr const char* kThumb = "slidcity.bmp";
constexpr const char* kButtonPicture = "button.bmp";
constexpr int32_t kSliderEndMargin = 8;
// Slider k gets child id 3 + k, above the buttons' ids 1 and 2, so DoCommand can tell either
// button from every slider by id alone.
constexpr int32_t kFirstSliderId = 3;
constexpr int32_t kOkId = 1, kCancelId = 2;
// The two codes the opener hears through Report; the header promises these numbers to callers.
constexpr int32_t kOkReport = 1001, kCancelReport = 1002;
constexpr uint32_t kOkString = 331, kCancelString = 332;
constexpr int32_t kLabelFontHeight = 18;
constexpr uint32_t kLabelColour = 0xFFDA6F;  // gold

// One slider's place: the top of its range (the range always starts at 0), its rectangle, the
// string id of its label and the label's rectangle.
struct SliderPlace {
  int32_t maximum;
  Rect slider;
  uint32_t label;
  Rect labelRect;
};

// Labels alternate above and below the row of sliders.
constexpr SliderPlace kSliders[CitySettingsWindow::kValueCount] = {
    {3, {42, 96, 68, 298}, 333, {42, 47, 128, 70}},      {100, {111, 96, 137, 298}, 334, {52, 327, 136, 350}},
    {100, {179, 96, 205, 298}, 335, {179, 327, 265, 350}}, {100, {248, 96, 274, 298}, 336, {187, 47, 273, 69}},
    {100, {316, 96, 342, 298}, 337, {314, 47, 400, 69}},   {100, {385, 96, 411, 298}, 338, {323, 327, 408, 350}},
    {100, {454, 96, 480, 298}, 339, {452, 327, 536, 350}}, {100, {522, 96, 548, 298}, 340, {461, 47, 544, 70}},
};

struct ButtonPlace {
  int32_t id;
  int32_t left, top;
  uint32_t caption;
};
// Only each button's top-left corner is chosen here; its rectangle is one pixel wide and high.
constexpr ButtonPlace kButtons[] = {{kOkId, 130, 376, kOkString}, {kCancelId, 364, 376, kCancelString}};

}  // namespace

CitySettingsWindow::CitySettingsWindow(const Rect& rect, int32_t id, GraphicWindow* parent, CommandReceiver* notify,
                                       int32_t addToParent)
    : GraphicWindow(kPicture, rect, id, parent, notify, addToParent, defaultTransparentIndex) {}

int32_t CitySettingsWindow::Initialize() {
  GraphicWindow::Initialize();
  for (const SliderPlace& place : kSliders) {
    // Labels take child id 0 and are not kept in a member, since only the sliders are read back
    // later.
    auto* label = new TextWindow(place.labelRect, 0, static_cast<int32_t>(place.label), this, this, 1);
    label->SetFontAttributes(kLabelFontHeight, 0, 0);
    label->SetTextOptions(kTextCenter);
    label->SetTextColor(&kLabelColour);
  }
  // An indexed loop, because both the slider's child id and its slot in mSliders come from k.
  for (int32_t k = 0; k < kValueCount; ++k) {
    auto* slider = new SliderWindow(kSliders[k].slider, kFirstSliderId + k, 1, this, this, 1, kThumb, nullptr,
                                    kSliderEndMargin);
    slider->Initialize();
    slider->SetMinimum(0);
    slider->SetMaximum(kSliders[k].maximum);
    mSliders[static_cast<size_t>(k)] = slider;
  }
  for (const ButtonPlace& place : kButtons) {
    auto* button = new SoundPushButton({place.left, place.top, place.left + 1, place.top + 1}, place.id, this,
                                       kButtonPicture, this, 1);
    button->SetCaption(LocalizedString(place.caption));
    button->SetCaptionColors(&ControlsTextColor, &ControlsHighlightColor);
    button->Initialize();
  }
  // The window becomes modal and the taker of input only after all its children exist.
  AddToModalList(this);
  AddToInputList(this);
  return 1;
}

// values must hold at least kValueCount entries; a slot with no slider skips its value.
void CitySettingsWindow::SetValues(const int32_t* values) {
  for (size_t k = 0; k < mSliders.size(); ++k)
    if (mSliders[k]) mSliders[k]->SetValue(values[k]);
}

void CitySettingsWindow::GetValues(int32_t* values) const {
  // A slot with no slider reads as 0.
  for (size_t k = 0; k < mSliders.size(); ++k) values[k] = mSliders[k] ? mSliders[k]->GetValue() : 0;
}

int32_t CitySettingsWindow::DoCommand(GraphicWindow*, int32_t senderId, int32_t code, intptr_t) {
  // Only kControlChanged counts; slider ids from 3 up fall through to 0 so the event stays the
  // sliders'.
  if (code != kControlChanged) return 0;
  if (senderId == kOkId) {
    Report(kOkReport);
    return 1;
  }
  if (senderId == kCancelId) {
    Report(kCancelReport);
    return 1;
  }
  return 0;
}

int32_t CitySettingsWindow::OnKeyDown(uint32_t key, uint32_t) {
  // Only Escape acts, but every key returns 1 as handled.
  if (key == platform::VK_ESCAPE) Report(kCancelReport);
  return 1;
}

// The opener reads the values and closes the window while it hears the report.
void CitySettingsWindow::Report(int32_t code) {
  DispatchBracket bracket;
  // With no notify receiver the report goes nowhere and the window stays open.
  if (mpNotify) mpNotify->DoCommand(this, mId, code, 0);
}
