#pragma once
#include <cstdint>
#include <string_view>
#include <utility>

#include "imagefiles/ControlImages.h"

// Drawing in palette indexes on an image, for the pictures the data set draws in code.
// Every operation leaves out what falls outside the image.
class PixelCanvas {
public:
  PixelCanvas(int32_t width, int32_t height, uint8_t background);
  // Drawing over a picture already made.
  explicit PixelCanvas(ControlImage image) : mImage(std::move(image)) {}

  void Set(int32_t x, int32_t y, uint8_t colour);
  // Left and top inside, right and bottom outside.
  void Fill(int32_t left, int32_t top, int32_t right, int32_t bottom, uint8_t colour);
  // A one-pixel frame just outside the rectangle: dark above and left, light below and
  // right, so the rectangle looks sunk into the face.
  void SunkFrame(int32_t left, int32_t top, int32_t right, int32_t bottom, uint8_t dark, uint8_t light);
  void Line(int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t colour);
  // The pixels whose centres lie within the radius, or between the two radii.
  void Disc(double centreX, double centreY, double radius, uint8_t colour);
  void Ring(double centreX, double centreY, double inner, double outer, uint8_t colour);
  void Ellipse(double centreX, double centreY, double radiusX, double radiusY, double thickness, uint8_t colour);
  // A line from radius `from` to radius `to` at a screen angle in degrees (0 to the
  // right, counter-clockwise).
  void Spoke(double centreX, double centreY, double degrees, double from, double to, uint8_t colour);
  // Text in the 3 x 5 letters (digits, capitals, '$' and space) from its top-left corner,
  // one blank column between letters; other characters are left out.
  void SmallText(int32_t x, int32_t y, std::string_view text, uint8_t colour);
  // The same, centred on x.
  void SmallTextCentred(int32_t centreX, int32_t y, std::string_view text, uint8_t colour);
  // A 5 x 7 digit from its top-left corner.
  void LargeDigit(int32_t x, int32_t y, int32_t digit, uint8_t colour);

  static int32_t SmallTextWidth(std::string_view text);

  const ControlImage& Image() const { return mImage; }

private:
  ControlImage mImage;
};
