#include "dataset/HangarPanorama.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "dataset/HangarLight.h"
#include "dataset/HangarThings.h"
#include "dataset/ShadedPainter.h"
#include "imagefiles/PaletteRamps.h"
#include "objectsets/Canvas.h"

namespace {

constexpr int32_t kWidth = kHangarPanoramaWidth;
constexpr int32_t kHeight = kHangarPanoramaHeight;
// The open doors on the left, the post that closes them and the sky's horizon through them.
constexpr int32_t kDoorwayRight = 178;
constexpr int32_t kDoorPostRight = 190;
constexpr int32_t kDoorHeader = 36;
constexpr int32_t kHorizon = 300;
// The back wall meets the floor here; the offices' front stands against it.
constexpr int32_t kFloorTop = 340;
constexpr int32_t kOfficesLeft = 186, kOfficesRight = 830;
constexpr int32_t kOfficesTop = 184, kOfficesBottom = 300;
constexpr int32_t kWalkwayTop = 241, kWalkwayBottom = 249;
constexpr int32_t kGirderTop = 150, kGirderBottom = 160;
// The vanishing point of the floor's joints.
constexpr double kVanishX = 560, kVanishY = 210;

double Wave(double x, double period) { return std::sin(x * 6.2831853 / period); }

// The sky, the trees on the horizon and the apron, seen through the open doors: their own
// light, not the hangar's.
void DrawOutside(ShadedPainter& painter, PixelCanvas& canvas, bool day) {
  const Paint sky{day ? ramp::kBlue : ramp::kGrey, 0.15, true};
  painter.Rect(0, 0, kDoorwayRight, kHorizon, sky, day ? Vertical(0.62, 0.95, 0, kHorizon) : Vertical(0.0, 0.1, 0, kHorizon));
  const Paint cloud{ramp::kCream, 0.3, true};
  if (day) {
    for (const auto& [x, y, r] : {std::tuple{40.0, 120.0, 30.0}, {80.0, 110.0, 24.0}, {130.0, 190.0, 20.0}, {150.0, 184.0, 26.0}})
      painter.Ellipse(x, y, r * 1.6, r * 0.55, cloud, Vertical(1.0, 0.7, y - r * 0.5, y + r * 0.5));
  } else {
    for (uint32_t star = 0; star < 46; ++star) {
      const uint32_t n = Noise(star, 5, 17);
      canvas.Set(static_cast<int32_t>(n % kDoorwayRight), static_cast<int32_t>(kDoorHeader + (n >> 8) % 230),
                 static_cast<uint8_t>(ramp::kCream + 9 + (n >> 20) % 7));
    }
    painter.Ellipse(120, 90, 11, 11, cloud, Rounded(0.95, 109, 131));
  }
  const Paint trees{ramp::kFoliage, 0.9, true};
  painter.Mask(0, kHorizon - 16, kDoorwayRight, kHorizon + 8,
               [](int32_t x, int32_t y) { return y >= kHorizon - 8 + 6 * Wave(x, 37) + 3 * Wave(x, 11); }, trees,
               Even(day ? 0.4 : 0.06));
  const Paint apron{ramp::kGrey, 0.6, true};
  painter.Rect(0, kHorizon + 8, kDoorwayRight, kFloorTop, apron, day ? Vertical(0.55, 0.7, kHorizon, kFloorTop) : Even(0.1));
}

// The header over the doors and the post they close against, in steel.
void DrawDoorFrame(ShadedPainter& painter) {
  const Paint steel{ramp::kGrey, 0.4, false};
  painter.Rect(0, 0, kDoorPostRight, kDoorHeader, steel, Vertical(0.35, 0.5, 0, kDoorHeader));
  painter.Rect(0, kDoorHeader - 5, kDoorPostRight, kDoorHeader, steel, Even(0.25));
  painter.Rect(kDoorwayRight, 0, kDoorPostRight, kFloorTop, steel, Rounded(0.62, kDoorwayRight, kDoorPostRight));
}

// The back wall's corrugated sheets, with the girder that carries the offices' roof.
void DrawBackWall(ShadedPainter& painter) {
  const Paint sheet{ramp::kGrey, 0.5, false};
  painter.Rect(kDoorPostRight, 0, kWidth, kFloorTop, sheet,
               [](double x, double y) { return 0.42 + 0.08 * Wave(x, 7) + 0.1 * std::min(1.0, y / 300); });
  const Paint girder{ramp::kBrown, 0.5, false};
  painter.Rect(kDoorPostRight, kGirderTop, kWidth, kGirderBottom, girder, Vertical(0.55, 0.3, kGirderTop, kGirderBottom));
  for (int32_t x = kDoorPostRight + 20; x < kWidth; x += 48)
    painter.Rect(x, kGirderTop + 3, x + 2, kGirderTop + 5, girder, Even(0.75));
}

// The offices: two storeys of cream panels with a walkway and its railing between them,
// over a plinth of concrete blocks.
void DrawOffices(ShadedPainter& painter) {
  const Paint panel{ramp::kCream, 0.35, false};
  const auto panels = [](double x, double y) {
    const bool seam = static_cast<int32_t>(x - kOfficesLeft) % 40 == 0;
    return (seam ? 0.3 : 0.62) - 0.12 * (y - kOfficesTop) / (kOfficesBottom - kOfficesTop);
  };
  painter.Rect(kOfficesLeft, kOfficesTop, kOfficesRight, kOfficesBottom, panel, panels);
  const Paint trim{ramp::kGrey, 0.3, false};
  painter.Rect(kOfficesLeft, kOfficesTop - 4, kOfficesRight + 4, kOfficesTop, trim, Even(0.6));
  painter.Rect(kOfficesLeft, kWalkwayTop, kOfficesRight + 4, kWalkwayBottom, trim, Vertical(0.7, 0.3, kWalkwayTop, kWalkwayBottom));
  for (int32_t x = kOfficesLeft + 6; x <= kOfficesRight; x += 26) painter.Rect(x, kWalkwayTop - 11, x + 2, kWalkwayTop, trim, Even(0.75));
  painter.Rect(kOfficesLeft, kWalkwayTop - 12, kOfficesRight + 4, kWalkwayTop - 10, trim, Even(0.85));
  painter.Rect(kOfficesLeft, kWalkwayTop - 6, kOfficesRight + 4, kWalkwayTop - 5, trim, Even(0.7));
  const Paint blocks{ramp::kSand, 0.7, false};
  painter.Rect(kDoorPostRight, kOfficesBottom, kOfficesRight, kFloorTop, blocks, [](double x, double y) {
    const int32_t row = static_cast<int32_t>(y - kOfficesBottom) / 10;
    const bool joint = static_cast<int32_t>(y - kOfficesBottom) % 10 == 9 ||
                       static_cast<int32_t>(x + (row % 2) * 12) % 24 == 0;
    return joint ? 0.3 : 0.55;
  });
}

// The corner on the right, panelled in wood planks.
void DrawPanelledCorner(ShadedPainter& painter) {
  const Paint wood{ramp::kBrown, 0.8, false};
  painter.Rect(kOfficesRight, kOfficesTop - 60, kWidth, kFloorTop, wood, [](double x, double y) {
    const bool seam = static_cast<int32_t>(x - kOfficesRight) % 14 == 0;
    return seam ? 0.25 : 0.55 + 0.06 * Wave(y + 9 * Wave(x, 14), 23);
  });
  painter.Rect(kOfficesRight, kFloorTop - 8, kWidth, kFloorTop, wood, Even(0.35));
}

// The concrete floor: lighter toward the viewer, its slabs' joints running to the back.
void DrawFloor(ShadedPainter& painter) {
  const Paint concrete{ramp::kGrey, 1.0, false};
  painter.Rect(0, kFloorTop, kWidth, kHeight, concrete, [](double x, double y) {
    const double depth = (y - kVanishY) / (kHeight - kVanishY);
    const double across = kVanishX + (x - kVanishX) / depth;  // the point's column at the front edge
    const bool lengthwise = std::fmod(std::fabs(across - kVanishX) + 60, 140) < 140 * 0.012 / depth;
    const bool crosswise = std::fmod(1 / depth, 0.35) < 0.025;
    const double stain = Noise(static_cast<uint32_t>(x / 40), static_cast<uint32_t>(y / 18), 3) % 7 == 0 ? 0.06 : 0;
    return (lengthwise || crosswise ? 0.34 : 0.46 + 0.14 * (y - kFloorTop) / (kHeight - kFloorTop)) - stain;
  });
  const Paint line{ramp::kYellow, 0.4, false};
  painter.Rect(kDoorPostRight, kFloorTop + 10, kWidth, kFloorTop + 12, line, Even(0.7));
  const Paint rail{ramp::kNearBlack, 0.2, false};
  painter.Rect(0, kFloorTop - 1, kDoorPostRight, kFloorTop + 2, rail, Even(0.4));
}

PixelCanvas Room(bool day, const SceneLight& light) {
  PixelCanvas canvas(kWidth, kHeight, 0);
  ShadedPainter painter(canvas, light);
  DrawOutside(painter, canvas, day);
  DrawBackWall(painter);
  DrawOffices(painter);
  DrawPanelledCorner(painter);
  DrawDoorFrame(painter);
  DrawFloor(painter);
  return canvas;
}

}  // namespace

ControlImage HangarRoomImage(bool day) {
  const SceneLight light = HangarLight(day);
  return Room(day, light).Image();
}

ControlImage HangarPanoramaImage(const std::vector<HotSpot>& regions, bool day) {
  const SceneLight light = HangarLight(day);
  PixelCanvas canvas = Room(day, light);
  ShadedPainter painter(canvas, light);
  for (auto region = regions.rbegin(); region != regions.rend(); ++region) DrawHangarThing(painter, *region, day);
  return canvas.Image();
}
