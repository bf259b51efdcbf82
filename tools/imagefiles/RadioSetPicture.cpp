/*
 * Paints the radio in layers from back to front on a transparent canvas: the handle and aerial,
 * the body, the speaker, the tuning window, then the knobs. Each later layer covers what lies
 * beneath it. Colours are a ramp base plus a shade offset.
 */
#include "imagefiles/RadioSetPicture.h"

#include "imagefiles/ControlStrip.h"
#include "imagefiles/PixelCanvas.h"

namespace {

// Palette ramps of the data set, 16 shades each from dark to light.
constexpr uint8_t kCream = 16;
constexpr uint8_t kNearBlack = 32;
constexpr uint8_t kGrey = 48;
constexpr uint8_t kRed = 96;
constexpr uint8_t kWood = 112;

constexpr int32_t kBodyLeft = 26, kBodyTop = 52, kBodyRight = 254, kBodyBottom = 158;
constexpr int32_t kCornerRadius = 10;
constexpr double kSpeakerX = 92, kSpeakerY = 105, kSpeakerRadius = 38;
constexpr int32_t kDialLeft = 150, kDialTop = 68, kDialRight = 236, kDialBottom = 98;
constexpr int32_t kTickPitch = 6;
constexpr double kKnobY = 124;
constexpr double kKnobXs[] = {170, 216};

void RoundedBox(PixelCanvas& canvas, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t radius,
                uint8_t colour) {
  // Two crossed rectangles cover everything except the corners, and a disc of the corner radius,
  // centred radius pixels in from each corner, rounds those corners off.
  canvas.Fill(left + radius, top, right - radius, bottom, colour);
  canvas.Fill(left, top + radius, right, bottom - radius, colour);
  for (const double x : {left + radius, right - radius}) {
    for (const double y : {top + radius, bottom - radius}) canvas.Disc(x, y, radius, colour);
  }
}

void Body(PixelCanvas& canvas) {
  canvas.Ellipse(140, kBodyTop, 70, 34, 5, kGrey + 8);  // the handle; the body hides its lower half
  // The aerial is two one-pixel lines side by side, making it two pixels thick. It runs from the
  // body's top edge up to the ball drawn at (263, 8).
  for (int32_t offset = 0; offset < 2; ++offset) canvas.Line(222 + offset, kBodyTop, 262 + offset, 8, kGrey + 11);
  canvas.Disc(263, 8, 3, kGrey + 13);
  // The body is painted twice. A darker copy two rows lower goes first, then the lighter body over
  // it, so only a two-row dark band shows along the bottom.
  RoundedBox(canvas, kBodyLeft, kBodyTop + 2, kBodyRight, kBodyBottom + 2, kCornerRadius, kWood + 3);
  RoundedBox(canvas, kBodyLeft, kBodyTop, kBodyRight, kBodyBottom, kCornerRadius, kWood + 9);
  // A lighter two-row strip along the straight part of the top edge, between the rounded corners.
  canvas.Fill(kBodyLeft + kCornerRadius, kBodyTop, kBodyRight - kCornerRadius, kBodyTop + 2, kWood + 12);
  // Two 20-pixel-wide dark blocks, at x 44 and 216, just below the dark band.
  for (const int32_t left : {44, 216}) canvas.Fill(left, kBodyBottom + 2, left + 20, kBodyBottom + 7, kNearBlack + 3);
}

void Speaker(PixelCanvas& canvas) {
  canvas.Disc(kSpeakerX, kSpeakerY, kSpeakerRadius + 2, kWood + 5);
  canvas.Disc(kSpeakerX, kSpeakerY, kSpeakerRadius, kNearBlack + 4);
  // Rings of radius 8, 14, 20, 26 and 32, each 1.5 thick, stop short of the grille's edge at 38.
  for (double radius = 8; radius < kSpeakerRadius; radius += 6)
    canvas.Ring(kSpeakerX, kSpeakerY, radius, radius + 1.5, kWood + 10);
  canvas.Disc(kSpeakerX, kSpeakerY, 5, kNearBlack + 9);
}

void TuningWindow(PixelCanvas& canvas) {
  canvas.Fill(kDialLeft, kDialTop, kDialRight, kDialBottom, kCream + 13);
  canvas.SunkFrame(kDialLeft, kDialTop, kDialRight, kDialBottom, kWood + 3, kWood + 12);
  // Ticks are 6 pixels apart, from x = 155 up to but not including 232, which gives 13 ticks.
  // Every fourth tick, starting with the first (x = 155, 179, 203, 227), starts 8 rows higher and
  // so is long.
  for (int32_t x = kDialLeft + 5, tick = 0; x < kDialRight - 4; x += kTickPitch, ++tick) {
    const int32_t top = tick % 4 == 0 ? kDialTop + 6 : kDialTop + 14;
    canvas.Fill(x, top, x + 1, kDialBottom - 6, kNearBlack + 2);
  }
  // The two-pixel needle is drawn after the ticks, so it lies across them.
  canvas.Fill(190, kDialTop + 2, 192, kDialBottom - 2, kRed + 12);
}

void Knobs(PixelCanvas& canvas) {
  for (const double x : kKnobXs) {
    canvas.Disc(x, kKnobY, 13, kNearBlack + 3);
    canvas.Disc(x, kKnobY, 11, kGrey + 9);
    // A small lighter disc up and to the left of centre as a highlight, then a dark line at 120
    // degrees from radius 3 to 10.
    canvas.Disc(x - 2, kKnobY - 2, 4, kGrey + 12);
    canvas.Spoke(x, kKnobY, 120, 3, 10, kNearBlack + 2);
  }
}

}  // namespace

ControlImage RadioSetPicture() {
  PixelCanvas canvas(kRadioSetWidth, kRadioSetHeight, kControlTransparentIndex);
  Body(canvas);
  Speaker(canvas);
  TuningWindow(canvas);
  Knobs(canvas);
  return canvas.Image();
}
