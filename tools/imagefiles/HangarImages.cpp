#include "imagefiles/HangarImages.h"

#include <algorithm>
#include <cstddef>

#include "imagefiles/ControlStrip.h"
#include "imagefiles/PixelCanvas.h"

namespace {

constexpr int32_t kWidth = 985;
constexpr int32_t kHeight = 480;
constexpr int32_t kCeilingBottom = 122;
constexpr int32_t kWallBottom = 300;
constexpr int32_t kMezzanineFloor = 244;
// The open hangar doors at the left of the back wall.
constexpr int32_t kDoorwayRight = 180;

// Palette ramps of the data set, 16 shades each from dark to light.
enum Ramp : uint8_t {
  kCream = 16,
  kNearBlack = 32,
  kGrey = 48,
  kYellow = 64,
  kBlue = 80,
  kRed = 96,
  kBrown = 112,
  kOrange = 128,
  kGreen = 144,
  kPurple = 160,
  kTeal = 176,
  kSand = 192,
};
constexpr uint8_t kLampLight = 240;

// Picks the shades of the time of day: by night every shade falls to under a third.
class Light {
public:
  explicit Light(bool day) : mDay(day) {}
  uint8_t operator()(Ramp ramp, int32_t shade) const {
    const int32_t lit = mDay ? shade : shade * 3 / 10;
    return static_cast<uint8_t>(ramp + std::clamp(lit, 0, 15));
  }
  bool Day() const { return mDay; }

private:
  bool mDay;
};

// The colours of an object's body and its outline.
struct ObjectLook {
  Ramp ramp;
  int32_t shade;
};

ObjectLook LookOf(uint32_t id) {
  switch (id) {
    case 0: return {kRed, 9};          // catalog
    case 1: return {kBlue, 10};        // mission log
    case 2: return {kGreen, 9};        // inventory list
    case 3: return {kBrown, 6};        // bookshelf
    case 4: return {kRed, 7};          // car
    case 5: return {kCream, 14};       // mug
    case 6: return {kYellow, 12};      // aeroplane
    case 7: return {kOrange, 10};      // helicopter
    case 8: case 17: case 18: case 19: case 20: case 21: case 22: case 23: return {kBrown, 9};  // doors
    case 9: return {kBlue, 12};        // windows
    case 10: return {kGrey, 5};        // ceiling
    case 11: return {kRed, 5};         // toolchest
    case 12: return {kYellow, 8};      // power cart
    case 13: return {kGreen, 11};      // nuclear waste
    case 14: return {kCream, 15};      // certificates
    case 15: return {kPurple, 8};      // hose
    case 16: return {kYellow, 14};     // hint
    case 24: return {kBrown, 10};      // desk
    default: return {kNearBlack, 4};   // the way out
  }
}

void FillRegion(PixelCanvas& canvas, const HotSpot& region, uint8_t colour) {
  platform::Rect bounds;
  region.GetBounds(bounds);
  for (int32_t y = std::max(0, bounds.top); y <= std::min(kHeight - 1, bounds.bottom); ++y)
    for (int32_t x = std::max(0, bounds.left); x <= std::min(kWidth - 1, bounds.right); ++x)
      if (region.HitTest(x, y)) canvas.Set(x, y, colour);
}

void OutlineRegion(PixelCanvas& canvas, const HotSpot& region, uint8_t colour) {
  const std::vector<platform::Point>& points = region.GetPoints();
  if (region.GetType() == HotSpot::kRectangle && points.size() >= 2) {
    const platform::Point a = points[0], b = points[1];
    canvas.Line(a.x, a.y, b.x, a.y, colour);
    canvas.Line(b.x, a.y, b.x, b.y, colour);
    canvas.Line(b.x, b.y, a.x, b.y, colour);
    canvas.Line(a.x, b.y, a.x, a.y, colour);
    return;
  }
  if (region.GetType() != HotSpot::kPolygon) return;
  for (size_t i = 0; i < points.size(); ++i) {
    const platform::Point a = points[i], b = points[(i + 1) % points.size()];
    canvas.Line(a.x, a.y, b.x, b.y, colour);
  }
}

// The doorway's sky, the ceiling's steel, the back wall with its mezzanine and the floor.
void DrawRoom(PixelCanvas& canvas, const Light& light) {
  for (int32_t y = 0; y < kWallBottom; ++y) {
    const uint8_t sky = light.Day() ? static_cast<uint8_t>(kBlue + 13 - y * 4 / kWallBottom)
                                    : static_cast<uint8_t>(kNearBlack + 2 + y * 3 / kWallBottom);
    canvas.Fill(0, y, kDoorwayRight, y + 1, sky);
  }
  if (!light.Day()) {
    for (int32_t star = 0; star < 40; ++star) canvas.Set(star * 37 % kDoorwayRight, star * 53 % 240, kCream + 15);
  }
  canvas.Fill(kDoorwayRight, 0, kWidth, kCeilingBottom, light(kGrey, 6));
  canvas.Fill(kDoorwayRight, kCeilingBottom, kWidth, kWallBottom, light(kSand, 9));
  canvas.Fill(kDoorwayRight, kMezzanineFloor, kWidth, kMezzanineFloor + 5, light(kGrey, 4));
  for (int32_t x = kDoorwayRight; x < kWidth; x += 14) canvas.Line(x, kMezzanineFloor - 12, x, kMezzanineFloor, light(kGrey, 3));
  canvas.Fill(kDoorwayRight, kMezzanineFloor - 13, kWidth, kMezzanineFloor - 11, light(kGrey, 3));
  for (int32_t y = kWallBottom; y < kHeight; ++y)
    canvas.Fill(0, y, kWidth, y + 1, light(kGrey, 7 + (y - kWallBottom) * 4 / (kHeight - kWallBottom)));
  for (int32_t x = -400; x < kWidth + 400; x += 80) canvas.Line(kWidth / 2 + (x - kWidth / 2) / 4, kWallBottom, x, kHeight, light(kGrey, 6));
  canvas.Line(kDoorwayRight, 0, kDoorwayRight, kWallBottom, light(kGrey, 2));
}

// The ceiling's trusses, and its lamps lit at night.
void DrawCeiling(PixelCanvas& canvas, const platform::Rect& b, const Light& light) {
  for (int32_t x = b.left + 20; x < b.right; x += 60) {
    canvas.Line(x, b.top, x + 30, b.bottom - 24, light(kGrey, 9));
    canvas.Line(x + 60, b.top, x + 30, b.bottom - 24, light(kGrey, 9));
  }
  if (light.Day()) return;
  for (int32_t x = b.left + 74; x < b.right; x += 240) canvas.Disc(x, b.bottom - 26, 5, kLampLight);
}

// A few marks inside some objects, so they read as what they are.
void DrawDetails(PixelCanvas& canvas, const HotSpot& region, const Light& light) {
  platform::Rect b;
  region.GetBounds(b);
  switch (region.GetId()) {
    case 10: DrawCeiling(canvas, b, light); break;
    case 4:  // the car's wheels and windows
      canvas.Disc(b.left + 60, b.bottom - 10, 20, light(kNearBlack, 2));
      canvas.Disc(b.right - 60, b.bottom - 10, 20, light(kNearBlack, 2));
      canvas.Fill(b.left + 70, b.top + 14, b.left + 180, b.top + 40, light(kBlue, 12));
      break;
    case 6:  // the aeroplane's wing and propeller
      canvas.Fill(b.left + 40, b.top + 26, b.left + 90, b.top + 30, light(kYellow, 8));
      canvas.Line(b.right - 2, b.top + 18, b.right - 2, b.bottom - 2, light(kNearBlack, 3));
      break;
    case 7:  // the helicopter's rotor, windscreen and skids
      canvas.Line(b.left + 20, b.top, b.right + 40, b.top, light(kNearBlack, 3));
      canvas.Fill(b.left + 120, b.top + 12, b.left + 160, b.top + 34, light(kBlue, 12));
      canvas.Line(b.left + 60, b.bottom, b.right - 10, b.bottom, light(kNearBlack, 3));
      break;
    case 9:  // lit at night
      if (!light.Day()) canvas.Fill(b.left + 1, b.top + 1, b.right, b.bottom, kLampLight);
      canvas.Line((b.left + b.right) / 2, b.top, (b.left + b.right) / 2, b.bottom, light(kGrey, 3));
      break;
    case 0: case 1: case 2:  // the books' spines
      for (int32_t x = b.left + 6; x < b.right; x += 10) canvas.Line(x, b.top + 4, x, b.bottom - 4, light(kNearBlack, 6));
      break;
    case 3:  // the shelves
      for (int32_t y = b.top + 12; y < b.bottom; y += 34) canvas.Fill(b.left + 4, y, b.right - 4, y + 3, light(kBrown, 3));
      break;
    default:
      if (region.GetType() == HotSpot::kRectangle && b.Height() > 30)  // a door's knob
        canvas.Disc(b.right - 4, (b.top + b.bottom) / 2, 1.5, light(kYellow, 14));
      break;
  }
}

}  // namespace

ControlImage HangarPanoramaImage(const std::vector<HotSpot>& regions, bool day) {
  const Light light(day);
  PixelCanvas canvas(kWidth, kHeight, 0);
  DrawRoom(canvas, light);
  // Last in list order is furthest back: drawn first, so what stands in front covers it.
  for (auto region = regions.rbegin(); region != regions.rend(); ++region) {
    const ObjectLook look = LookOf(region->GetId());
    FillRegion(canvas, *region, light(look.ramp, look.shade));
    DrawDetails(canvas, *region, light);
    OutlineRegion(canvas, *region, light(look.ramp, look.shade - 6));
  }
  return canvas.Image();
}

ControlImage HangarButtonImage(bool day) {
  const uint8_t ramp = day ? kTeal : kBlue;
  const auto shade = [ramp](int32_t step) { return static_cast<uint8_t>(ramp + step); };
  // Light enough under the black captions, the shaded edges too.
  const StripColours raised = day ? StripColours{shade(11), shade(15), shade(8)} : StripColours{shade(11), shade(14), shade(10)};
  const StripColours greyed{shade(6), shade(9), shade(3)};
  // Wide enough for the longest caption, "Mission Log", at the caption's height.
  constexpr int32_t kWidth = 146;
  return {3 * kWidth, 40, DrawControlStrip(kWidth, 40, ControlShape::kBox, {{greyed}, {raised}, {raised, true}})};
}
