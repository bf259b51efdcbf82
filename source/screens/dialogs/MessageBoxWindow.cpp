/*
 * Builds the message box from its bitmaps. The constructors pick default pictures, and Initialize
 * adds the optional strip, the buttons that ShownButtons chooses and the wrapped text, then makes
 * the box modal and the taker of keys. A button's control-changed report or Escape goes to Answer,
 * which tells the notify target the button's bit and closes the box when asked. CreateImage puts
 * the text back when the image is rebuilt after initialisation.
 */
#include "screens/dialogs/MessageBoxWindow.h"

#include "Drovane/graphics/BackBuffer.h"
#include "Drovane/text/GdiFont.h"
#include "Drovane/text/LanguageStrings.h"
#include "Drovane/text/Languages.h"
#include "Drovane/toolkit/DispatchBracket.h"
#include "platform/input/VirtualKeys.h"
#include "screens/dialogs/AnimStripWindow.h"
#include "screens/dialogs/MessageBoxButtons.h"
#include "screens/dialogs/SoundPushButton.h"

using platform::Rect;

namespace {

constexpr const char* kDefaultBoxBitmap = "MBox.bmp";
constexpr const char* kDefaultButtonBitmap = "button.bmp";
// Places in the box image: the text area, the top left corners of one button or two, and
// the strip with its frames' width and pace.
constexpr Rect kTextArea{98, 78, 368, 200};
constexpr int32_t kButtonTop = 256;
constexpr int32_t kLoneButtonLeft = 244;
constexpr int32_t kButtonLefts[2] = {194, 294};
constexpr Rect kStripArea{52, 211, 201, 304};
// Each frame is 149 wide, the strip area's whole width (201 - 52).
constexpr int32_t kStripFrameWidth = 149;
constexpr uint32_t kStripFrameDelayMs = 55;
constexpr int32_t kTextFontHeight = 18;

// A null name and an empty name both fall back; the button bitmap only replaces null.
const char* BoxBitmapOrDefault(const char* name) { return name && *name ? name : kDefaultBoxBitmap; }

std::string ButtonCaption(uint32_t button) {
  std::string caption;
  // Maps the caption id to the current language's id; when no characters load, the built-in word
  // is used.
  const uint32_t id = GetLanguageStringId(static_cast<uint32_t>(ButtonCaptionId(button)), 0);
  if (LoadLanguageString(caption, id) > 0) return caption;
  return BuiltInButtonCaption(button);
}

}  // namespace

MessageBoxWindow::MessageBoxWindow(const Rect& position, uint32_t buttons, int32_t textStringId, int32_t id,
                                   GraphicWindow* parent, CommandReceiver* notify, int32_t addToParent,
                                   int32_t closeOnAnswer, const char* boxBitmap, const char* buttonBitmap,
                                   const char* stripBitmap)
    : MessageBoxWindow(position, buttons, std::string(), id, parent, notify, addToParent, closeOnAnswer, boxBitmap,
                       buttonBitmap, stripBitmap) {
  // Set after delegating because the delegated constructor left the text empty, so LayOutText
  // loads this id later.
  mTextStringId = textStringId;
}

MessageBoxWindow::MessageBoxWindow(const Rect& position, uint32_t buttons, const std::string& text, int32_t id,
                                   GraphicWindow* parent, CommandReceiver* notify, int32_t addToParent,
                                   int32_t closeOnAnswer, const char* boxBitmap, const char* buttonBitmap,
                                   const char* stripBitmap)
    : GraphicWindow(BoxBitmapOrDefault(boxBitmap), position, id, parent, notify, addToParent,
                    defaultTransparentIndex),
      mText(text),
      mButtonBitmap(buttonBitmap ? buttonBitmap : kDefaultButtonBitmap),
      mStripBitmap(stripBitmap ? stripBitmap : ""),
      mButtons(buttons),
      mCloseOnAnswer(closeOnAnswer) {}

int32_t MessageBoxWindow::Initialize() {
  GraphicWindow::Initialize();
  // The strip is added before the buttons, so it precedes them among the children that
  // DrawChildren walks.
  if (!mStripBitmap.empty()) AddStrip();
  AddButtons();
  LayOutText();
  // Only once this is set does CreateImage lay the text out again on a new image.
  mInitialized = 1;
  AddToModalList(this);
  AddToInputList(this);
  return 1;
}

void MessageBoxWindow::AddButtons() {
  const std::vector<uint32_t> shown = ShownButtons(mButtons);
  for (size_t i = 0; i < shown.size(); ++i) {
    // A lone button sits at 244. Two sit at 194 and 294 in ShownButtons' order, the lower bit on
    // the left.
    const int32_t left = shown.size() == 1 ? kLoneButtonLeft : kButtonLefts[i];
    // The id is the button's bit, so DoCommand can answer with senderId directly.
    auto* button = new SoundPushButton({left, kButtonTop, left + 1, kButtonTop + 1}, static_cast<int32_t>(shown[i]),
                                       this, mButtonBitmap.c_str(), this, 1);
    button->SetCaption(ButtonCaption(shown[i]));
    button->SetCaptionColors(&mButtonCaptionColor, &mButtonPressedCaptionColor);
    button->Initialize();
  }
}

void MessageBoxWindow::AddStrip() {
  auto* strip = new AnimStripWindow(mStripBitmap.c_str(), kStripArea, kStripFrameWidth, 0, this, this, 1, -1);
  strip->SetFrameDelay(kStripFrameDelayMs);
  strip->SetMode(kStripPingPong);
  strip->Start();
}

// The strip reaches under the first of two buttons: a button it overlaps is drawn again
// over each of its frames.
void MessageBoxWindow::DrawChildren() {
  for (size_t index = 0; index < mChildren.size(); ++index) {
    mChildren[index]->Draw();
    // Invalidating after each draw makes later children this one covers draw again over the
    // strip's frames.
    InvalidateOverlapping(static_cast<int32_t>(index));
  }
}

void MessageBoxWindow::LayOutText() {
  // A box built from a string id loads its text here; a text given directly is kept.
  if (mText.empty()) mText = LocalizedString(static_cast<uint32_t>(mTextStringId));
  if (!mpImage) return;
  std::string face;
  GetFontFaceForLanguage(CurrentLanguage(), 0, face);
  GdiFont font(face, kTextFontHeight, 0, 0, 1);
  mpImage->mTextColor = mTextColor;
  Rect area = kTextArea;
  mpImage->DrawBufferText(mText.c_str(), -1, 0, &area, &font);
}

CBackBuffer* MessageBoxWindow::CreateImage(int32_t sizeFromImage) {
  // Only a newly made image gets the text, and only after Initialize has laid it out once.
  const bool hadImage = mpImage != nullptr;
  CBackBuffer* image = GraphicWindow::CreateImage(sizeFromImage);
  if (image && !hadImage && mInitialized) LayOutText();
  return image;
}

int32_t MessageBoxWindow::DoCommand(GraphicWindow* sender, int32_t senderId, int32_t code, intptr_t) {
  // Only a control-changed report from this box's own child with a non-zero id answers; every
  // other command is swallowed.
  const bool fromButton = code == kControlChanged && sender && sender->mpParent == this && senderId != 0;
  if (fromButton) Answer(static_cast<uint32_t>(senderId));
  return 1;
}

int32_t MessageBoxWindow::OnKeyDown(uint32_t key, uint32_t) {
  // With Yes and No shown, Escape answers No (0x20000).
  if (key == platform::VK_ESCAPE) Answer(EscapeAnswer(mButtons));
  return 1;
}

// The notify target may close the box, or every window, while it hears the answer: the
// deletions wait until the answer is over.
void MessageBoxWindow::Answer(uint32_t button) {
  DispatchBracket bracket;
  if (mpNotify) mpNotify->DoCommand(this, mId, static_cast<int32_t>(button), 0);
  if (mCloseOnAnswer) Close();
}

void MessageBoxWindow::SetTextColor(const uint32_t* color) {
  if (!color) return;
  mTextColor = *color;
  SetDirty(1, 1);
}

void MessageBoxWindow::SetButtonColors(const uint32_t* captionColor, const uint32_t* pressedCaptionColor) {
  if (captionColor) mButtonCaptionColor = *captionColor;
  if (pressedCaptionColor) mButtonPressedCaptionColor = *pressedCaptionColor;
}
