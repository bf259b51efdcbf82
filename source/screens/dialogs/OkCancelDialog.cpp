/*
 * Gives option dialogs their shared parts: helpers that add sounding buttons, gold labels and
 * ranged sliders, a step that makes the dialog modal, and OK/Cancel reporting. OK, Cancel or
 * Escape reach Report, which sends 1001 or 1002 to the notify target inside a dispatch bracket.
 */
#include "screens/dialogs/OkCancelDialog.h"

#include "Drovane/graphics/BackBuffer.h"
#include "Drovane/text/LanguageStrings.h"
#include "Drovane/toolkit/DispatchBracket.h"
#include "Drovane/toolkit/SliderWindow.h"
#include "Drovane/toolkit/TextWindow.h"
#include "platform/input/VirtualKeys.h"
#include "screens/dialogs/SoundPushButton.h"
#include "screens/options/ControlsColors.h"

namespace {

constexpr const char* kButtonPicture = "button.bmp";
constexpr uint32_t kLabelColour = 0xFFDA6F;  // gold
constexpr int32_t kSliderEndMargin = 8;

}  // namespace

int32_t OkCancelDialog::DoCommand(GraphicWindow*, int32_t senderId, int32_t code, intptr_t) {
  // Returns 0 for other controls so their reports stay theirs; a slider's change is not an answer.
  if (code != kControlChanged || (senderId != kOkId && senderId != kCancelId)) return 0;
  Report(senderId == kOkId ? kOkReport : kCancelReport);
  return 1;
}

int32_t OkCancelDialog::OnKeyDown(uint32_t key, uint32_t) {
  // Every key is taken, and Escape alone reports Cancel.
  if (key == platform::VK_ESCAPE) Report(kCancelReport);
  return 1;
}

// The notify target may close the dialog while it hears the report: deletions wait.
void OkCancelDialog::Report(int32_t code) {
  DispatchBracket bracket;
  if (mpNotify) mpNotify->DoCommand(this, mId, code, 0);
}

void OkCancelDialog::AddButton(int32_t left, int32_t top, int32_t id, uint32_t captionString, const char* picture) {
  auto* button =
      new SoundPushButton({left, top, left + 1, top + 1}, id, this, picture ? picture : kButtonPicture, this, 1);
  button->SetCaption(LocalizedString(captionString));
  button->SetCaptionColors(&ControlsTextColor, &ControlsHighlightColor);
  button->Initialize();
}

void OkCancelDialog::AddLabel(const platform::Rect& rect, uint32_t textString, int32_t fontHeight,
                              uint32_t textOptions) {
  // The label's id is 0, so nothing it sends is taken for OK or Cancel.
  auto* label = new TextWindow(rect, 0, static_cast<int32_t>(textString), this, this, 1);
  label->SetFontAttributes(fontHeight, 0, 0);
  label->SetTextOptions(textOptions);
  label->SetTextColor(&kLabelColour);
}

SliderWindow* OkCancelDialog::AddSlider(const platform::Rect& rect, int32_t id, int32_t vertical, const char* thumb,
                                        const char* track, int32_t minimum, int32_t maximum) {
  auto* slider = new SliderWindow(rect, id, vertical, this, this, 1, thumb, track, kSliderEndMargin);
  slider->Initialize();
  slider->SetMinimum(minimum);
  slider->SetMaximum(maximum);
  slider->SetValue(minimum);  // a new slider's value starts in its range
  return slider;
}

void OkCancelDialog::BecomeModal() {
  AddToModalList(this);
  AddToInputList(this);
}
