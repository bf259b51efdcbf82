/*
 * Builds a message box with a one-line text field inside it and passes the field's results on. The
 * constructor makes the field with the box as both its parent and its notify target. Because of
 * that, the field's Enter arrives in this box's DoCommand, which answers with the first shown
 * button. The text getters simply read the field.
 */
#include "screens/dialogs/TextEntryMessageBox.h"

#include "screens/dialogs/MessageBoxButtons.h"
#include "screens/dialogs/TextEntryField.h"

namespace {
constexpr platform::Rect kFieldArea{100, 100, 370, 200};
constexpr int32_t kFieldFontHeight = 18;
constexpr int32_t kFieldLength = 128;
}  // namespace

TextEntryMessageBox::TextEntryMessageBox(const platform::Rect& position, uint32_t buttons, int32_t promptStringId,
                                         const std::string& initialText, int32_t id, GraphicWindow* parent,
                                         CommandReceiver* notify, int32_t addToParent, int32_t closeOnAnswer,
                                         const char* fieldBackgroundBitmap, const char* boxBitmap,
                                         const char* buttonBitmap, const char* stripBitmap)
    : MessageBoxWindow(position, buttons, promptStringId, id, parent, notify, addToParent, closeOnAnswer, boxBitmap,
                       buttonBitmap, stripBitmap),
      mpField(new TextEntryField(kFieldArea, 0, initialText, this, this, 1, fieldBackgroundBitmap)) {
  mpField->SetFontAttributes(kFieldFontHeight, 0, 0);
}

int32_t TextEntryMessageBox::Initialize() {
  MessageBoxWindow::Initialize();
  // The field takes the box's text colour only after the box's own initialisation. The length of
  // 128 counts the caret, leaving 127 typed characters.
  mpField->SetTextColor(&mTextColor);
  mpField->Initialize();
  mpField->SetVodLength(kFieldLength);
  return 1;
}

int32_t TextEntryMessageBox::DoCommand(GraphicWindow* sender, int32_t senderId, int32_t code, intptr_t value) {
  if (sender != mpField || code != kWindowOk) return MessageBoxWindow::DoCommand(sender, senderId, code, value);
  // The box must show at least one button, so that front() has a button to give.
  Answer(ShownButtons(mButtons).front());
  return 1;
}

int32_t TextEntryMessageBox::GetTextChars(char* buffer, int32_t size) const {
  return mpField->GetTextChars(buffer, size);
}

void TextEntryMessageBox::GetText(std::string& text) const { mpField->GetText(text); }
