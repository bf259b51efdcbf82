/*
 * Draws the dashboard panel and the overlay pictures the game lays over it. The panel has a
 * bevelled face, money and points wells, the fuel, altitude and airspeed dials, the lamp sockets
 * and the spotlight box with its arrows. The overlays are damage lamps and points cells as frames
 * side by side, fuel lamp states stacked, a rolling altitude digit strip, the spotlight grid and
 * its mark. Every size and position comes from the dashboard layout, so the pictures line up with
 * where the game draws them.
 */
#include "imagefiles/DashboardImages.h"

#include <cmath>
#include <string>

#include "imagefiles/ControlStrip.h"
#include "imagefiles/PanelDrawing.h"
#include "imagefiles/PixelCanvas.h"
#include "screens/cockpit/DashboardLayout.h"

using namespace dashboard;

namespace {

// Palette indexes (the data set's palette): the grey ramp for the face, near-black for
// dials and wells, then the lamps' greens, oranges and reds.
constexpr uint8_t kFace = 52;
constexpr uint8_t kFaceLight = 56;
constexpr uint8_t kFaceDark = 49;
constexpr uint8_t kDialFace = 33;
constexpr uint8_t kDialRim = 55;
constexpr uint8_t kWell = 32;
constexpr uint8_t kScale = 59;
constexpr uint8_t kLabel = panel_drawing::kLabel;
constexpr uint8_t kWarning = 104;
constexpr uint8_t kArrow = 60;
constexpr uint8_t kLampOff = 130;
constexpr uint8_t kAmber = 140;
constexpr uint8_t kAmberLight = 143;
constexpr uint8_t kRed = 105;
constexpr uint8_t kRedLight = 109;
constexpr uint8_t kGreen = 151;
constexpr uint8_t kGreenLight = 156;
constexpr uint8_t kCellFull = 154;
constexpr uint8_t kCellPartial = 148;
constexpr uint8_t kCellEmpty = 35;
constexpr uint8_t kGridBack = 145;
constexpr uint8_t kGridLine = 148;
constexpr uint8_t kGridAxis = 151;
constexpr uint8_t kMark = 79;
constexpr uint8_t kDigit = 62;

// The screen angle of a gauge's value, in degrees.
double GaugeAngle(const GaugeShape& gauge, double value) { return gauge.startAngle + gauge.direction * value * gauge.scale; }

void DialFace(PixelCanvas& canvas, const GaugeShape& gauge, double radius) {
  // The rim is a disc 2 larger under the face, leaving a 2-pixel ring. Both discs use the same
  // half-pixel centre as Tick's spokes, so face and ticks share one centre.
  canvas.Disc(gauge.centreX + 0.5, gauge.centreY + 0.5, radius + 2, kDialRim);
  canvas.Disc(gauge.centreX + 0.5, gauge.centreY + 0.5, radius, kDialFace);
}

void Tick(PixelCanvas& canvas, const GaugeShape& gauge, double value, double from, double to, uint8_t colour) {
  // The spoke runs from radius from to radius to, along the value's angle.
  canvas.Spoke(gauge.centreX + 0.5, gauge.centreY + 0.5, GaugeAngle(gauge, value), from, to, colour);
}

// Fuel: a tick every 10 percent from E to F, the lowest tenth in red.
void FuelDial(PixelCanvas& canvas) {
  const GaugeShape& fuel = kGauges[kFuelGauge];
  DialFace(canvas, fuel, 32);
  // There are 11 ticks from 0 to 100. Those at 0, 50 and 100 start at radius 26 and the rest at
  // 28, all ending inside the 32 face; 0 and 10 are drawn in red.
  for (int32_t percent = 0; percent <= 100; percent += 10) {
    const bool major = percent % 50 == 0;
    Tick(canvas, fuel, percent, major ? 26 : 28, 31, percent <= 10 ? kWarning : kScale);
  }
  canvas.SmallTextCentred(fuel.centreX - 11, fuel.centreY + 21, "E", panel_drawing::kWarningLabel);
  canvas.SmallTextCentred(fuel.centreX + 12, fuel.centreY + 21, "F", kLabel);
  canvas.SmallTextCentred(fuel.centreX, fuel.centreY - 14, "FUEL", kLabel);
}

// Altitude: one turn per 100 units, a long tick every 10 and a short one between.
void AltitudeDial(PixelCanvas& canvas) {
  const GaugeShape& altitude = kGauges[kAltitudeGauge];
  DialFace(canvas, altitude, 29);
  // The ticks run 0, 5, and so on up to 95, stopping before 100.
  for (int32_t units = 0; units < 100; units += 5) {
    Tick(canvas, altitude, units, units % 10 == 0 ? 24 : 26, 28, kScale);
  }
  canvas.SmallTextCentred(altitude.centreX, altitude.centreY + 10, "ALT", kLabel);
  const platform::Point& digit = kDigitWindow;
  // The digit window is one digit pitch tall, the same as one digit's step in the altitude digit
  // strip.
  canvas.Fill(digit.x, digit.y, digit.x + kDigitWidth, digit.y + kDigitPitch, kWell);
  canvas.SunkFrame(digit.x, digit.y, digit.x + kDigitWidth, digit.y + kDigitPitch, kFaceDark, kDialRim);
}

// Airspeed: 0 to 25 over 350 degrees, a tick per unit and a number every 5 up to 20 (25
// would stand on the 0).
void AirspeedDial(PixelCanvas& canvas) {
  const GaugeShape& speed = kGauges[kAirspeedGauge];
  DialFace(canvas, speed, 30);
  for (int32_t units = 0; units <= speed.maximum; ++units) {
    const bool major = units % 5 == 0;
    // Major ticks start 3 pixels further in than the minor ones.
    Tick(canvas, speed, units, major ? 24 : 27, 29, kScale);
    if (!major || units == speed.maximum) continue;
    // Degrees are turned into radians, and the sine is subtracted because screen rows grow
    // downward. An angle of 90 puts the number 18 pixels straight above the centre.
    const double radians = GaugeAngle(speed, units) * 3.14159265358979323846 / 180.0;
    const int32_t x = speed.centreX + static_cast<int32_t>(std::lround(std::cos(radians) * 18));
    const int32_t y = speed.centreY - static_cast<int32_t>(std::lround(std::sin(radians) * 18));
    canvas.SmallTextCentred(x, y - 2, std::to_string(units), kLabel);
  }
}

void SunkWell(PixelCanvas& canvas, const platform::Rect& r) {
  canvas.Fill(r.left, r.top, r.right, r.bottom, kWell);
  canvas.SunkFrame(r.left, r.top, r.right, r.bottom, kFaceDark, kFaceLight);
}

void LampSockets(PixelCanvas& canvas) {
  for (int32_t i = 0; i < kDamageLamps; ++i) {
    // Sockets are centred in each lamp's cell, kDamagePitch apart, as radius-7 discs.
    const double x = kDamageLeft + kDamagePitch * i + kDamageLampWidth / 2.0;
    canvas.Disc(x, kDamageTop + kDamageLampHeight / 2.0, 7.0, kFaceDark);
  }
  canvas.SmallText(kDamageLeft, kDamageTop - 7, "DAMAGE", kLabel);
  // The fuel lamp's socket looks like the lamp switched off.
  canvas.Fill(kFuelLamp.x, kFuelLamp.y, kFuelLamp.x + kFuelLampWidth, kFuelLamp.y + kFuelLampHeight, kDialFace);
  // The inner fill leaves a one-pixel dial-face border, the same as FuelLampImage's frames, so its
  // first frame matches this socket.
  canvas.Fill(kFuelLamp.x + 1, kFuelLamp.y + 1, kFuelLamp.x + kFuelLampWidth - 1, kFuelLamp.y + kFuelLampHeight - 1,
              kLampOff);
}

// A filled triangle pointing one way from the middle of its rectangle.
void Arrow(PixelCanvas& canvas, const platform::Rect& r, int32_t direction) {
  const int32_t centreX = (r.left + r.right) / 2;
  const int32_t centreY = (r.top + r.bottom) / 2;
  // There are five rows or columns of widths 2 to 10. Direction 0 widens downward and so points
  // up, 1 points right, 2 points down, and any other value points left.
  for (int32_t step = 0; step < 5; ++step) {
    const int32_t half = step + 1;
    switch (direction) {
      case 0: canvas.Fill(centreX - half, centreY - 3 + step, centreX + half, centreY - 2 + step, kArrow); break;
      case 1: canvas.Fill(centreX + 2 - step, centreY - half, centreX + 3 - step, centreY + half, kArrow); break;
      case 2: canvas.Fill(centreX - half, centreY + 2 - step, centreX + half, centreY + 3 - step, kArrow); break;
      default: canvas.Fill(centreX - 3 + step, centreY - half, centreX - 2 + step, centreY + half, kArrow); break;
    }
  }
}

void SpotlightBox(PixelCanvas& canvas) {
  const platform::Rect& grid = kGridWindow;
  canvas.Fill(grid.left, grid.top, grid.right, grid.bottom, kGridBack);
  canvas.SunkFrame(grid.left, grid.top, grid.right, grid.bottom, kFaceDark, kFaceLight);
  // Arrow i takes direction i, so the order of kArrows must be up, right, down, left.
  for (int32_t i = 0; i < static_cast<int32_t>(kArrows.size()); ++i) Arrow(canvas, kArrows[static_cast<size_t>(i)], i);
  // The label goes just below arrow 2, the down arrow.
  canvas.SmallTextCentred((grid.left + grid.right) / 2, kArrows[2].bottom + 1, "SPOT", kLabel);
}

}  // namespace

ControlImage DashboardPanelImage() {
  PixelCanvas canvas(kWidth, kHeight, kFace);
  canvas.Fill(0, 0, kWidth, 1, kFaceLight);
  canvas.Fill(0, 0, 1, kHeight, kFaceLight);
  // Unlike the compass panel, the bottom edge is darkened too.
  canvas.Fill(0, kHeight - 1, kWidth, kHeight, kFaceDark);
  canvas.Fill(kWidth - 1, 0, kWidth, kHeight, kFaceDark);
  SunkWell(canvas, kMoneyRect);
  canvas.SmallText(kMoneyRect.left, kMoneyRect.top - 8, "MONEY", kLabel);
  SunkWell(canvas, kPointsWell);
  canvas.SmallText(kPointsWell.left, kPointsWell.top - 8, "POINTS", kLabel);
  FuelDial(canvas);
  LampSockets(canvas);
  AltitudeDial(canvas);
  AirspeedDial(canvas);
  SpotlightBox(canvas);
  return canvas.Image();
}

ControlImage DamageLampsImage() {
  // Three lamp frames stand side by side on transparency: green, amber and red. Each has a
  // dial-face ring, the lamp disc and a small highlight up and to the left.
  PixelCanvas canvas(3 * kDamageLampWidth, kDamageLampHeight, kControlTransparentIndex);
  const uint8_t colours[3][2] = {{kGreen, kGreenLight}, {kAmber, kAmberLight}, {kRed, kRedLight}};
  for (int32_t i = 0; i < 3; ++i) {
    const double x = kDamageLampWidth * i + kDamageLampWidth / 2.0;
    const double y = kDamageLampHeight / 2.0;
    canvas.Disc(x, y, 6.5, kDialFace);
    canvas.Disc(x, y, 5.2, colours[i][0]);
    canvas.Disc(x - 1.5, y - 1.5, 1.6, colours[i][1]);
  }
  return canvas.Image();
}

ControlImage FuelLampImage() {
  // The frames are stacked: off, amber and red. Each keeps a one-pixel dial-face border.
  PixelCanvas canvas(kFuelLampWidth, 3 * kFuelLampHeight, kDialFace);
  const uint8_t colours[3] = {kLampOff, kAmber, kRed};
  for (int32_t i = 0; i < 3; ++i) {
    const int32_t top = kFuelLampHeight * i;
    canvas.Fill(1, top + 1, kFuelLampWidth - 1, top + kFuelLampHeight - 1, colours[i]);
  }
  return canvas.Image();
}

ControlImage PointsCellsImage() {
  // The fill also leaves the top and bottom rows in the well colour.
  PixelCanvas canvas(3 * kCellWidth, kCellHeight, kWell);
  const uint8_t colours[3] = {kCellFull, kCellPartial, kCellEmpty};
  for (int32_t i = 0; i < 3; ++i) {
    // The last column stays dark, so that the cells stand apart.
    canvas.Fill(kCellWidth * i, 1, kCellWidth * (i + 1) - 1, kCellHeight - 1, colours[i]);
  }
  return canvas.Image();
}

ControlImage AltitudeDigitsImage() {
  PixelCanvas canvas(kDigitWidth, kDigitStripHeight, kWell);
  // Eleven digits are drawn, 0 to 9 and then 0 again, so the window can roll from 9 on to 0 within
  // the strip.
  for (int32_t i = 0; i <= 10; ++i) canvas.LargeDigit(2, kDigitPitch * i + 1, i % 10, kDigit);
  return canvas.Image();
}

ControlImage SpotlightGridImage() {
  PixelCanvas canvas(kGridWidth, kGridHeight, kGridBack);
  // The grid window's centre at rest, (10 + 15.5, 14 + 18.5), lies between these lines.
  const int32_t axisX = kGridSource.x + kGridWindow.Width() / 2;
  // Starting each set of lines at the axis modulo the spacing puts a line on the axis itself. An
  // axis at 25 gives lines at 1, 7, 13, 19 and 25.
  const int32_t axisY = kGridSource.y + kGridWindow.Height() / 2;
  constexpr int32_t kSpacing = 6;
  for (int32_t x = axisX % kSpacing; x < kGridWidth; x += kSpacing) canvas.Fill(x, 0, x + 1, kGridHeight, kGridLine);
  for (int32_t y = axisY % kSpacing; y < kGridHeight; y += kSpacing) canvas.Fill(0, y, kGridWidth, y + 1, kGridLine);
  // The axes are drawn last, over the grid lines, in their brighter colour.
  canvas.Fill(axisX, 0, axisX + 1, kGridHeight, kGridAxis);
  canvas.Fill(0, axisY, kGridWidth, axisY + 1, kGridAxis);
  return canvas.Image();
}

ControlImage SpotlightMarkImage() {
  PixelCanvas canvas(kMarkWidth, kMarkHeight, kControlTransparentIndex);
  // The ellipse is centred in its frame on transparency, its horizontal radius 2 less than half
  // the width.
  canvas.Ellipse(kMarkWidth / 2.0, kMarkHeight / 2.0, kMarkWidth / 2.0 - 2, kMarkHeight / 2.0, 2.0, kMark);
  return canvas.Image();
}
