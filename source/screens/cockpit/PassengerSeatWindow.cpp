/*
 * Shows the current helicopter's cabin as a drawer of seats. A press on an arrow starts a timed
 * slide, and each Draw works out the height from the elapsed time, moving the top so the bottom
 * edge stays fixed. A press on a seated figure captures the mouse and remembers the passenger's
 * id. Moves track the pointer, a release outside the window puts that passenger out, and a draw
 * ends the drag once the passenger is gone. Seat figures are redrawn when the cabin reports a
 * change, and DrawSeats clears that mark.
 */
#include "screens/cockpit/PassengerSeatWindow.h"

#include <algorithm>
#include <array>

#include "Drovane/graphics/BackBuffer.h"
#include "game/city/CellRecords.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/people/PeopleServices.h"
#include "game/world/WorldGlobals.h"
#include "screens/cockpit/PanelPicture.h"
#include "screens/cockpit/PassengerSeatLayout.h"

using namespace passenger_seat;

namespace {

// A passenger sits still in the figure while the helicopter is this low over the cabin's
// reference height; higher up it hangs in the air.
constexpr Fixedpoint kLowFlight = 5 * kFixedOne;

bool Contains(const platform::Rect& r, int32_t x, int32_t y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// Position 7 is column 2, row 1, so its place is (14 + 64, 6 + 35) = (78, 41).
platform::Point SeatPlace(int32_t position) {
  return {kSeatLeft + kSeatPitchX * (position % kSeatColumns), kSeatTop + kSeatPitchY * (position / kSeatColumns)};
}

bool IsSeatPosition(int32_t position) { return position >= 0 && position < kCabinSeats; }

// Without a body, the helicopter does not count as low, so a dragged figure shows as in the air.
bool FliesLow(const HeliRec& heli) {
  const dyobj* body = HeliBody(heli);
  return body && body->position.y - heli.topHeight <= kLowFlight;
}

}  // namespace

PassengerSeatWindow::PassengerSeatWindow(const platform::Rect& rect, int32_t id, GraphicWindow* parent,
                                         CommandReceiver* notify, int32_t addToParent)
    : GraphicWindow("seatwin2.bmp", rect, id, parent, notify, addToParent, defaultTransparentIndex),
      mShownHeight(kClosedHeight),
      mHomeTop(rect.top) {
  // The window starts closed, with its top at the home top.
  ShowHeight(kClosedHeight);
}

PassengerSeatWindow::~PassengerSeatWindow() { DestroyImage(); }

int32_t PassengerSeatWindow::Initialize() {
  GraphicWindow::Initialize();
  CreateImage(1);
  return 1;
}

CBackBuffer* PassengerSeatWindow::CreateImage(int32_t sizeFromImage) {
  GraphicWindow::CreateImage(sizeFromImage);
  if (mpImage && mTransparentIndex != -1) mpImage->SetTransparentColor(true, mTransparentIndex);
  // The picture's own size does not decide the drawer's: it shows as much as it is open.
  ShowHeight(mShownHeight);
  // The figures are loaded once and kept until DestroyImage.
  if (!mpPeople) {
    mpPeople = LoadPanelPicture(mPeopleFileName.c_str(), kPeopleWidth, kPeopleHeight);
    if (mpPeople && mTransparentIndex != -1) mpPeople->SetTransparentColor(true, mTransparentIndex);
  }
  // Marks the cabin changed, so the seats are drawn onto the new picture.
  ResetSeats();
  return mpPeople.get();
}

void PassengerSeatWindow::DestroyImage() {
  GraphicWindow::DestroyImage();
  mpPeople.reset();
  // The drag ends only if this window holds the mouse.
  if (captureWindow == this) EndDrag();
}

void PassengerSeatWindow::ResetSeats() {
  if (gCurrentHeli) gCurrentHeli->cabin.SetChanged();
}

bool PassengerSeatWindow::NeedsRedraw() const {
  // An open drawer redraws on every call; a closed, idle one redraws only when the cabin changed.
  if (mDirty || mSlideDirection != 0 || !mClosed || IsDragging()) return true;
  return gCurrentHeli && gCurrentHeli->cabin.IsChanged();
}

void PassengerSeatWindow::SlideOpen() { StartSlide(1); }

void PassengerSeatWindow::SlideClose() { StartSlide(-1); }

void PassengerSeatWindow::ToggleSlide() {
  if (mClosed) {
    SlideOpen();
  } else {
    SlideClose();
  }
}

void PassengerSeatWindow::StartSlide(int32_t direction) {
  // A slide already under way ignores a new start.
  if (mSlideDirection != 0) return;
  mSlideWatch.Restart();
  mSlideDirection = direction;
}

// The height is worked out signed and the slide ends only at the end it moves to, so a
// slide that went long without a draw stops there rather than past it, and one drawn the
// moment it began goes on.
void PassengerSeatWindow::Slide() {
  // Elapsed time is capped at 1000 ms. At 250 ms the travel is 250 x 72 / 500 = 36, so an opening
  // drawer is 79 high.
  const int64_t elapsed = std::min<int64_t>(mSlideWatch.Elapsed(), 2 * kSlideMs);
  const int64_t travel = elapsed * (kOpenHeight - kClosedHeight) / kSlideMs;
  const bool opening = mSlideDirection > 0;
  int64_t height = opening ? kClosedHeight + travel : kOpenHeight - travel;
  if (opening && height >= kOpenHeight) {
    height = kOpenHeight;
    mSlideDirection = 0;
    mClosed = 0;
  } else if (!opening && height <= kClosedHeight) {
    height = kClosedHeight;
    mSlideDirection = 0;
    mClosed = 1;
  }
  ShowHeight(static_cast<int32_t>(height));
}

void PassengerSeatWindow::ShowHeight(int32_t height) {
  mShownHeight = height;
  // The top plus the height always comes to the home top plus 43, so the drawer grows upward.
  const int32_t top = mHomeTop - (height - kClosedHeight);
  mRect = {mRect.left, top, mRect.left + kWidth, top + height};
  UpdateAbsoluteRects();
}

int32_t PassengerSeatWindow::Draw() {
  if (!mVisible || !NeedsRedraw()) return 0;
  SetDirty(0, 0);
  // The slide is stepped before composing, so this frame uses its new height.
  if (mSlideDirection != 0) Slide();
  if (!mpTarget) return 1;
  // Only the drawer's shown rows are copied, from the picture's top down.
  if (mpImage) mpImage->Compose(mpTarget, mAbsRect.left, mAbsRect.top, 0, 0, kWidth, mShownHeight);
  HeliRec* heli = gCurrentHeli;
  if (heli) DrawSeats(heli->cabin);
  // The dragged figure is drawn after the seats so it lies over them.
  if (IsDragging()) DrawDraggedFigure(heli);
  return 1;
}

void PassengerSeatWindow::DrawSeats(HeliCabin& cabin) {
  std::array<bool, kCabinSeats> used{};
  for (int32_t i = 0; i < kCabinSeats; ++i) {
    const HeliSeat& seat = cabin.Seat(i);
    if (seat.figureKind < 0 || !IsSeatPosition(seat.panelPosition)) continue;
    const platform::Point place = SeatPlace(seat.panelPosition);
    // The dragged passenger's seat is drawn empty while the figure follows the pointer.
    const bool dragged = seat.passengerId == mDraggedPassenger;
    DrawFigure(dragged ? -1 : seat.figureKind, dragged ? 0 : seat.figureState, mAbsRect.left + place.x,
               mAbsRect.top + place.y, mAbsRect.bottom);
    used[static_cast<size_t>(seat.panelPosition)] = true;
  }
  // Empty wells are drawn only up to the cabin's capacity.
  for (int32_t position = 0; position < cabin.Capacity(); ++position) {
    if (used[static_cast<size_t>(position)]) continue;
    const platform::Point place = SeatPlace(position);
    DrawFigure(-1, 0, mAbsRect.left + place.x, mAbsRect.top + place.y, mAbsRect.bottom);
  }
  cabin.ClearChanged();
}

// Without a helicopter, or once the passenger is no longer aboard, the drag ends.
void PassengerSeatWindow::DrawDraggedFigure(const HeliRec* heli) {
  const int32_t seatIndex = heli ? heli->cabin.FindSeat(mDraggedPassenger) : -1;
  if (seatIndex < 0) {
    EndDrag();
    return;
  }
  const HeliSeat& seat = heli->cabin.Seat(seatIndex);
  // Low over the cabin, the figure keeps its seat's state; higher up, it uses the in-the-air row.
  const int32_t state = FliesLow(*heli) ? seat.figureState : kStateInTheAir;
  // The grip point puts the pointer at (13, 16) of the figure. It is clipped at the target's
  // bottom, not the window's, so it may hang below the drawer.
  DrawFigure(seat.figureKind, state, mAbsRect.left + mDragX - kGripX, mAbsRect.top + mDragY - kGripY,
             mpTarget->mHeight);
}

void PassengerSeatWindow::DrawFigure(int32_t kind, int32_t state, int32_t x, int32_t y, int32_t bottom) {
  // Kind -1 is allowed and means the empty seat in column 0.
  if (!mpPeople || kind < -1 || kind >= kFigureKinds || state < 0 || state >= kFigureStates) return;
  if (kind == -1) state = 0;
  // A figure 10 pixels above the bottom gets 10 rows.
  const int32_t rows = std::min(kFigureHeight, bottom - y);
  if (rows <= 0) return;
  const int32_t left = kFigureWidth * (kind + 1);
  const int32_t top = kFigureHeight * state;
  mpPeople->Compose(mpTarget, x, y, left, top, left + kFigureWidth, top + rows);
}

int32_t PassengerSeatWindow::PassengerSeatAt(const HeliCabin& cabin, int32_t x, int32_t y) const {
  for (int32_t i = 0; i < kCabinSeats; ++i) {
    const HeliSeat& seat = cabin.Seat(i);
    if (seat.figureKind < 0 || !IsSeatPosition(seat.panelPosition)) continue;
    const platform::Point place = SeatPlace(seat.panelPosition);
    // The hit box is the figure's size at its seat place, in window coordinates.
    if (Contains({place.x, place.y, place.x + kFigureWidth, place.y + kFigureHeight}, x, y)) return i;
  }
  return -1;
}

int32_t PassengerSeatWindow::OnMouseDown(int32_t x, int32_t y, int32_t) {
  // An arrow acts only in the state it fits; otherwise the press falls through to the seat test.
  if (Contains(kOpenArrow, x, y) && mClosed) {
    SlideOpen();
  } else if (Contains(kCloseArrow, x, y) && !mClosed) {
    SlideClose();
  } else if (gCurrentHeli && captureWindow != this) {
    const int32_t seatIndex = PassengerSeatAt(gCurrentHeli->cabin, x, y);
    // The drag starts only if the capture is granted.
    if (seatIndex >= 0 && CaptureMouse(this)) {
      mDraggedPassenger = gCurrentHeli->cabin.Seat(seatIndex).passengerId;
      mDragX = x;
      mDragY = y;
    }
  }
  return 1;
}

int32_t PassengerSeatWindow::OnMouseUp(int32_t x, int32_t y, int32_t) {
  ReleaseMouse(this);
  // Released inside the window, the passenger stays aboard.
  if (IsDragging() && !ContainsLocalPoint(x, y)) P3PersonKickOutOfHeli(mDraggedPassenger);
  mDraggedPassenger = -1;
  return 1;
}

int32_t PassengerSeatWindow::OnMouseMove(int32_t x, int32_t y) {
  // Tracked on every move, but used only while dragging.
  mDragX = x;
  mDragY = y;
  return 1;
}

void PassengerSeatWindow::EndDrag() {
  mDraggedPassenger = -1;
  ReleaseMouse(this);
}
