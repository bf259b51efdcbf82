/*
 * Builds and runs the check-up dialog: fixed labels and number boxes from the tables below, three
 * sliders for repair, fuel and tear gas, and OK and Cancel buttons. Initialize creates the
 * children first, then FillSliders sets each slider to its current cost, then UpdateTexts writes
 * the numbers. Slider changes come back through DoCommand and rewrite the numbers, and OK goes on
 * to OkCancelDialog only while the total fits the money. GetValues rounds the tear-gas sum down to
 * whole canisters, and Total, the numbers and the OK test all use that rounded sum.
 */
#include "screens/hangar/CheckupWindow.h"

#include <string>

#include "Drovane/graphics/BackBuffer.h"
#include "Drovane/text/LanguageStrings.h"
#include "Drovane/toolkit/SliderWindow.h"
#include "Drovane/toolkit/TextWindow.h"
#include "StringIds.h"
#include "game/career/GameState.h"
#include "game/heli/fleet/HangarTrades.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/world/WorldGlobals.h"
#include "screens/dialogs/SoundPushButton.h"

using platform::Rect;

namespace {

constexpr const char* kPicture = "checkup.bmp";
constexpr const char* kThumb = "slidcity.bmp";
// Light, as the check-up's captions are navy.
constexpr const char* kButtonPicture = "chkupbtn.bmp";
// IsCheckupNeeded asks for a check-up when the tear-gas count is below this.
constexpr int32_t kFullTeargas = 10;
// The number boxes' fill in the picture, laid again under each new number.
constexpr uint32_t kNumberBoxFill = 59;
constexpr int32_t kTitleHeight = 30;
constexpr int32_t kTextHeight = 14;

struct Label {
  Rect rect;
  uint32_t string;
  int32_t height;
  uint32_t colour;
};
constexpr Label kLabels[] = {
    {{112, 36, 344, 67}, kStringCheckup, kTitleHeight, CheckupWindow::kLightColor},
    {{72, 90, 148, 105}, kStringCheckupFunds, kTextHeight, CheckupWindow::kDarkColor},
    {{236, 90, 328, 105}, kStringCheckupTotalCost, kTextHeight, CheckupWindow::kDarkColor},
    {{62, 334, 164, 354}, kStringCheckupDamage, kTextHeight, CheckupWindow::kDarkColor},
    {{164, 334, 280, 354}, kStringCheckupFuel, kTextHeight, CheckupWindow::kDarkColor},
    {{280, 334, 398, 354}, kStringCheckupTeargas, kTextHeight, CheckupWindow::kDarkColor},
};
// The numbers' boxes reach a whole line of their font below the text's top inset; the funds
// box holds seven digits.
constexpr Rect kFundsRect{150, 90, 216, 105};
constexpr Rect kTotalRect{342, 90, 390, 105};
constexpr Rect kSumRects[3] = {{72, 112, 152, 127}, {186, 112, 270, 127}, {298, 112, 382, 127}};
constexpr Rect kSliderRects[3] = {{98, 132, 124, 334}, {214, 132, 240, 334}, {330, 132, 356, 334}};
constexpr int32_t kOkLeft = 198, kCancelLeft = 300, kButtonTop = 390;
constexpr int32_t kSliderEndMargin = 8;
constexpr int32_t kFirstRange = 100;

// Integer division drops any part canister: 250 gives 200, and 99 gives 0.
int32_t WholeCanisters(int32_t sum) { return sum / CheckupWindow::kTeargasStep * CheckupWindow::kTeargasStep; }

}  // namespace

bool IsCheckupNeeded() {
  const HeliRec* heli = gCurrentHeli;
  if (heli == nullptr) return false;
  // Any difference counts, above or below the value HeliVodHitPoints gives; the same holds for
  // fuel.
  if (HeliHitPoints(*heli) != HeliVodHitPoints(*heli)) return true;
  if (heli->fuel != HeliVodFuel(*heli)) return true;
  return HasEquipment(kEquipTeargas) && GetTeargas() < kFullTeargas;
}

CheckupWindow::CheckupWindow(const Rect& rect, int32_t id, GraphicWindow* parent, CommandReceiver* notify,
                             int32_t addToParent)
    : OkCancelDialog(kPicture, rect, id, parent, notify, addToParent, defaultTransparentIndex) {}

// AddTexts runs before FillSliders because UpdateTexts returns early until the funds and total
// boxes exist.
int32_t CheckupWindow::Initialize() {
  GraphicWindow::Initialize();
  AddTexts();
  for (size_t i = 0; i < mSliders.size(); ++i) {
    // Ids kRepairSlider + i give 3, 4 and 5, the range Slider() maps back to an index. The
    // 0..kFirstRange range holds only until FillSliders sets the real maximum.
    auto* slider = new SliderWindow(kSliderRects[i], kRepairSlider + static_cast<int32_t>(i), 1, this, this, 1, kThumb,
                                    nullptr, kSliderEndMargin);
    slider->Initialize();
    slider->SetMinimum(0);
    slider->SetMaximum(kFirstRange);
    mSliders[i] = slider;
  }
  const uint32_t dark = kDarkColor, light = kLightColor;
  const int32_t lefts[2] = {kOkLeft, kCancelLeft};
  for (int32_t i = 0; i < 2; ++i) {
    auto* button = new SoundPushButton({lefts[i], kButtonTop, lefts[i] + 1, kButtonTop + 1}, kOkId + i, this,
                                       kButtonPicture, this, 1);
    button->SetCaption(LocalizedString(i == 0 ? kStringCheckupOk : kStringCheckupCancel));
    button->SetCaptionColors(&dark, &light);
    button->Initialize();
  }
  FillSliders();
  BecomeModal();
  return 1;
}

void CheckupWindow::AddTexts() {
  for (const Label& label : kLabels) {
    auto* text = new TextWindow(label.rect, 0, static_cast<int32_t>(label.string), this, this, 1);
    text->SetFontAttributes(label.height, 0, 0);
    text->SetTextOptions(kTextCenter);
    text->SetTextColor(&label.colour);
  }
  mpFundsText = AddNumber(kFundsRect, 0);
  mpTotalText = AddNumber(kTotalRect, 0);
  for (size_t i = 0; i < mpSumTexts.size(); ++i) mpSumTexts[i] = AddNumber(kSumRects[i], kTextCenter);
}

TextWindow* CheckupWindow::AddNumber(const Rect& rect, uint32_t options) {
  auto* text = new TextWindow(rect, 0, std::string(), this, this, 1);
  const uint32_t dark = kDarkColor;
  text->SetFontAttributes(kTextHeight, 0, 0);
  text->SetTextOptions(options);
  text->SetTextColor(&dark);
  return text;
}

// The window opens offering the whole repair, a full tank and a full load of tear gas.
void CheckupWindow::FillSliders() {
  // Without the launcher the tear-gas slider gets a maximum and value of 0.
  const int32_t teargas = HasEquipment(kEquipTeargas) ? EquipmentPrice(kEquipTeargas) : 0;
  const int32_t costs[3] = {HeliRepairCost(), HeliRefuelCost(), teargas};
  for (size_t i = 0; i < mSliders.size(); ++i) {
    // Negative costs become 0, so no maximum falls below the minimum of 0.
    const int32_t cost = costs[i] > 0 ? costs[i] : 0;
    mSliders[i]->SetMaximum(cost);
    mSliders[i]->SetValue(cost);
  }
  UpdateTexts();
}

void CheckupWindow::GetValues(int32_t* values) const {
  // A slider not yet created reads as 0.
  for (size_t i = 0; i < mSliders.size(); ++i) values[i] = mSliders[i] ? mSliders[i]->GetValue() : 0;
  values[2] = WholeCanisters(values[2]);
}

int32_t CheckupWindow::Total() const {
  int32_t values[3] = {};
  GetValues(values);
  return values[0] + values[1] + values[2];
}

SliderWindow* CheckupWindow::Slider(int32_t id) const {
  if (id < kRepairSlider || id > kTeargasSlider) return nullptr;
  return mSliders[static_cast<size_t>(id - kRepairSlider)];
}

void CheckupWindow::UpdateTexts() {
  // Nothing is drawn before AddTexts has created the funds and total boxes.
  if (!mpFundsText || !mpTotalText) return;
  int32_t values[3] = {};
  GetValues(values);
  const int32_t total = values[0] + values[1] + values[2];
  const int32_t money = GetMoney();
  TextWindow* texts[5] = {mpFundsText, mpTotalText, mpSumTexts[0], mpSumTexts[1], mpSumTexts[2]};
  const int32_t numbers[5] = {money, total, values[0], values[1], values[2]};
  for (size_t i = 0; i < 5; ++i) {
    // The fill is laid only when the window has an image; the text is set either way.
    if (mpImage) mpImage->FillRect(kNumberBoxFill, &texts[i]->mRect);
    texts[i]->SetText(std::to_string(numbers[i]));
  }
  // Equal money and total stay dark: with 500 money, a total of 500 is dark and 501 is lavender.
  // This matches OK's test of Total() <= GetMoney().
  mTotalColor = money >= total ? kDarkColor : kLightColor;
  mpTotalText->SetTextColor(&mTotalColor);
}

int32_t CheckupWindow::DoCommand(GraphicWindow* sender, int32_t senderId, int32_t code, intptr_t value) {
  // Ids outside kOkId..kTeargasSlider are not the dialog's and return 0.
  if (senderId < kOkId || senderId > kTeargasSlider) return 0;
  if (senderId == kOkId) {
    // With too little money OK is still consumed (1), but the dialog neither reports nor closes.
    if (Total() <= GetMoney()) OkCancelDialog::DoCommand(sender, senderId, code, value);
    return 1;
  }
  if (senderId == kCancelId) {
    OkCancelDialog::DoCommand(sender, senderId, code, value);
    return 1;
  }
  // Slider codes other than kControlChanged are consumed without any update.
  if (code == kControlChanged) UpdateTexts();
  return 1;
}
