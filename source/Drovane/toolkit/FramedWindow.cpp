/*
 * A window that paints an optional fill of its own area and an optional one-pixel frame, switched
 * by SetStyle and coloured by SetColors.
 */
#include "Drovane/toolkit/FramedWindow.h"

#include "Drovane/graphics/BackBuffer.h"

FramedWindow::FramedWindow(const platform::Rect& rect, int32_t id, GraphicWindow* parent, CommandReceiver* notify,
                           int32_t addToParent)
    : GraphicWindow(rect, id, parent, notify, addToParent) {}

// The fill covers the window's own area, not the whole target.
int32_t FramedWindow::DrawContents() {
  if (!mpTarget) return 1;
  if (mFillOn) mpTarget->FillRect(static_cast<uint32_t>(mFillColor), &mAbsRect);
  if (mFrameOn) DrawFrame(&mFrameColor);
  return 1;
}

void FramedWindow::SetColors(const uint32_t* frameColor, int32_t fillColor) {
  if (frameColor) mFrameColor = *frameColor;
  // The fill colour is always replaced, while a null frame colour keeps the old one.
  mFillColor = fillColor;
}

void FramedWindow::SetStyle(int32_t frameOn, int32_t fillOn) {
  mFrameOn = frameOn;
  mFillOn = fillOn;
}
