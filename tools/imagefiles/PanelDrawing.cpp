/*
 * Draws the shared panel shapes by calling the canvas's Fill and SunkFrame: bevels, a whole raised
 * face, sunk wells, arrow triangles and push-button faces. PanelFace and ButtonFace lay down their
 * fill first and the bevel last, so the bevel's edges sit on top of the fill. Well lays down the
 * dark fill and then a frame one pixel outside it.
 */
#include "imagefiles/PanelDrawing.h"

namespace panel_drawing {

// Light goes down first and dark last, so the top-right and bottom-left corner pixels, where a
// light edge meets a dark one, end up dark.
void Bevel(PixelCanvas& canvas, int32_t left, int32_t top, int32_t right, int32_t bottom, uint8_t light, uint8_t dark) {
  canvas.Fill(left, top, right, top + 1, light);
  canvas.Fill(left, top, left + 1, bottom, light);
  canvas.Fill(left, bottom - 1, right, bottom, dark);
  canvas.Fill(right - 1, top, right, bottom, dark);
}

void PanelFace(PixelCanvas& canvas, int32_t width, int32_t height) {
  canvas.Fill(0, 0, width, height, kFace);
  Bevel(canvas, 0, 0, width, height, kFaceLight, kFaceDark);
}

void Well(PixelCanvas& canvas, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  canvas.Fill(left, top, right, bottom, kWell);
  canvas.SunkFrame(left, top, right, bottom, kFaceDark, kFaceLight);
}

// Row `step` is 2 * step + 1 pixels wide, and rows run from size / 2 before the centre onwards.
// With size 4 the offsets are -2 to 1 and the widths 1, 3, 5 and 7, so the point lies two pixels
// from the centre in the arrow's direction. Any direction other than 0, 1 or 2 draws a left arrow.
void Arrow(PixelCanvas& canvas, int32_t centreX, int32_t centreY, int32_t size, int32_t direction, uint8_t colour) {
  for (int32_t step = 0; step < size; ++step) {
    const int32_t half = step;
    const int32_t offset = step - size / 2;
    switch (direction) {
      case 0: canvas.Fill(centreX - half, centreY + offset, centreX + half + 1, centreY + offset + 1, colour); break;
      case 1: canvas.Fill(centreX - offset, centreY - half, centreX - offset + 1, centreY + half + 1, colour); break;
      case 2: canvas.Fill(centreX - half, centreY - offset, centreX + half + 1, centreY - offset + 1, colour); break;
      default: canvas.Fill(centreX + offset, centreY - half, centreX + offset + 1, centreY + half + 1, colour); break;
    }
  }
}

void ButtonFace(PixelCanvas& canvas, int32_t left, int32_t top, int32_t right, int32_t bottom, bool pressed) {
  // The fill is one index above the face base, or above the dark-face base when pressed. Pressed,
  // the bevel's light edge takes the well's dark and its dark edge takes the face's light.
  canvas.Fill(left, top, right, bottom, pressed ? kFaceDark + 1 : kFace + 1);
  if (pressed) {
    Bevel(canvas, left, top, right, bottom, kWell, kFaceLight);
  } else {
    Bevel(canvas, left, top, right, bottom, kFaceLight + 2, kWell);
  }
}

}  // namespace panel_drawing
