#pragma once
#include <cstdint>

#include "Drovane/graphics/BackBuffer.h"
#include "Drovane/toolkit/GraphicWindow.h"

class SliderWindow;

// A modal option dialog: its OK button (control 1) reports 1001 and its Cancel button (2),
// or Escape, 1002 to the notify target, which reads the values and closes the dialog.
// Every key is the dialog's.
class OkCancelDialog : public GraphicWindow {
public:
  static constexpr int32_t kOkId = 1;
  static constexpr int32_t kCancelId = 2;
  static constexpr int32_t kOkReport = 1001;
  static constexpr int32_t kCancelReport = 1002;

  using GraphicWindow::GraphicWindow;

  // OK and Cancel report (1); anything else is the controls' own (0).
  int32_t DoCommand(GraphicWindow* sender, int32_t senderId, int32_t code, intptr_t value) override;
  int32_t OnKeyDown(uint32_t key, uint32_t flags) override;

protected:
  // A sounding push button on its picture ("button.bmp" unless another is given) in the
  // controls' caption colours.
  void AddButton(int32_t left, int32_t top, int32_t id, uint32_t captionString, const char* picture = nullptr);
  // A label in its rectangle (centred unless the text options say otherwise), in the
  // option windows' gold.
  void AddLabel(const platform::Rect& rect, uint32_t textString, int32_t fontHeight, uint32_t textOptions = kTextCenter);
  // A slider over the range, upright or across, with the option sliders' end margin; null
  // thumb or track files take the slider's defaults.
  SliderWindow* AddSlider(const platform::Rect& rect, int32_t id, int32_t vertical, const char* thumb, const char* track,
                          int32_t minimum, int32_t maximum);
  // Modal, and the taker of keys.
  void BecomeModal();

private:
  void Report(int32_t code);
};
