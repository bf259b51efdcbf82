/*
 * Turns a slider into a scroll bar. The thumb's travel is set between two arrow cells, and the
 * whole bar is drawn from one image strip cut into equal cells. HitTest sorts a press into an
 * arrow, a track side or the thumb. Arrows and track sides run a line or page step at once through
 * RunStep, which moves the value with SliderWindow::SetValue; the thumb drags through the slider's
 * MoveValueToPoint. The pressed part, the stopwatch started at the press and the flag for whether
 * the pointer is still over that part are shared by the mouse handlers and Draw, which repeats the
 * step while the button is held. Every cell size is read from the loaded image, so Layout must run
 * after the strip loads.
 */
#include "Drovane/toolkit/ScrollBarWindow.h"

#include <algorithm>

#include "Drovane/graphics/BackBuffer.h"
#include "Drovane/toolkit/DispatchBracket.h"

namespace {

constexpr const char* kScrollStrip = "scroll.bmp";
// CellWidth divides the image width by this count, so a 192-pixel strip gives 16-pixel cells.
constexpr int32_t kStripCells = 12;
// A held part repeats once the press is older than this.
constexpr uint32_t kRepeatDelayMs = 200;

// Strip cells: the first arrow, the thumb and the track tile of each orientation; a
// pressed arrow is the cell after its arrow.
constexpr int32_t kLeftArrowCell = 0;
constexpr int32_t kRightArrowCell = 4;
constexpr int32_t kUpArrowCell = 6;
constexpr int32_t kDownArrowCell = 10;
constexpr int32_t kHorizontalThumbCell = 2;
constexpr int32_t kHorizontalTrackCell = 3;
constexpr int32_t kVerticalThumbCell = 8;
constexpr int32_t kVerticalTrackCell = 9;

// The index of a value among the positions of a step count, and back.
int32_t IndexOfValue(int32_t value, int32_t minimum, int32_t maximum, int32_t steps) {
  // A single step or an empty range has only index 0, and returning early avoids dividing by a
  // zero range. Otherwise the offset is scaled to steps - 1 intervals: value 50 in 0..100 with 5
  // steps gives 50 * 4 / 100 = 2, truncated toward zero.
  if (steps == 1 || maximum == minimum) return 0;
  return ScaleInt(value - minimum, steps - 1, maximum - minimum);
}

int32_t ValueOfIndex(int32_t index, int32_t minimum, int32_t maximum, int32_t steps) {
  // With one step there is no interval to divide by. Otherwise index 2 of 5 steps in 0..100 gives
  // 0 + 100 * 2 / 4 = 50, the inverse of the example above.
  if (steps == 1) return minimum;
  return minimum + ScaleInt(maximum - minimum, index, steps - 1);
}

}  // namespace

ScrollBarWindow::ScrollBarWindow() {
  mImageFileName = kScrollStrip;
  mEndMargin = 0;
}

ScrollBarWindow::ScrollBarWindow(const platform::Rect& rect, int32_t id, int32_t vertical, GraphicWindow* parent,
                                 CommandReceiver* notify, int32_t addToParent, const char* imageFileName)
    : SliderWindow(rect, id, vertical, parent, notify, addToParent, imageFileName ? imageFileName : kScrollStrip,
                   nullptr, 0) {
  // The slider constructor replaces a null track name with its default track file. Clearing the
  // name keeps SliderWindow::CreateImage from loading a slider track, so the bar is drawn only
  // from the strip.
  mTrackFileName.clear();
}

int32_t ScrollBarWindow::Initialize() {
  GraphicWindow::Initialize();
  mTransparentIndex = defaultTransparentIndex;
  // This reaches SliderWindow::CreateImage, which loads the strip as mpImage; with no track name,
  // no track image is made.
  const CBackBuffer* strip = CreateImage(0);
  // Cells are square, so the cell height is the bar's thickness: a vertical bar takes it as its
  // width, a horizontal bar as its height. A strip that failed to load leaves the size alone.
  if (CellHeight() > 0) {
    if (mVertical) {
      Resize(CellHeight(), -1);
    } else {
      Resize(-1, CellHeight());
    }
  }
  // Resize already lays out through SliderWindow::Resize, but a failed strip skips the resize, so
  // the ends and the thumb are computed here either way.
  Layout();
  return strip ? 1 : 0;
}

int32_t ScrollBarWindow::CellWidth() const { return mpImage ? mpImage->mWidth / kStripCells : 0; }

int32_t ScrollBarWindow::CellHeight() const { return mpImage ? mpImage->mHeight : 0; }

int32_t ScrollBarWindow::GetThumbWidth() const { return CellWidth(); }

int32_t ScrollBarWindow::GetThumbHeight() const { return CellHeight(); }

// Arrows are square cells, so both arrow sizes are the strip height.
int32_t ScrollBarWindow::GetArrowWidth() const { return CellHeight(); }

int32_t ScrollBarWindow::GetArrowHeight() const { return CellHeight(); }

void ScrollBarWindow::Layout() {
  // The thumb travels between the arrows, with the minimum at the top or left. For a 100-pixel
  // vertical bar with 16-pixel cells the ends are 16 and 100 - 16 - 16 = 68, so a thumb at the
  // maximum ends at 84, where the second arrow starts.
  if (mVertical) {
    mPositionAtMinimum = GetArrowHeight();
    mPositionAtMaximum = Height() - GetArrowHeight() - GetThumbHeight();
  } else {
    mPositionAtMinimum = GetArrowWidth();
    mPositionAtMaximum = Width() - GetArrowWidth() - GetThumbWidth();
  }
  PlaceThumb();
}

void ScrollBarWindow::SetSteps(int32_t lineSteps, int32_t pageSteps) {
  // A count of zero or below would be a divisor in StepDown and StepUp, so such a call keeps both
  // old counts. TextListWindow::UpdateScrollBar passes a line count of 0 when every item fits, and
  // the previous counts then stay.
  if (lineSteps <= 0 || pageSteps <= 0) return;
  mLineSteps = lineSteps;
  mPageSteps = pageSteps;
  Layout();
}

void ScrollBarWindow::StepDown(int32_t steps) {
  // At the bound there is no SetValue, so no notification. A step is the range divided by the
  // count, truncated: range 100 with 8 steps moves 12, and the max keeps the last step from
  // passing the minimum.
  if (mValue <= mMinimum) return;
  SetValue(std::max(mValue - (mMaximum - mMinimum) / steps, mMinimum));
}

void ScrollBarWindow::StepUp(int32_t steps) {
  // Mirror of StepDown toward the maximum; the min keeps the last step from passing it.
  if (mValue >= mMaximum) return;
  SetValue(std::min(mValue + (mMaximum - mMinimum) / steps, mMaximum));
}

void ScrollBarWindow::LineDown() { StepDown(mLineSteps); }
void ScrollBarWindow::LineUp() { StepUp(mLineSteps); }
void ScrollBarWindow::PageDown() { StepDown(mPageSteps); }
void ScrollBarWindow::PageUp() { StepUp(mPageSteps); }

int32_t ScrollBarWindow::HitTest(int32_t& part, int32_t x, int32_t y) {
  if (!ContainsLocalPoint(x, y)) {
    part = kScrollOutside;
    return 0;
  }
  // Only the coordinate along the bar matters, and parts are tested from the start. With 16-pixel
  // arrows and the thumb at 40 in a 100-long track, p 10 is the first arrow, 30 page down, 50 the
  // thumb, 70 page up and 90 the second arrow.
  const int32_t p = mVertical ? y : x;
  const int32_t arrow = mVertical ? GetArrowHeight() : GetArrowWidth();
  const int32_t thumb = mVertical ? GetThumbHeight() : GetThumbWidth();
  if (p < arrow) {
    part = kScrollFirstArrow;
  } else if (p < mThumbPosition) {
    part = kScrollPageDown;
  } else if (p < mThumbPosition + thumb) {
    part = kScrollThumb;
  } else if (p < TrackLength() - arrow) {
    part = kScrollPageUp;
  } else {
    part = kScrollSecondArrow;
  }
  return 1;
}

int32_t ScrollBarWindow::GetLineIndex() const { return IndexOfValue(mValue, mMinimum, mMaximum, mLineSteps); }

int32_t ScrollBarWindow::LineIndexToValue(int32_t index) const {
  return ValueOfIndex(index, mMinimum, mMaximum, mLineSteps);
}

int32_t ScrollBarWindow::GetPageIndex() const { return IndexOfValue(mValue, mMinimum, mMaximum, mPageSteps); }

int32_t ScrollBarWindow::PageIndexToValue(int32_t index) const {
  return ValueOfIndex(index, mMinimum, mMaximum, mPageSteps);
}

void ScrollBarWindow::RunStep(int32_t part) {
  switch (part) {
    case kScrollFirstArrow: LineDown(); break;
    case kScrollSecondArrow: LineUp(); break;
    case kScrollPageDown: PageDown(); break;
    case kScrollPageUp: PageUp(); break;
    default: break;
  }
}

// The owner may close the bar from a step's notification: the brackets keep it alive
// until each handler is done with it.
int32_t ScrollBarWindow::OnMouseDown(int32_t x, int32_t y, int32_t) {
  DispatchBracket bracket;
  // This runs before the hit test, so even a press outside every part adds the bar to the input
  // list.
  AddToInputList(this);
  // A miss leaves mPressedPart at kScrollOutside and takes no capture, so the move and up handlers
  // ignore the gesture.
  if (!HitTest(mPressedPart, x, y)) return 1;
  mOverPressedPart = 1;
  CaptureMouse(this);
  // The hold delay counts from here; RepeatHeldPart compares the elapsed time with kRepeatDelayMs.
  mHoldStopwatch.Restart();
  // Marking the bar dirty makes Draw show the pressed arrow and start the repeat check.
  SetDirty(1, 1);
  // The first step runs at once. A thumb press runs none and leaves the value alone until the
  // pointer moves.
  RunStep(mPressedPart);
  return 1;
}

// Moving off the pressed part, or back onto it, redraws the bar, so the arrow shows the
// change and a resumed hold repeats again.
int32_t ScrollBarWindow::OnMouseMove(int32_t x, int32_t y) {
  if (captureWindow != this) return 1;
  DispatchBracket bracket;
  // A thumb drag maps the pointer through the slider's ValueFromPoint, so the value follows the
  // pointer's position along the track.
  if (mPressedPart == kScrollThumb) {
    MoveValueToPoint(x, y);
    return 1;
  }
  int32_t part = kScrollOutside;
  // RepeatHeldPart needs mOverPressedPart to be 1. Coming back onto the part does not restart the
  // stopwatch, so after a long hold the repeat resumes on the next frame.
  const int32_t over = HitTest(part, x, y) && part == mPressedPart ? 1 : 0;
  if (over != mOverPressedPart) SetDirty(1, 1);
  mOverPressedPart = over;
  return 1;
}

int32_t ScrollBarWindow::OnMouseUp(int32_t x, int32_t y, int32_t) {
  if (captureWindow != this) return 1;
  DispatchBracket bracket;
  // Without the capture RepeatHeldPart stops repeating. mPressedPart keeps its old value, which is
  // only read while the bar holds the capture.
  ReleaseMouse(this);
  // Only a thumb drag sets a final value; releasing an arrow or track side adds no step.
  if (mPressedPart == kScrollThumb) MoveValueToPoint(x, y);
  return 1;
}

int32_t ScrollBarWindow::Draw() {
  if (!mVisible) return 0;
  if (!mDirty) return 1;
  DispatchBracket bracket;
  // Dirty is cleared before RepeatHeldPart, which sets it again while the hold lasts; clearing it
  // afterwards would end the repeat after one frame.
  SetDirty(0, 1);
  int32_t firstArrow = mVertical ? kUpArrowCell : kLeftArrowCell;
  int32_t secondArrow = mVertical ? kDownArrowCell : kRightArrowCell;
  // This may bump either arrow to its pressed cell, the cell after it.
  RepeatHeldPart(firstArrow, secondArrow);
  DrawCells(firstArrow, secondArrow);
  return 1;
}

// While the pointer stays on the held part the bar stays dirty, so the step repeats once
// per drawn frame after the delay.
void ScrollBarWindow::RepeatHeldPart(int32_t& firstArrow, int32_t& secondArrow) {
  if (captureWindow != this || mOverPressedPart != 1) return;
  // Only the two arrows and the two track sides repeat; kScrollOutside and the thumb fall outside
  // 1..4.
  if (mPressedPart < kScrollFirstArrow || mPressedPart > kScrollPageUp) return;
  if (mPressedPart == kScrollFirstArrow) ++firstArrow;
  if (mPressedPart == kScrollSecondArrow) ++secondArrow;
  if (mHoldStopwatch.Elapsed() > kRepeatDelayMs) RunStep(mPressedPart);
  SetDirty(1, 1);
}

// A strip that did not load has empty cells, and a track of them would never end.
void ScrollBarWindow::DrawCells(int32_t firstArrow, int32_t secondArrow) {
  const int32_t w = CellWidth();
  const int32_t h = CellHeight();
  if (w <= 0 || h <= 0 || !mpTarget) return;
  ComposeCell(firstArrow, 0, 0);
  // Tiles run from one cell in up to the second arrow, and the last tile may overrun under it,
  // which the arrow drawn next covers. With height 100 and 16-pixel cells, tiles land at 16, 32,
  // 48, 64 and 80, and the arrow at 84 covers the overrun.
  if (mVertical) {
    for (int32_t y = h; y < Height() - h; y += h) ComposeCell(kVerticalTrackCell, 0, y);
    ComposeCell(secondArrow, 0, Height() - h);
    // The thumb goes last so it lies over the track tiles. Across the bar it sits at 0, since the
    // bar is one cell thick.
    ComposeCell(kVerticalThumbCell, 0, mThumbRect.top);
  } else {
    for (int32_t x = w; x < Width() - w; x += w) ComposeCell(kHorizontalTrackCell, x, 0);
    ComposeCell(secondArrow, Width() - w, 0);
    ComposeCell(kHorizontalThumbCell, mThumbRect.left, 0);
  }
}

void ScrollBarWindow::ComposeCell(int32_t cell, int32_t x, int32_t y) {
  const int32_t w = CellWidth();
  // The source is one column of the strip: cell 9 with 16-pixel cells copies x 144 to 160 over the
  // full height. DrawCells has already checked the cell width, which is 0 without an image.
  mpImage->Compose(mpTarget, mAbsRect.left + x, mAbsRect.top + y, cell * w, 0, (cell + 1) * w, CellHeight());
}
