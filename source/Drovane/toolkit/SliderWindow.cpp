/*
 * Implements a draggable value control: a thumb image over a track image, or over a plain drawn
 * track when no track image loaded. Layout sets the thumb positions that stand for the minimum and
 * the maximum. PlaceThumb maps the value linearly between them, and ValueFromPoint maps a pointer
 * back to a value. Every change goes through SetValue, which clamps, redraws and notifies the
 * owner with kControlChanged and the address of mValue. Mouse down captures the pointer, and down,
 * move and up each set the value at the pointer; size, position and range changes call Layout
 * again so the thumb stays in step.
 */
#include "Drovane/toolkit/SliderWindow.h"

#include <algorithm>

#include "Drovane/graphics/BackBuffer.h"
#include "Drovane/files/DataPaths.h"
#include "Drovane/toolkit/DispatchBracket.h"

namespace {

// When the constructor gets a null name, the orientation picks the default thumb and track files.
const char* DefaultThumb(int32_t vertical) { return vertical ? "slidertv.bmp" : "sliderth.bmp"; }
const char* DefaultTrack(int32_t vertical) { return vertical ? "sliderbv.bmp" : "sliderbh.bmp"; }

}  // namespace

// The product is taken in 64 bits so it cannot overflow before the division: 50000 * 50000 exceeds
// int32 but fits here. The quotient truncates toward zero, and c must not be zero.
int32_t ScaleInt(int32_t a, int32_t b, int32_t c) {
  return static_cast<int32_t>(static_cast<int64_t>(a) * b / c);
}

SliderWindow::SliderWindow() = default;

SliderWindow::SliderWindow(const platform::Rect& rect, int32_t id, int32_t vertical, GraphicWindow* parent,
                           CommandReceiver* notify, int32_t addToParent, const char* thumbFileName,
                           const char* trackFileName, int32_t endMargin)
    : GraphicWindow(rect, id, parent, notify, addToParent),
      mVertical(vertical),
      mEndMargin(endMargin),
      mTrackFileName(trackFileName ? trackFileName : DefaultTrack(vertical)) {
  mImageFileName = thumbFileName ? thumbFileName : DefaultThumb(vertical);
}

// The base destructor only reaches the base's DestroyImage: the track image goes here.
SliderWindow::~SliderWindow() {
  delete mpTrackImage;
  mpTrackImage = nullptr;
}

int32_t SliderWindow::Initialize() {
  GraphicWindow::Initialize();
  mTransparentIndex = defaultTransparentIndex;
  const CBackBuffer* thumb = CreateImage(0);
  // A loaded track sets the window size to the track image, and Resize lays out again. The Layout
  // below covers a slider with no track.
  if (mpTrackImage) Resize(mpTrackImage->mWidth, mpTrackImage->mHeight);
  Layout();
  return thumb ? 1 : 0;
}

CBackBuffer* SliderWindow::CreateImage(int32_t) {
  CBackBuffer* image = GraphicWindow::CreateImage(0);
  // -1 means no transparent colour; otherwise the same palette index is keyed out of both thumb
  // and track.
  if (image && mTransparentIndex != -1) image->SetTransparentColor(true, mTransparentIndex);
  // The track loads once per image lifetime. DestroyImage clears mpTrackImage so a later
  // CreateImage loads it anew, and an empty name skips it.
  if (!mTrackFileName.empty() && !mpTrackImage) LoadTrackImage();
  return image;
}

// A track file that is missing or damaged leaves the slider without a track image, so it
// draws the plain track and keeps its rectangle.
void SliderWindow::LoadTrackImage() {
  std::string path;
  // The name is resolved among the bitmap data paths.
  gDataPaths.GetPathString(kDataBitmaps, 0, mTrackFileName, path);
  auto* track = new CBackBuffer(path.c_str());
  // A zero-sized buffer marks a file that could not be read.
  if (track->mWidth <= 0 || track->mHeight <= 0) {
    delete track;
    return;
  }
  if (mTransparentIndex != -1) track->SetTransparentColor(true, mTransparentIndex);
  mpTrackImage = track;
}

void SliderWindow::DestroyImage() {
  GraphicWindow::DestroyImage();
  delete mpTrackImage;
  mpTrackImage = nullptr;
}

int32_t SliderWindow::Draw() {
  if (!mVisible) return 0;
  if (!mDirty) return 1;
  // Dirty is cleared even when there is no target, so a slider without one does not stay dirty.
  SetDirty(0, 1);
  if (!mpTarget) return 1;
  // The track is drawn whole at the window origin, and the thumb over it.
  if (mpTrackImage) {
    ComposeAt(mpTrackImage, 0, 0);
  } else {
    DrawPlainTrack();
  }
  ComposeAt(mpImage, mThumbRect.left, mThumbRect.top);
  return 1;
}

// A slider without a track image: a filled rectangle with a line along its middle, framed.
void SliderWindow::DrawPlainTrack() {
  const platform::Rect& r = mAbsRect;
  // The fill colour comes from the shared window colour table; the line is inset by the end margin
  // at each end.
  mpTarget->FillRect(static_cast<uint32_t>(WindowColors[kSliderColorEntry]), &r);
  if (mVertical) {
    mpTarget->DrawLine(r.left + Width() / 2, r.top + mEndMargin, r.right - Width() / 2, r.bottom - mEndMargin, 1);
  } else {
    const int32_t y = r.top + Height() / 2;
    mpTarget->DrawLine(r.left + mEndMargin, y, r.right - mEndMargin, y, 1);
  }
  DrawFrame(nullptr);
}

void SliderWindow::ComposeAt(CBackBuffer* image, int32_t x, int32_t y) {
  if (!image || !mpTarget) return;
  // Draws the whole image at an offset from the window's absolute position; a null image or target
  // draws nothing.
  image->Compose(mpTarget, mAbsRect.left + x, mAbsRect.top + y, 0, 0, image->mWidth, image->mHeight);
}

void SliderWindow::MoveTo(int32_t x, int32_t y) {
  GraphicWindow::MoveTo(x, y);
  Layout();
}

void SliderWindow::Resize(int32_t width, int32_t height) {
  // The thumb positions come from the window size, so both moves and resizes lay out again.
  GraphicWindow::Resize(width, height);
  Layout();
}

// The owner may close the slider from its notification: the bracket keeps it alive until
// the handler is done with it.
int32_t SliderWindow::OnMouseDown(int32_t x, int32_t y, int32_t) {
  DispatchBracket bracket;
  // The capture sends later moves and the release here even when the pointer is off the window.
  // The click moves the value straight to the pointer.
  CaptureMouse(this);
  MoveValueToPoint(x, y);
  AddToInputList(this);
  return 1;
}

int32_t SliderWindow::OnMouseMove(int32_t x, int32_t y) {
  if (captureWindow != this) return 1;
  DispatchBracket bracket;
  MoveValueToPoint(x, y);
  return 1;
}

int32_t SliderWindow::OnMouseUp(int32_t x, int32_t y, int32_t) {
  if (captureWindow != this) return 1;
  DispatchBracket bracket;
  ReleaseMouse(this);
  MoveValueToPoint(x, y);
  return 1;
}

void SliderWindow::MoveValueToPoint(int32_t x, int32_t y) {
  // Starting from the current value means an unchanged result makes SetValue return without
  // notifying.
  int32_t value = mValue;
  ValueFromPoint(value, x, y);
  SetValue(value);
}

int32_t SliderWindow::ValueFromPoint(int32_t& value, int32_t x, int32_t y) {
  // travel is negative on a vertical slider, whose minimum position is at the bottom.
  const int32_t travel = mPositionAtMaximum - mPositionAtMinimum;
  if (travel == 0) {
    value = mMinimum;
    return 1;
  }
  int32_t p = mVertical ? y : x;
  // The point is clamped between the end margin and TrackLength() less it, not to the two
  // positions, so SetValue clamps any value past the range. With width 100, a 10-pixel thumb and
  // no margin the positions are 0 and 90, and for range 0..9, x 45 gives 45 * 9 / 90 = 4. On a
  // vertical slider of height 100, y 0 gives (0 - 90) * 9 / -90 = 9.
  p = std::max(p, mEndMargin);
  p = std::min(p, TrackLength() - mEndMargin);
  value = mMinimum + ScaleInt(p - mPositionAtMinimum, mMaximum - mMinimum, travel);
  return 1;
}

void SliderWindow::PlaceThumb() {
  // An empty range puts the thumb at the minimum end and avoids a zero divisor. Otherwise value 4
  // in 0..9 with positions 0 and 90 sits at 4 * 90 / 9 = 40, and across the track the thumb is
  // centred.
  mThumbPosition = mMaximum == mMinimum
                       ? mPositionAtMinimum
                       : mPositionAtMinimum + ScaleInt(mValue - mMinimum, mPositionAtMaximum - mPositionAtMinimum,
                                                       mMaximum - mMinimum);
  const int32_t thumbWidth = GetThumbWidth();
  const int32_t thumbHeight = GetThumbHeight();
  if (mVertical) {
    const int32_t left = Width() / 2 - thumbWidth / 2;
    mThumbRect = {left, mThumbPosition, left + thumbWidth, mThumbPosition + thumbHeight};
  } else {
    const int32_t top = Height() / 2 - thumbHeight / 2;
    mThumbRect = {mThumbPosition, top, mThumbPosition + thumbWidth, top + thumbHeight};
  }
}

void SliderWindow::Layout() {
  if (mVertical) {
    // The plain slider keeps its minimum at the bottom of a vertical track and at the left of a
    // horizontal one, and the thumb stops the end margin short of each edge.
    mPositionAtMinimum = Height() - GetThumbHeight() - mEndMargin;
    mPositionAtMaximum = mEndMargin;
  } else {
    mPositionAtMinimum = mEndMargin;
    mPositionAtMaximum = Width() - GetThumbWidth() - mEndMargin;
  }
  PlaceThumb();
}

int32_t SliderWindow::GetThumbWidth() const { return mpImage ? mpImage->mWidth : 0; }

int32_t SliderWindow::GetThumbHeight() const { return mpImage ? mpImage->mHeight : 0; }

void SliderWindow::SetValue(int32_t value) {
  // mInSetValue drops calls made while the notification below runs, so an owner reacting to it
  // cannot re-enter.
  if (mInSetValue) return;
  if (value == mValue) return;
  DispatchBracket bracket;
  mInSetValue = 1;
  // The clamp follows the equality test: a request of 12 on a 0..9 slider already at 9 passes the
  // test, clamps back to 9 and notifies again.
  value = std::min(value, mMaximum);
  value = std::max(value, mMinimum);
  mValue = value;
  SetDirty(1, 1);
  PlaceThumb();
  // The owner gets the address of mValue, so it reads the clamped value.
  Notify(kControlChanged, reinterpret_cast<intptr_t>(&mValue));
  mInSetValue = 0;
}

void SliderWindow::SetMinimum(int32_t value) {
  // The current value is left as it is; Layout only places the thumb against the new range.
  mMinimum = value;
  SetDirty(1, 1);
  Layout();
}

void SliderWindow::SetMaximum(int32_t value) {
  mMaximum = value;
  SetDirty(1, 1);
  Layout();
}
