#include "dataset/JoystickImageSteps.h"

#include "dataset/ControlImageSteps.h"
#include "imagefiles/ControlStrip.h"
#include "imagefiles/PixelCanvas.h"

namespace {

constexpr uint8_t kBackground = 81;  // the panel area of the dialog
constexpr uint8_t kBase = 53;
constexpr uint8_t kBaseLight = 57;
constexpr uint8_t kPlate = 50;
constexpr uint8_t kOutline = 32;
// Per binding state: the face and a darker shade for a pressed button.
constexpr uint8_t kStateFaces[3] = {59, 103, 154};
constexpr uint8_t kStateShades[3] = {56, 100, 150};

constexpr int32_t kButtonWidth = 26, kButtonHeight = 23;
constexpr int32_t kSliderWidth = 29, kSliderHeight = 52;
constexpr int32_t kHandleWidth = 40, kHandleHeight = 80;
constexpr int32_t kMarksColumn = 24;

struct Point {
  int32_t x;
  int32_t y;
};

int64_t Cross(Point a, Point b, int32_t x, int32_t y) {
  return int64_t{b.x - a.x} * (y - a.y) - int64_t{b.y - a.y} * (x - a.x);
}

// The pixels inside (or on) the triangle.
void Triangle(PixelCanvas& canvas, Point a, Point b, Point c, uint8_t colour) {
  const ControlImage& image = canvas.Image();
  for (int32_t y = 0; y < image.height; ++y) {
    for (int32_t x = 0; x < image.width; ++x) {
      const int64_t ab = Cross(a, b, x, y), bc = Cross(b, c, x, y), ca = Cross(c, a, x, y);
      if ((ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0)) canvas.Set(x, y, colour);
    }
  }
}

}  // namespace

// The base under the buttons and the axis marks, the handle's boot and the plate the marks
// stand on; the parts are drawn over it.
ControlImage JoystickBaseImage() {
  PixelCanvas canvas(160, 188, kBackground);
  canvas.Fill(4, 78, 156, 188, kBase);
  canvas.Fill(4, 78, 156, 80, kBaseLight);
  canvas.Fill(66, 78, 129, 127, kPlate);
  canvas.Disc(49, 80, 8, kOutline);
  return canvas.Image();
}

ControlImage JoystickButtonsImage() {
  PixelCanvas canvas(6 * kButtonWidth, kButtonHeight, kControlTransparentIndex);
  for (int32_t piece = 0; piece < 6; ++piece) {
    const int32_t state = piece / 2;
    const bool pressed = piece % 2 != 0;
    const double cx = piece * kButtonWidth + kButtonWidth / 2.0 - 0.5;
    const double cy = kButtonHeight / 2.0 - 0.5 + (pressed ? 1 : 0);
    canvas.Disc(cx, cy, 10.5, kOutline);
    canvas.Disc(cx, cy, 9.5, pressed ? kStateShades[state] : kStateFaces[state]);
    if (!pressed) canvas.Disc(cx - 3, cy - 3, 2.5, kStateFaces[state] + 3);
  }
  return canvas.Image();
}

// A lever in a slot along the piece's right side, so two sliders side by side both show.
ControlImage JoystickSlidersImage() {
  PixelCanvas canvas(9 * kSliderWidth, kSliderHeight, kControlTransparentIndex);
  for (int32_t piece = 0; piece < 9; ++piece) {
    const int32_t state = piece / 3;
    const int32_t direction = piece % 3 - 1;
    const int32_t left = piece * kSliderWidth + 17;
    canvas.Fill(left, 0, left + 11, kSliderHeight, kOutline);
    canvas.Fill(left + 4, 2, left + 7, kSliderHeight - 2, kPlate);
    const int32_t top = 22 + direction * 19;
    canvas.Fill(left + 1, top, left + 10, top + 8, kStateFaces[state]);
    canvas.Fill(left + 1, top + 6, left + 10, top + 8, kStateShades[state]);
  }
  return canvas.Image();
}

// The stick from its boot at the piece's bottom to the grip, leaning by the piece: the X
// direction is the piece modulo 3, the Y direction the piece divided by 3.
ControlImage JoystickHandleImage() {
  PixelCanvas canvas(9 * kHandleWidth, kHandleHeight, kControlTransparentIndex);
  for (int32_t piece = 0; piece < 9; ++piece) {
    const int32_t left = piece * kHandleWidth;
    const int32_t dx = piece % 3 - 1;
    const int32_t dy = piece / 3 - 1;
    const int32_t gripX = left + 20 + 9 * dx;
    const int32_t gripY = 24 + 8 * dy;
    for (int32_t offset = -1; offset <= 1; ++offset)
      canvas.Line(left + 20 + offset, kHandleHeight - 2, gripX + offset, gripY + 12, kOutline);
    for (int32_t segment = -1; segment <= 1; ++segment) canvas.Disc(gripX, gripY + 7 * segment, 6.5, kOutline);
    for (int32_t segment = -1; segment <= 1; ++segment) canvas.Disc(gripX, gripY + 7 * segment, 5.0, 36);
    canvas.Disc(gripX, gripY - 9, 2.5, 102);
  }
  return canvas.Image();
}

// Per state column: X's left arrow (19 x 11) at the top, Y's down arrow (21 x 26) below
// it, Y's up arrow (12 x 12), and X's right arrow (24 x 21) at the bottom.
ControlImage JoystickAxisMarksImage() {
  PixelCanvas canvas(3 * kMarksColumn, 70, kPlate);
  for (int32_t state = 0; state < 3; ++state) {
    const int32_t x = state * kMarksColumn;
    const uint8_t face = kStateFaces[state];
    Triangle(canvas, {x + 1, 5}, {x + 17, 0}, {x + 17, 10}, face);
    Triangle(canvas, {x + 10, 35}, {x + 1, 13}, {x + 19, 13}, face);
    Triangle(canvas, {x + 5, 38}, {x + 0, 47}, {x + 10, 47}, face);
    Triangle(canvas, {x + 22, 59}, {x + 2, 50}, {x + 2, 68}, face);
  }
  return canvas.Image();
}

void AddJoystickImageSteps(std::vector<DataSetStep>& steps) {
  steps.push_back(DrawnImageStep("bmp/joystick.bmp", JoystickBaseImage));
  steps.push_back(DrawnImageStep("bmp/jbutton.bmp", JoystickButtonsImage));
  steps.push_back(DrawnImageStep("bmp/jslider.bmp", JoystickSlidersImage));
  steps.push_back(DrawnImageStep("bmp/jhandle.bmp", JoystickHandleImage));
  steps.push_back(DrawnImageStep("bmp/jhbase.bmp", JoystickAxisMarksImage));
}
