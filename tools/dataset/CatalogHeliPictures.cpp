/*
 * Draws one catalog picture of a helicopter model: a sky that darkens toward the horizon, grass
 * with a concrete strip, a side view of the craft built from fills, ellipses, lines and a disc,
 * and the model's name in white. DrawCatalogHeliPicture makes the canvas and then calls the
 * backdrop, the craft and the name in that order, so each layer paints over the one before. The
 * look's length scales the craft's parts, its paint ramp colours the body and boom, and its flags
 * add a second engine housing or floats.
 */
#include "dataset/CatalogHeliPictures.h"

#include <algorithm>
#include <memory>

#include "imagefiles/PixelCanvas.h"
#include "platform/text/TextFont.h"

namespace {

constexpr uint8_t kSkyRamp = 80;
constexpr uint8_t kGrassRamp = 208;
constexpr uint8_t kGreyRamp = 48;
constexpr uint8_t kNearBlack = 33;
constexpr uint8_t kWhite = 255;
constexpr int32_t kHorizon = 160;
constexpr int32_t kNameHeight = 22;
constexpr int32_t kNameLeft = 14;
constexpr int32_t kNameTop = 194;

void DrawBackdrop(PixelCanvas& canvas) {
  // Each sky row's shade steps down from ramp + 15 at the top to ramp + 10 near the horizon: at y
  // = 0 the shift is 0, and at y = 159 it is 159 * 6 / 160 = 5 in integer division.
  for (int32_t y = 0; y < kHorizon; ++y)
    canvas.Fill(0, y, kCatalogPictureWidth, y + 1, static_cast<uint8_t>(kSkyRamp + 15 - y * 6 / kHorizon));
  canvas.Fill(0, kHorizon, kCatalogPictureWidth, kCatalogPictureHeight, kGrassRamp + 7);
  // The apron's concrete under the craft.
  canvas.Fill(0, kHorizon + 14, kCatalogPictureWidth, kHorizon + 28, kGreyRamp + 9);
}

// Body, tail boom, fin, rotors, window and skids (or floats), facing left.
void DrawCraft(PixelCanvas& canvas, const CatalogHeliLook& look) {
  // A length of 0.3 draws as 0.5 and one of 1.2 as 1.0. The body's centre stays fixed and only the
  // sizes change.
  const double scale = std::clamp(look.length, 0.5, 1.0);
  const double bodyX = 150, bodyY = 120;
  const double bodyRX = 70 * scale, bodyRY = 30 * scale;
  const uint8_t paint = static_cast<uint8_t>(look.paintRamp + 9);
  const uint8_t shade = static_cast<uint8_t>(look.paintRamp + 5);
  const int32_t boomTop = static_cast<int32_t>(bodyY - 10 * scale);
  // At scale 1 the boom ends at 150 + 70 + 140 = 360, inside the 440-wide picture; the fin and
  // tail rotor hang on that end.
  const int32_t boomEnd = static_cast<int32_t>(bodyX + bodyRX + 140 * scale);
  // Boom, fin and tail rotor come before the body, so the body's ellipse covers the boom's front
  // end.
  canvas.Fill(static_cast<int32_t>(bodyX), boomTop, boomEnd, boomTop + static_cast<int32_t>(10 * scale) + 2, shade);
  canvas.Fill(boomEnd - 12, boomTop - static_cast<int32_t>(26 * scale), boomEnd, boomTop + 4, shade);
  canvas.Disc(boomEnd - 6, boomTop, 14 * scale, kGreyRamp + 4);
  canvas.Ellipse(bodyX, bodyY, bodyRX, bodyRY, bodyRY, paint);
  // The window sits forward of and above the body's centre, in the sky's ramp.
  canvas.Ellipse(bodyX - bodyRX * 0.45, bodyY - bodyRY * 0.25, bodyRX * 0.35, bodyRY * 0.5, bodyRY, kSkyRamp + 12);
  if (look.twinEngine) {
    canvas.Ellipse(bodyX + 10, bodyY - bodyRY - 2, bodyRX * 0.45, 8, 8, shade);
  }
  // The mast rises 12 pixels above the body's top, and the blade is a 3-pixel bar just above it,
  // 300 * scale wide and centred on the body.
  const int32_t mastTop = static_cast<int32_t>(bodyY - bodyRY - 12);
  canvas.Fill(static_cast<int32_t>(bodyX) - 2, mastTop, static_cast<int32_t>(bodyX) + 3, static_cast<int32_t>(bodyY - bodyRY) + 2, kNearBlack);
  const int32_t rotorHalf = static_cast<int32_t>(150 * scale);
  canvas.Fill(static_cast<int32_t>(bodyX) - rotorHalf, mastTop - 3, static_cast<int32_t>(bodyX) + rotorHalf, mastTop, kNearBlack);
  const int32_t skidY = static_cast<int32_t>(bodyY + bodyRY + 10);
  const int32_t skidLeft = static_cast<int32_t>(bodyX - bodyRX * 0.8);
  const int32_t skidRight = static_cast<int32_t>(bodyX + bodyRX * 0.8);
  // Two struts, each 15 pixels in from the skid's ends, drop from inside the body to the skid
  // line.
  for (const int32_t strut : {skidLeft + 15, skidRight - 15})
    canvas.Line(strut, static_cast<int32_t>(bodyY + bodyRY) - 4, strut, skidY, kNearBlack);
  if (look.floats) {
    // Floats replace the flat skid with a white ellipse reaching 6 pixels past the skid's ends on
    // each side.
    canvas.Ellipse((skidLeft + skidRight) / 2.0, skidY + 3, (skidRight - skidLeft) / 2.0 + 6, 6, 6, kWhite);
  } else {
    canvas.Fill(skidLeft, skidY, skidRight, skidY + 3, kNearBlack);
  }
}

void DrawName(PixelCanvas& canvas, const std::string& name) {
  platform::FontRequest request;
  request.face = "DejaVu Sans";
  request.height = kNameHeight;
  request.bold = true;
  const std::unique_ptr<platform::TextFont> font = platform::TextFont::Create(request);
  // Without a font the picture simply has no name; the drawing does not fail.
  if (!font) return;
  const platform::InkMask mask = font->Render(name);
  // The mask's rows lie end to end, width cells each. Every inked cell sets one white pixel,
  // offset to start at (14, 194).
  for (int32_t y = 0; y < mask.height; ++y)
    for (int32_t x = 0; x < mask.width; ++x)
      if (mask.ink[static_cast<size_t>(y * mask.width + x)]) canvas.Set(kNameLeft + x, kNameTop + y, kWhite);
}

}  // namespace

ControlImage DrawCatalogHeliPicture(const CatalogHeliLook& look) {
  // DrawBackdrop then paints over every row of this first fill.
  PixelCanvas canvas(kCatalogPictureWidth, kCatalogPictureHeight, kSkyRamp + 12);
  DrawBackdrop(canvas);
  DrawCraft(canvas, look);
  DrawName(canvas, look.name);
  return canvas.Image();
}
