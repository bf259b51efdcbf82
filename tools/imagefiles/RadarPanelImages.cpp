/*
 * Draws the radar panel's face and its button sheet to the map-panel layout, using the shared
 * panel shapes. RadarPanelImage sinks wells for the map and each socket, then adds the labels and
 * the name box. MapButtonsImage lays the buttons out two to a row and draws each twice: up, then
 * pressed or on at kPressedOffset to the right. Glyph marks each copy with its button's symbol.
 */
#include "imagefiles/RadarPanelImages.h"

#include "game/radar/RadarMap.h"
#include "imagefiles/PanelDrawing.h"
#include "screens/cockpit/MapPanelLayout.h"

using namespace map_panel;
using namespace panel_drawing;

namespace {

void Glyph(PixelCanvas& canvas, int32_t button, int32_t x, int32_t y, bool on) {
  const uint8_t colour = on ? kGlyphLit : kGlyph;
  // The glyph is centred one pixel up and one pixel left of the face's middle.
  const int32_t centreX = x + kFaceSize / 2 - 1;
  const int32_t centreY = y + kFaceSize / 2 - 1;
  // Buttons 0 and 1 get a minus and a plus, 2 and 3 a left and a right arrow, kToggleA a filled
  // square, and any other button a ring.
  switch (button) {
    case 0: canvas.Fill(centreX - 3, centreY, centreX + 4, centreY + 1, colour); break;
    case 1:
      canvas.Fill(centreX - 3, centreY, centreX + 4, centreY + 1, colour);
      canvas.Fill(centreX, centreY - 3, centreX + 1, centreY + 4, colour);
      break;
    case 2: Arrow(canvas, centreX, centreY, 4, 3, colour); break;
    case 3: Arrow(canvas, centreX, centreY, 4, 1, colour); break;
    case kToggleA: canvas.Fill(centreX - 2, centreY - 2, centreX + 3, centreY + 3, colour); break;
    default: canvas.Ring(centreX + 0.5, centreY + 0.5, 1.5, 3.2, colour); break;
  }
}

}  // namespace

ControlImage RadarPanelImage() {
  PixelCanvas canvas(kWidth, kHeight, kFace);
  PanelFace(canvas, kWidth, kHeight);
  // One is added to the map's right and bottom so the well also covers the map's last column and
  // row, which Well's half-open rectangle would otherwise leave out.
  Well(canvas, kRadarMapLeft, kRadarMapTop, kRadarMapRight + 1, kRadarMapBottom + 1);
  for (const platform::Rect& socket : kButtons) Well(canvas, socket.left, socket.top, socket.right, socket.bottom);
  canvas.SmallText(9, 10, "RADAR", kLabel);
  canvas.SmallText(9, 46, "MAP", kLabel);
  canvas.Fill(kNameRect.left, kNameRect.top, kNameRect.right, kNameRect.bottom, kNameFill);
  canvas.SunkFrame(kNameRect.left, kNameRect.top, kNameRect.right, kNameRect.bottom, kFaceDark - 1, kFaceLight);
  return canvas.Image();
}

ControlImage MapButtonsImage() {
  PixelCanvas canvas(kButtonImageWidth, kButtonImageHeight, kFace);
  for (int32_t button = 0; button < kButtonCount; ++button) {
    for (int32_t pressed = 0; pressed < 2; ++pressed) {
      // Even-numbered buttons go in the left column and odd ones in the right, and the second copy
      // moves right by kPressedOffset. For example, button 3's second copy sits at x = kFaceSize +
      // kPressedOffset, y = kFaceSize.
      const int32_t x = kFaceSize * (button % 2) + kPressedOffset * pressed;
      const int32_t y = kFaceSize * (button / 2);
      const bool toggle = button >= kPushButtons;
      // A toggle that is on stands out rather than in.
      ButtonFace(canvas, x, y, x + kFaceSize, y + kFaceSize, pressed && !toggle);
      // A pressed push button's glyph moves one pixel down and right with its sunk face. A
      // toggle's glyph stays in place and takes the lit colour instead.
      const int32_t shift = pressed && !toggle ? 1 : 0;
      Glyph(canvas, button, x + shift, y + shift, pressed && toggle);
    }
  }
  return canvas.Image();
}
