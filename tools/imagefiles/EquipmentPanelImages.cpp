/*
 * Builds the equipment panels' palette-indexed pictures on a PixelCanvas. Small face helpers draw
 * arrow, round and trigger buttons into rectangles of three face sheets. EquipmentPanelImage
 * paints the panel, then copies each button of the given kind from its sheet's up rectangle to its
 * place. For the bucket it adds water cells taken from WaterCellsImage, and for the tear gas it
 * stamps the spent pip onto every pip place.
 */
#include "imagefiles/EquipmentPanelImages.h"

#include <array>

#include "imagefiles/PanelDrawing.h"
#include "screens/cockpit/EquipmentPanelLayout.h"

using namespace equipment_panel;
using namespace panel_drawing;

namespace {

// Palette indices for the knob, the water fill and the two pip states.
constexpr uint8_t kRelease = 104;
constexpr uint8_t kReleaseLight = 108;
constexpr uint8_t kWater = 86;
constexpr uint8_t kWaterLight = 91;
constexpr uint8_t kRound = 138;
constexpr uint8_t kSpent = 35;

constexpr std::array<const char*, kKinds> kTitles{"WATER", "MEGAPHONE", "WINCH", "TEAR GAS"};

// A pressed face moves its arrow one pixel right and down; for {0, 0, 17, 14} up, the arrow's
// centre is (7, 7).
void ArrowFace(PixelCanvas& canvas, const platform::Rect& r, int32_t direction, bool pressed) {
  ButtonFace(canvas, r.left, r.top, r.right, r.bottom, pressed);
  const int32_t shift = pressed ? 1 : 0;
  Arrow(canvas, (r.left + r.right) / 2 + shift - 1, (r.top + r.bottom) / 2 + shift, 4, direction, kGlyph);
}

// The release and cannon button: a red knob.
void RoundFace(PixelCanvas& canvas, const platform::Rect& r, bool pressed) {
  ButtonFace(canvas, r.left, r.top, r.right, r.bottom, pressed);
  // Half-pixel offsets keep the knob's disc centred while it reads as pushed in.
  const double centreX = (r.left + r.right) / 2.0 + (pressed ? 0.5 : 0.0);
  const double centreY = (r.top + r.bottom) / 2.0 + (pressed ? 0.5 : 0.0);
  canvas.Disc(centreX, centreY, 6.0, pressed ? kRelease - 2 : kRelease);
  canvas.Disc(centreX - 2, centreY - 2, 1.6, kReleaseLight);
}

// The trigger: a tall button with a lamp and grip lines.
void TriggerFace(PixelCanvas& canvas, const platform::Rect& r, bool pressed) {
  ButtonFace(canvas, r.left, r.top, r.right, r.bottom, pressed);
  const int32_t shift = pressed ? 1 : 0;
  const int32_t centreX = (r.left + r.right) / 2 + shift;
  canvas.Disc(centreX, r.top + 6 + shift, 3.0, pressed ? kGlyphLit : kRelease);
  // Grip lines every third row from 12 below the top to 3 above the bottom; for a 24-row face they
  // fall at rows 12, 15 and 18.
  for (int32_t y = r.top + 12 + shift; y < r.bottom - 3; y += 3) {
    canvas.Fill(r.left + 4 + shift, y, r.right - 4 + shift, y + 1, kGlyph);
  }
}

// The well square with two overlapping cross fills of the colour leaves only the four corners in
// the well shade, which rounds the pip.
void Pip(PixelCanvas& canvas, const platform::Point& at, uint8_t colour) {
  canvas.Fill(at.x, at.y, at.x + kPipSize, at.y + kPipSize, kWell);
  canvas.Fill(at.x, at.y + 1, at.x + kPipSize, at.y + kPipSize - 1, colour);
  canvas.Fill(at.x + 1, at.y, at.x + kPipSize - 1, at.y + kPipSize, colour);
}

// Reads from.pixels without bounds checks, so the source rectangle must lie inside from; the
// destination is clipped by the canvas, if at all.
void Copy(const ControlImage& from, const platform::Rect& source, PixelCanvas& canvas, const platform::Point& at) {
  for (int32_t y = source.top; y < source.bottom; ++y) {
    for (int32_t x = source.left; x < source.right; ++x) {
      canvas.Set(at.x + x - source.left, at.y + y - source.top, from.pixels[static_cast<size_t>(y * from.width + x)]);
    }
  }
}

// Every kind other than the bucket and the winch gets the trigger sheet.
ControlImage FacesOfKind(int32_t kind) {
  switch (kind) {
    case kBucket: return BucketFacesImage();
    case kWinch: return WinchFacesImage();
    default: return TriggerFacesImage();
  }
}

// Water rises from the bottom, with its top row in the light shade. The last column is always the
// dark separator, and a fill of 0 leaves only the well.
void WaterCell(PixelCanvas& canvas, int32_t left, int32_t fill) {
  canvas.Fill(left, 0, left + kWaterCellWidth - 1, kWaterCellHeight, kWell);
  if (fill > 0) {
    canvas.Fill(left, kWaterCellHeight - fill, left + kWaterCellWidth - 1, kWaterCellHeight, kWater);
    canvas.Fill(left, kWaterCellHeight - fill, left + kWaterCellWidth - 1, kWaterCellHeight - fill + 1, kWaterLight);
  }
  canvas.Fill(left + kWaterCellWidth - 1, 0, left + kWaterCellWidth, kWaterCellHeight, kFaceDark);
}

}  // namespace

ControlImage BucketFacesImage() {
  PixelCanvas canvas(74, 29, kFace);
  ArrowFace(canvas, {0, 0, 17, 14}, 0, false);
  ArrowFace(canvas, {17, 0, 34, 14}, 0, true);
  ArrowFace(canvas, {0, 14, 17, 29}, 2, false);
  ArrowFace(canvas, {17, 14, 34, 29}, 2, true);
  RoundFace(canvas, {34, 0, 54, 21}, false);
  RoundFace(canvas, {54, 0, 74, 20}, true);
  return canvas.Image();
}

ControlImage TriggerFacesImage() {
  PixelCanvas canvas(38, 24, kFace);
  TriggerFace(canvas, {0, 0, 17, 24}, false);
  TriggerFace(canvas, {17, 0, 34, 24}, true);
  Pip(canvas, kRoundPip, kRound);
  Pip(canvas, kSpentPip, kSpent);
  return canvas.Image();
}

ControlImage WinchFacesImage() {
  PixelCanvas canvas(34, 29, kFace);
  ArrowFace(canvas, {0, 0, 17, 14}, 0, false);
  ArrowFace(canvas, {17, 0, 34, 14}, 0, true);
  ArrowFace(canvas, {0, 14, 17, 29}, 2, false);
  ArrowFace(canvas, {17, 14, 34, 29}, 2, true);
  return canvas.Image();
}

ControlImage WaterCellsImage() {
  PixelCanvas canvas(kWaterImageWidth, kWaterCellHeight, kWell);
  WaterCell(canvas, 0, kWaterCellHeight);
  // Integer half of the cell height, so an odd height rounds the partial cell down.
  WaterCell(canvas, kWaterCellWidth, kWaterCellHeight / 2);
  WaterCell(canvas, 2 * kWaterCellWidth, 0);
  return canvas.Image();
}

ControlImage EquipmentPanelImage(int32_t kind) {
  PixelCanvas canvas(kWidth, kHeight, kFace);
  PanelFace(canvas, kWidth, kHeight);
  // kind indexes kTitles directly and must be below kKinds.
  canvas.SmallText(8, 5, kTitles[static_cast<size_t>(kind)], kLabel);
  const ControlImage faces = FacesOfKind(kind);
  // Only buttons whose kind matches are copied, each from its up rectangle in the kind's face
  // sheet.
  for (const EquipButton& button : kButtons) {
    if (button.kind == kind) Copy(faces, button.up, canvas, button.face);
  }
  if (kind == kBucket) {
    const ControlImage cells = WaterCellsImage();
    canvas.SmallText(8, 37, "CANNON", kLabel);
    canvas.SmallText(80, 29, "DROP", kLabel);
    for (int32_t cell = 0; cell < kWaterCells; ++cell) {
      // The first cell shows the partial fill and all later cells the empty one.
      const int32_t source = cell == 0 ? kWaterCellWidth : 2 * kWaterCellWidth;
      Copy(cells, {source, 0, source + kWaterCellWidth, kWaterCellHeight}, canvas,
           {kWaterLeft + cell * kWaterCellWidth, kWaterTop});
    }
  }
  if (kind == kTeargas) {
    const platform::Rect spent{kSpentPip.x, kSpentPip.y, kSpentPip.x + kPipSize, kSpentPip.y + kPipSize};
    // The spent pip's rectangle in the trigger sheet is copied to each of the kPips places.
    for (int32_t pip = 0; pip < kPips; ++pip) Copy(faces, spent, canvas, PipPlace(pip));
  }
  return canvas.Image();
}
