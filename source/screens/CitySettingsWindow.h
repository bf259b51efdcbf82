#pragma once
#include <array>
#include <cstdint>

#include "Drovane/toolkit/GraphicWindow.h"

class SliderWindow;

// The modal "City Settings" dialog: the city's difficulty and the weights of the seven
// mission categories on eight upright sliders. OK reports 1001, Cancel or Escape 1002; the
// opener reads the values on OK.
class CitySettingsWindow : public GraphicWindow {
public:
  static constexpr int32_t kWindowId = 2008;
  static constexpr int32_t kValueCount = 8;
  using Values = std::array<int32_t, kValueCount>;

  CitySettingsWindow(const platform::Rect& rect, int32_t id, GraphicWindow* parent, CommandReceiver* notify,
                     int32_t addToParent);

  // The labels, the sliders and the two buttons; then modal and the taker of keys. 1.
  int32_t Initialize() override;
  // OK reports 1001, Cancel 1002 (1); anything else is the sliders' (0).
  int32_t DoCommand(GraphicWindow* sender, int32_t senderId, int32_t code, intptr_t value) override;
  // Escape reports 1002 as Cancel does; every key is taken. 1.
  int32_t OnKeyDown(uint32_t key, uint32_t flags) override;

  // Difficulty, then the fire, crime, rescue, riot, traffic, medical and transport
  // weights; each slider holds its value to its range.
  virtual void SetValues(const int32_t* values);
  virtual void GetValues(int32_t* values) const;

private:
  void Report(int32_t code);

  std::array<SliderWindow*, kValueCount> mSliders{};
};
