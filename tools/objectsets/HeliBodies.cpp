#include "objectsets/HeliBodies.h"

#include <cmath>

#include "game/heli/HeliModel.h"
#include "game/heli/HeliParts.h"
#include "game/heli/HeliRec.h"
#include "objectsets/BodyShape.h"
#include "objectsets/ObjectSetIds.h"

namespace {

constexpr double kPi = 3.14159265358979;
// A face of type 11 recolours what lies under it through its bitmap's first row: over the
// rotor blur row, three shades darker, as the spinning blades shade what lies behind them.
constexpr uint8_t kBlurFaceType = 11;

// Each model's paint: the fuselage's sides and roof, clear of the ground's greens.
constexpr uint32_t kPaint[kHeliModelCount][2] = {
    {96 + 10, 96 + 7}, {80 + 10, 80 + 7},  {48 + 8, 48 + 5},   {64 + 10, 64 + 7}, {128 + 10, 128 + 7},
    {160 + 10, 160 + 7}, {176 + 9, 176 + 6}, {16 + 8, 16 + 5}, {112 + 10, 112 + 7},
};
constexpr uint32_t kDark = 48 + 2;
constexpr uint32_t kMetal = 48 + 10;
constexpr uint32_t kGlass = 176 + 13;

// The proportions of a model, whole units, taken from its tail-rotor offset.
struct Frame {
  double scale;  // 1.0 for a helicopter 25 units from its mast to its tail rotor
  double tailY;
  double tailZ;
  double roof;  // the cabin's top, where the mast stands
  double halfWidth;
  double nose;
};

Frame FrameOf(int model) {
  const Vec3& tail = gHeliModels[static_cast<size_t>(model)].tailRotorOffset;
  Frame f{};
  f.tailY = tail.y / 65536.0;
  f.tailZ = tail.z / 65536.0;
  f.scale = -f.tailZ / 25.0;
  f.roof = 1.5 + 5.0 * f.scale;
  f.halfWidth = 2.0 * f.scale;
  f.nose = 8.0 * f.scale;
  return f;
}

uint32_t PartId(int model, int slot) { return static_cast<uint32_t>(HeliPartBodyId(model, slot)); }

BodyDescription Fuselage(int model, const Frame& f) {
  BodyShape shape(PartId(model, kHeliPartBody));
  const uint32_t side = kPaint[model][0], top = kPaint[model][1];
  shape.Box({-f.halfWidth, 1.5, -3.0 * f.scale}, {f.halfWidth, f.roof, f.nose}, side, static_cast<int32_t>(top));
  shape.Flat({{-f.halfWidth, 1.5, -3.0 * f.scale}, {f.halfWidth, 1.5, -3.0 * f.scale}, {f.halfWidth, 1.5, f.nose},
              {-f.halfWidth, 1.5, f.nose}},
             {0, -1, 0}, kDark);
  const double boomLow = f.roof - 2.0 * f.scale, boomHigh = boomLow + 1.2 * f.scale;
  shape.Box({-0.6 * f.scale, boomLow, f.tailZ}, {0.6 * f.scale, boomHigh, -3.0 * f.scale}, side,
            static_cast<int32_t>(top));
  shape.Box({-0.25, boomLow, f.tailZ - 1.0 * f.scale}, {0.25, f.tailY + 2.0 * f.scale, f.tailZ + 1.5 * f.scale}, top,
            static_cast<int32_t>(top));
  for (double x : {-1.0, 1.0}) {
    const double skid = x * (f.halfWidth + 0.5);
    shape.Box({skid - 0.25, 0.0, -4.0 * f.scale}, {skid + 0.25, 0.4, 6.0 * f.scale}, kMetal, kMetal);
    shape.Box({skid - 0.15, 0.4, 2.0 * f.scale}, {skid + 0.15, 1.5, 2.4 * f.scale}, kMetal, -1);
  }
  return shape.Finish();
}

// Two blades, seen from above and from below, and over them the blurred disc the tick
// shows at speed.
BodyDescription MainRotor(int model, const Frame& f) {
  BodyShape shape(PartId(model, kHeliPartMainRotor));
  const double hub = f.roof + 1.0, radius = -f.tailZ * 0.55, chord = 0.8 * f.scale;
  shape.Box({-0.3, f.roof, -0.3}, {0.3, hub, 0.3}, kDark, kDark);
  for (const Point& facing : {Point{0, 1, 0}, Point{0, -1, 0}}) {
    shape.Flat({{-radius, hub, -chord}, {radius, hub, -chord}, {radius, hub, chord}, {-radius, hub, chord}}, facing,
               kDark);
    shape.Flat({{-chord, hub, -radius}, {chord, hub, -radius}, {chord, hub, radius}, {-chord, hub, radius}}, facing,
               kDark);
  }
  std::vector<Point> disc;
  constexpr int kSides = 12;
  for (int i = 0; i < kSides; ++i) {
    const double a = 2 * kPi * i / kSides;
    disc.push_back({radius * std::cos(a), hub + 0.05, radius * std::sin(a)});
  }
  Texturing table{kRotorBlurBitmap, std::vector<std::array<double, 2>>(disc.size(), {0.0, 0.0})};
  shape.Textured(disc, {0, 1, 0}, kDark, kBlurFaceType, table);
  std::vector<Point> under(disc.rbegin(), disc.rend());
  for (Point& p : under) p.y = hub - 0.05;
  shape.Textured(under, {0, -1, 0}, kDark, kBlurFaceType, table);
  return shape.Finish();
}

// Two crossed blades in the y-z plane around the hub, seen from either side.
BodyDescription TailRotor(int model, const Frame& f) {
  BodyShape shape(PartId(model, kHeliPartTailRotor));
  const double radius = 2.5 * f.scale, chord = 0.3 * f.scale, x = 0.4;
  for (double side : {-1.0, 1.0}) {
    shape.Flat({{x * side, -radius, -chord}, {x * side, radius, -chord}, {x * side, radius, chord},
                {x * side, -radius, chord}},
               {side, 0, 0}, kDark);
    shape.Flat({{x * side, -chord, -radius}, {x * side, chord, -radius}, {x * side, chord, radius},
                {x * side, -chord, radius}},
               {side, 0, 0}, kDark);
  }
  return shape.Finish();
}

// The windscreen and the two doors, which a wreck loses.
BodyDescription WreckPart(int model, int slot, const Frame& f) {
  BodyShape shape(PartId(model, slot));
  const double low = 2.0, high = f.roof - 0.5;
  if (slot == kHeliPartWreckFirst) {
    const double z = f.nose + 0.1;
    shape.Flat({{-f.halfWidth + 0.3, low + 1.0, z}, {f.halfWidth - 0.3, low + 1.0, z}, {f.halfWidth - 0.3, high, z},
                {-f.halfWidth + 0.3, high, z}},
               {0, 0, 1}, kGlass);
    return shape.Finish();
  }
  const double side = slot == kHeliPartWreckFirst + 1 ? -1.0 : 1.0;
  const double x = side * (f.halfWidth + 0.1);
  shape.Flat({{x, low, 0.0}, {x, low, 4.0 * f.scale}, {x, high, 4.0 * f.scale}, {x, high, 0.0}}, {side, 0, 0},
             kPaint[model][1]);
  shape.Flat({{x, low + 1.5, 0.5}, {x, low + 1.5, 3.5 * f.scale}, {x, high - 0.3, 3.5 * f.scale}, {x, high - 0.3, 0.5}},
             {side, 0, 0}, kGlass);
  return shape.Finish();
}

// A small block around the origin, for the parts the tools place themselves.
BodyDescription Block(int model, int slot, double half, double height, uint32_t colour) {
  BodyShape shape(PartId(model, slot));
  shape.Box({-half, -height, -half}, {half, 0.0, half}, colour, static_cast<int32_t>(colour));
  shape.Flat({{-half, -height, -half}, {half, -height, -half}, {half, -height, half}, {-half, -height, half}},
             {0, -1, 0}, colour);
  return shape.Finish();
}

// The spotlight's spot: a disc lying on the ground around the origin that lights what lies
// under it through the spotlight's remap row.
BodyDescription Spot(int model) {
  BodyShape shape(PartId(model, kHeliPartSpot));
  constexpr int kSides = 12;
  constexpr double kRadius = 12.0;
  std::vector<Point> disc;
  for (int i = 0; i < kSides; ++i) {
    const double a = -2 * kPi * i / kSides;
    disc.push_back({kRadius * std::cos(a), 0.0, kRadius * std::sin(a)});
  }
  const Texturing table{kSpotlightBitmap, std::vector<std::array<double, 2>>(disc.size(), {0.0, 0.0})};
  shape.Textured(disc, {0, 1, 0}, kGlass, kBlurFaceType, table);
  return shape.Finish();
}

// A fitting on the fuselage: the gun or cannon under the nose, the winch arm.
BodyDescription Fitting(int model, int slot, const Frame& f) {
  BodyShape shape(PartId(model, slot));
  if (slot == kHeliPartEquipment) {
    shape.Box({-0.3, 1.0, f.nose - 1.0}, {0.3, 1.5, f.nose + 2.5}, kDark, kDark);
  } else {
    const double x = f.halfWidth;
    shape.Box({x, f.roof - 1.0, 1.0}, {x + 1.5, f.roof - 0.5, 1.6}, kMetal, kMetal);
  }
  return shape.Finish();
}

BodyDescription Part(int model, int slot, const Frame& f) {
  switch (slot) {
    case kHeliPartBody: return Fuselage(model, f);
    case kHeliPartMainRotor: return MainRotor(model, f);
    case kHeliPartTailRotor: return TailRotor(model, f);
    case kHeliPartRopeHook: return Block(model, slot, 0.3, 0.6, kMetal);
    case kHeliPartRopeEnd: return Block(model, slot, 0.2, 0.3, kDark);
    case kHeliPartBucket: return Block(model, slot, 1.2, 1.8, kPaint[model][0]);  // the water bucket
    case kHeliPartHarness: return Block(model, slot, 0.5, 1.2, 96 + 12);  // the rescue harness
    case kHeliPartSpot: return Spot(model);
    case kHeliPartEquipment:
    case kHeliPartWinch: return Fitting(model, slot, f);
    default: return WreckPart(model, slot, f);
  }
}

}  // namespace

std::vector<BodyDescription> HeliBodies() {
  std::vector<BodyDescription> bodies;
  for (int model = 0; model < kHeliModelCount; ++model) {
    const Frame f = FrameOf(model);
    for (int slot = 0; slot < kHeliPartCount; ++slot) bodies.push_back(Part(model, slot, f));
  }
  return bodies;
}
