/*
 * Draws a caption string into its target image, inset from the window's top-left corner, over an
 * optional background fill and frame. The caption is either given directly or loaded from the
 * string table by id, cut to at most 4095 characters. Each setter except SetFillBackground stores
 * its value and marks the window dirty, so the change shows on the next draw. The sizing helpers
 * measure with the window's own font and then resize the window.
 */
#include "Drovane/toolkit/TextWindow.h"

#include "Drovane/graphics/BackBuffer.h"
#include "Drovane/text/LanguageStrings.h"

namespace {

// The longest text a string-table load takes.
constexpr size_t kMaxTextLength = 4095;

// A GDI colour whose three colour bytes are each the low byte of the palette index.
uint32_t GreyOfIndex(int32_t index) {
  // Only the low byte is kept, so an index of 0x1A3 gives 0xA3 in each colour byte: 0xA3A3A3.
  const uint32_t byte = static_cast<uint32_t>(index) & 0xFF;
  return byte << 16 | byte << 8 | byte;
}

}  // namespace

// The default window creates its font but loads no text, because it has no string id.
TextWindow::TextWindow() : mTextColor(GreyOfIndex(WindowColors[kTextColorEntry])) { mFont.Create(); }

TextWindow::TextWindow(const platform::Rect& rect, int32_t id, int32_t stringId, GraphicWindow* parent,
                       CommandReceiver* notify, int32_t addToParent)
    : GraphicWindow(rect, id, parent, notify, addToParent),
      mTextColor(GreyOfIndex(WindowColors[kTextColorEntry])),
      mStringId(stringId) {
  mFont.Create();
  // mStringId is already set by the initializer list, so the load uses the id passed in.
  LoadText();
}

TextWindow::TextWindow(const platform::Rect& rect, int32_t id, const std::string& text, GraphicWindow* parent,
                       CommandReceiver* notify, int32_t addToParent)
    : GraphicWindow(rect, id, parent, notify, addToParent), mTextColor(GreyOfIndex(WindowColors[kTextColorEntry])) {
  mFont.Create();
  mCaption = text;
}

int32_t TextWindow::DrawContents() {
  // Without a target image nothing is drawn, but the answer is still 1.
  if (!mpTarget) return 1;
  if (mFillBackground) mpTarget->FillRect(static_cast<uint32_t>(mBackgroundColor), &mAbsRect);
  // The frame is drawn after the fill, so the fill does not cover it.
  if (mUserValue) DrawFrame(nullptr);
  mpTarget->mTextColor = mTextColor;
  // These are locals because DrawBufferText takes pointers; mAbsRect is left unchanged. A window
  // at {10,20,110,40} gets the text box {15,21,110,40}.
  int32_t left = mAbsRect.left + 5;
  int32_t top = mAbsRect.top + 1;
  int32_t right = mAbsRect.right;
  int32_t bottom = mAbsRect.bottom;
  mpTarget->DrawBufferText(mCaption.c_str(), mTextOptions, &left, &top, &right, &bottom, &mFont);
  return 1;
}

void TextWindow::SetText(const std::string& text) {
  mCaption = text;
  SetDirty(1, 1);
}

void TextWindow::SetStringId(int32_t stringId) {
  mStringId = stringId;
  LoadText();
  SetDirty(1, 1);
}

void TextWindow::SetFontAttributes(int32_t height, int32_t width, uint32_t flags) {
  mFont.SetAttributes(height, width, flags);
  SetDirty(1, 1);
}

void TextWindow::SetTextOptions(uint32_t options) {
  mTextOptions = options;
  SetDirty(1, 1);
}

void TextWindow::SetTextColor(const uint32_t* color) {
  if (!color) return;
  mTextColor = *color;
  SetDirty(1, 1);
}

void TextWindow::SetFillBackground(int32_t fill) { mFillBackground = fill; }

void TextWindow::LoadText() {
  std::string text;
  LoadLanguageString(text, GetLanguageStringId(static_cast<uint32_t>(mStringId), 0));
  // Longer strings are cut to kMaxTextLength characters before they become the caption.
  if (text.size() > kMaxTextLength) text.resize(kMaxTextLength);
  mCaption = text;
}

void TextWindow::SizeToText() {
  int32_t width = 0;
  int32_t height = 0;
  if (!mFont.MeasureText(mCaption.c_str(), &width, &height)) return;
  // A text measured at 60 by 14 gives a window of 67 by 17.
  Resize(width + 7, height + 3);
}

int32_t TextWindow::FitHeightToLines() {
  int32_t width = 0;
  int32_t lineHeight = 0;
  // With no text, only the line height is measured. A failed measure or a height of zero or less
  // falls back to 1, which avoids dividing by zero and leaves the height unchanged.
  if (!mFont.MeasureText(nullptr, &width, &lineHeight) || lineHeight <= 0) lineHeight = 1;
  // For a height of 50 with 16-pixel lines, this gives 3 lines, and the window is resized to a
  // height of 48.
  const int32_t lines = Height() / lineHeight;
  if (lines * lineHeight != Height()) Resize(-1, lines * lineHeight);
  SetDirty(1, 1);
  return 1;
}
