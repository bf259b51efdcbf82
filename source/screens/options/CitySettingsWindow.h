#pragma once
#include <array>
#include <cstdint>

#include "screens/dialogs/OkCancelDialog.h"

class SliderWindow;

// The modal "City Settings" dialog: the city's difficulty and the weights of the seven
// mission categories on eight upright sliders. OK reports 1001, Cancel or Escape 1002; the
// opener reads the values on OK.
class CitySettingsWindow : public OkCancelDialog {
public:
  static constexpr int32_t kWindowId = 2008;
  static constexpr int32_t kValueCount = 8;
  using Values = std::array<int32_t, kValueCount>;

  CitySettingsWindow(const platform::Rect& rect, int32_t id, GraphicWindow* parent, CommandReceiver* notify,
                     int32_t addToParent);

  // The labels, the sliders and the two buttons; then modal and the taker of keys. 1.
  int32_t Initialize() override;

  // Difficulty, then the fire, crime, rescue, riot, traffic, medical and transport
  // weights; each slider holds its value to its range.
  virtual void SetValues(const int32_t* values);
  virtual void GetValues(int32_t* values) const;

private:
  std::array<SliderWindow*, kValueCount> mSliders{};
};
