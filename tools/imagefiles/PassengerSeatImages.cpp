/*
 * Draws the passenger drawer's face and the sheet of seat and figure cells, to the sizes and
 * positions the layout header gives. SeatPanelImage raises a panel face, sinks one well per seat
 * in a grid of rows by columns, and adds the open and close buttons with their arrows.
 * PeopleFiguresImage lays out states as rows of cells and figure kinds as columns. Each row starts
 * with an empty seat, and each figure is painted in its kind's outfit from kOutfits.
 */
#include "imagefiles/PassengerSeatImages.h"

#include <array>

#include "imagefiles/ControlStrip.h"
#include "imagefiles/PanelDrawing.h"
#include "screens/cockpit/PassengerSeatLayout.h"

using namespace passenger_seat;
using namespace panel_drawing;

namespace {

constexpr uint8_t kSeatBack = 178;
constexpr uint8_t kSeatCushion = 182;
constexpr uint8_t kSeatLeg = 36;

// Palette indexes for a figure's shirt (its arms too), trousers (its legs too), hair, and skin
// (the face and any raised hand).
struct Outfit {
  uint8_t shirt;
  uint8_t trousers;
  uint8_t hair;
  uint8_t skin;
};

// One outfit a figure kind.
constexpr std::array<Outfit, kFigureKinds> kOutfits{{
    {100, 36, 34, 227},
    {86, 84, 118, 229},
    {150, 36, 70, 226},
    {134, 118, 34, 230},
    {166, 36, 118, 228},
    {182, 84, 34, 225},
    {72, 36, 70, 229},
    {118, 84, 34, 227},
    {198, 118, 118, 231},
    {84, 84, 34, 226},
    {252, 36, 34, 228},
}};

// The seat in the cell whose top-left corner is (x, y).
void Seat(PixelCanvas& canvas, int32_t x, int32_t y) {
  // The back, then a wider cushion below it, then two legs that reach row 32 of the cell.
  canvas.Fill(x + 6, y + 4, x + 21, y + 21, kSeatBack);
  canvas.Fill(x + 4, y + 21, x + 23, y + 27, kSeatCushion);
  canvas.Fill(x + 5, y + 27, x + 7, y + 32, kSeatLeg);
  canvas.Fill(x + 20, y + 27, x + 22, y + 32, kSeatLeg);
}

// The face is a disc centred 13.5 across and 7 down in the cell. The hair band is painted after
// the disc, so it covers the disc's top rows.
void Head(PixelCanvas& canvas, int32_t x, int32_t y, const Outfit& outfit) {
  canvas.Disc(x + 13.5, y + 7.0, 3.6, outfit.skin);
  canvas.Fill(x + 10, y + 3, x + 17, y + 5, outfit.hair);
}

// Seated: the body upright on the cushion, the thighs forward and the shins down.
void SeatedFigure(PixelCanvas& canvas, int32_t x, int32_t y, const Outfit& outfit, bool waving) {
  Head(canvas, x, y, outfit);
  canvas.Fill(x + 9, y + 11, x + 18, y + 22, outfit.shirt);
  canvas.Fill(x + 7, y + 12, x + 9, y + 20, outfit.shirt);
  // Waving raises the right arm above the head to row 2, with a skin-coloured hand on top.
  // Otherwise that arm hangs beside the body like the left one.
  if (waving) {
    canvas.Fill(x + 18, y + 4, x + 20, y + 13, outfit.shirt);
    canvas.Fill(x + 18, y + 2, x + 20, y + 4, outfit.skin);
  } else {
    canvas.Fill(x + 18, y + 12, x + 20, y + 20, outfit.shirt);
  }
  canvas.Fill(x + 9, y + 22, x + 18, y + 26, outfit.trousers);
  canvas.Fill(x + 9, y + 26, x + 12, y + 32, outfit.trousers);
  canvas.Fill(x + 15, y + 26, x + 18, y + 32, outfit.trousers);
}

// Held in the air: arms up, legs hanging apart.
void HangingFigure(PixelCanvas& canvas, int32_t x, int32_t y, const Outfit& outfit) {
  // The head sits two rows lower than when seated, which leaves room for the raised hands at rows
  // 1 and 2. Arms and legs are drawn with Line, and each leg is two adjacent lines so it is two
  // pixels thick.
  Head(canvas, x, y + 2, outfit);
  canvas.Fill(x + 9, y + 13, x + 18, y + 23, outfit.shirt);
  canvas.Line(x + 9, y + 14, x + 4, y + 3, outfit.shirt);
  canvas.Line(x + 17, y + 14, x + 22, y + 3, outfit.shirt);
  canvas.Fill(x + 3, y + 1, x + 6, y + 3, outfit.skin);
  canvas.Fill(x + 21, y + 1, x + 24, y + 3, outfit.skin);
  canvas.Line(x + 10, y + 23, x + 8, y + 32, outfit.trousers);
  canvas.Line(x + 11, y + 23, x + 9, y + 32, outfit.trousers);
  canvas.Line(x + 16, y + 23, x + 18, y + 32, outfit.trousers);
  canvas.Line(x + 15, y + 23, x + 17, y + 32, outfit.trousers);
}

}  // namespace

ControlImage SeatPanelImage() {
  // The canvas starts as face colour, and PanelFace then adds the raised bevel round its whole
  // edge.
  PixelCanvas canvas(kWidth, kOpenHeight, kFace);
  PanelFace(canvas, kWidth, kOpenHeight);
  for (int32_t row = 0; row < kSeatRows; ++row) {
    for (int32_t column = 0; column < kSeatColumns; ++column) {
      const int32_t left = kSeatLeft + kSeatPitchX * column;
      const int32_t top = kSeatTop + kSeatPitchY * row;
      // Each well is exactly the size of a figure cell, so a cell cut from the figure sheet fills
      // it.
      Well(canvas, left, top, left + kFigureWidth, top + kFigureHeight);
    }
  }
  const platform::Rect& open = kOpenArrow;
  const platform::Rect& close = kCloseArrow;
  // Each button's right edge is pulled in by one column, and the close button's top moves down one
  // row. Each arrow is centred on its shrunken rectangle: a size-4 arrow, pointing up on open and
  // down on close.
  ButtonFace(canvas, open.left, open.top, open.right - 1, open.bottom, false);
  Arrow(canvas, (open.left + open.right - 1) / 2, (open.top + open.bottom) / 2, 4, 0, kGlyph);
  ButtonFace(canvas, close.left, close.top + 1, close.right - 1, close.bottom, false);
  Arrow(canvas, (close.left + close.right - 1) / 2, (close.top + close.bottom + 1) / 2, 4, 2, kGlyph);
  return canvas.Image();
}

ControlImage PeopleFiguresImage() {
  // Starting on the transparent index means only the drawn pixels cover whatever lies behind.
  PixelCanvas canvas(kPeopleWidth, kPeopleHeight, kControlTransparentIndex);
  for (int32_t state = 0; state < kFigureStates; ++state) {
    const int32_t y = kFigureHeight * state;
    Seat(canvas, 0, y);
    for (int32_t kind = 0; kind < kFigureKinds; ++kind) {
      // Column 0 holds the empty seat, so kind k goes in column k + 1; for example, kind 0 starts
      // at x = kFigureWidth.
      const int32_t x = kFigureWidth * (kind + 1);
      const Outfit& outfit = kOutfits[static_cast<size_t>(kind)];
      // Figures in the air get no seat. Every other state draws the seat first and the figure over
      // it, and the figure waves only in state 1.
      if (state == kStateInTheAir) {
        HangingFigure(canvas, x, y, outfit);
        continue;
      }
      Seat(canvas, x, y);
      SeatedFigure(canvas, x, y, outfit, state == 1);
    }
  }
  return canvas.Image();
}
