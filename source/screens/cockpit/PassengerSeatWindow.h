#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "Drovane/time/Stopwatch.h"
#include "Drovane/toolkit/GraphicWindow.h"

class HeliCabin;
struct HeliRec;

// The cockpit drawer at the bottom right of the flight screen that shows the current
// helicopter's cabin: a figure for every passenger and an empty seat for every free seat.
// Closed, only its top strip shows; the arrows slide it up or down over half a second,
// its bottom staying on the screen's. A passenger's figure dragged out of the drawer and
// dropped outside it puts that passenger out of the helicopter. It draws straight into its
// parent's image, and its rectangle is the part that shows.
class PassengerSeatWindow : public GraphicWindow {
public:
  // The rectangle's top is the closed drawer's.
  PassengerSeatWindow(const platform::Rect& rect, int32_t id, GraphicWindow* parent, CommandReceiver* notify,
                      int32_t addToParent);
  ~PassengerSeatWindow() override;

  int32_t Initialize() override;
  // The drawer's picture and the figures; the seats are drawn again. The figures.
  CBackBuffer* CreateImage(int32_t sizeFromImage) override;
  // Frees the pictures and ends a drag.
  void DestroyImage() override;
  // Slides, then draws the drawer, the seats and a dragged figure. 0 when hidden or when
  // nothing needs drawing, else 1.
  int32_t Draw() override;
  // An arrow slides the drawer; a press on a passenger starts dragging it. 1.
  int32_t OnMouseDown(int32_t x, int32_t y, int32_t buttons) override;
  // Ends a drag; dropped outside the drawer, the passenger leaves the helicopter. 1.
  int32_t OnMouseUp(int32_t x, int32_t y, int32_t buttons) override;
  int32_t OnMouseMove(int32_t x, int32_t y) override;
  // While dirty, sliding, open or dragging, or when the cabin changed.
  bool NeedsRedraw() const override;

  // Marks the current helicopter's cabin changed, so the seats are drawn again.
  virtual void ResetSeats();
  // A request while a slide runs is ignored.
  virtual void SlideOpen();
  virtual void SlideClose();
  virtual void ToggleSlide();

  int32_t ShownHeight() const { return mShownHeight; }
  bool IsDragging() const { return mDraggedPassenger >= 0; }

  int32_t mClosed = 1;
  int32_t mShownHeight;
  int32_t mHomeTop;
  Stopwatch mSlideWatch{1};
  // 1 opening, -1 closing, 0 still.
  int32_t mSlideDirection = 0;
  int32_t mDraggedPassenger = -1;
  int32_t mDragX = 0;
  int32_t mDragY = 0;
  std::unique_ptr<CBackBuffer> mpPeople;
  std::string mPeopleFileName = "people1.bmp";

private:
  void StartSlide(int32_t direction);
  // The height the running slide has reached, the drawer moved to show it.
  void Slide();
  void ShowHeight(int32_t height);
  void DrawSeats(HeliCabin& cabin);
  void DrawDraggedFigure(const HeliRec* heli);
  // A figure with its top left at (x, y) of the target, cut at row bottom; kind -1 is the
  // empty seat. A kind or state the figures picture does not have is not drawn.
  void DrawFigure(int32_t kind, int32_t state, int32_t x, int32_t y, int32_t bottom);
  // The seat whose passenger's figure holds the point, or -1.
  int32_t PassengerSeatAt(const HeliCabin& cabin, int32_t x, int32_t y) const;
  void EndDrag();
};
