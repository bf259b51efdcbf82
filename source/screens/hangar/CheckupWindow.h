#pragma once
#include <array>
#include <cstdint>

#include "screens/dialogs/OkCancelDialog.h"

class SliderWindow;
class TextWindow;

// The modal "Check-up" dialog offered when the player is back in the helicopter: three
// upright sliders set the money spent on repairs, fuel and tear gas, opening at the full
// cost of each. OK reports 1001 only while the money covers the total; Cancel or Escape
// report 1002. The opener reads the sums and spends them.
class CheckupWindow : public OkCancelDialog {
public:
  static constexpr int32_t kWindowId = 2017;
  static constexpr int32_t kRepairSlider = 3, kFuelSlider = 4, kTeargasSlider = 5;
  // The dark navy of the texts and the lavender of a total the money does not cover
  // (0x00RRGGBB).
  static constexpr uint32_t kDarkColor = 0x000040;
  static constexpr uint32_t kLightColor = 0xC5C5EF;
  // Tear gas is bought by the canister.
  static constexpr int32_t kTeargasStep = 100;

  CheckupWindow(const platform::Rect& rect, int32_t id, GraphicWindow* parent, CommandReceiver* notify,
                int32_t addToParent);

  // The labels, the numbers, the sliders at the full costs, the buttons; modal and taking
  // keys. 1.
  int32_t Initialize() override;
  // OK reports while the money covers the total; the sliders update the numbers.
  int32_t DoCommand(GraphicWindow* sender, int32_t senderId, int32_t code, intptr_t value) override;

  // Repair, fuel and tear-gas sums; the tear-gas sum in whole canisters' money.
  void GetValues(int32_t* values) const;
  int32_t Total() const;
  // The colour the total is shown in now.
  uint32_t TotalColor() const { return mTotalColor; }
  SliderWindow* Slider(int32_t id) const;

private:
  void AddTexts();
  TextWindow* AddNumber(const platform::Rect& rect, uint32_t options);
  void FillSliders();
  void UpdateTexts();

  std::array<SliderWindow*, 3> mSliders{};
  TextWindow* mpFundsText = nullptr;
  TextWindow* mpTotalText = nullptr;
  std::array<TextWindow*, 3> mpSumTexts{};
  uint32_t mTotalColor = kDarkColor;
};

// Whether the current helicopter wants repairs or fuel, or its tear-gas launcher (when the
// game owns one) canisters; false without a current helicopter.
bool IsCheckupNeeded();
