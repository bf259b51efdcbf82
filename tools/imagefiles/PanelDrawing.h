#pragma once
#include <cstdint>

#include "imagefiles/PixelCanvas.h"

// Shapes the cockpit panels' pictures share, in the data set's palette.
namespace panel_drawing {

// The panels' grey face and its bevel, and the dark of wells and sockets.
constexpr uint8_t kFace = 52;
constexpr uint8_t kFaceLight = 56;
constexpr uint8_t kFaceDark = 49;
constexpr uint8_t kWell = 33;
// The labels' ink: on the face it stands out by 6 to 1, past the 4.5 to 1 small print needs.
constexpr uint8_t kLabel = 62;
// The ink of a warning mark (the fuel dial's E), a red light enough to read on a dial.
constexpr uint8_t kWarningLabel = 109;
constexpr uint8_t kGlyph = 62;
constexpr uint8_t kGlyphLit = 79;

// A one-pixel bevel just inside the rectangle (left and top inside, right and bottom
// outside): light above and left, dark below and right; swapped, it looks pressed.
void Bevel(PixelCanvas& canvas, int32_t left, int32_t top, int32_t right, int32_t bottom, uint8_t light, uint8_t dark);
// A raised panel face filling the whole canvas of that size.
void PanelFace(PixelCanvas& canvas, int32_t width, int32_t height);
// A sunk well: the dark fill with a frame just outside it.
void Well(PixelCanvas& canvas, int32_t left, int32_t top, int32_t right, int32_t bottom);
// A filled triangle of `size` rows pointing up (0), right (1), down (2) or left (3) from
// the centre.
void Arrow(PixelCanvas& canvas, int32_t centreX, int32_t centreY, int32_t size, int32_t direction, uint8_t colour);
// A push button's face in the rectangle, raised or pressed (face darker, bevel swapped).
void ButtonFace(PixelCanvas& canvas, int32_t left, int32_t top, int32_t right, int32_t bottom, bool pressed);

}  // namespace panel_drawing
