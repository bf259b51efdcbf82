#include "objectsets/HeliBodies.h"

#include <array>
#include <cmath>

#include "game/heli/body/HeliParts.h"
#include "game/heli/fleet/HeliModel.h"
#include "game/heli/fleet/HeliRec.h"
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

// A cross-section of the fuselage across its length: a rectangle at z.
struct Section {
  double z;
  double halfWidth;
  double low;
  double high;
};

struct Paint {
  uint32_t side;
  uint32_t top;
  uint32_t belly;
};

std::array<Point, 4> Corners(const Section& s) {
  return {Point{-s.halfWidth, s.low, s.z}, Point{s.halfWidth, s.low, s.z}, Point{s.halfWidth, s.high, s.z},
          Point{-s.halfWidth, s.high, s.z}};
}

// The fuselage between two sections, a convex piece: its sides, roof and belly, and the
// ends the caller asks for.
void Loft(BodyShape& shape, const Section& back, const Section& front, const Paint& paint, bool backEnd,
          bool frontEnd) {
  const std::array<Point, 4> b = Corners(back), f = Corners(front);
  const Point centre{0, (back.low + back.high + front.low + front.high) / 4, (back.z + front.z) / 2};
  shape.SolidFace({b[0], b[1], f[1], f[0]}, centre, paint.belly);
  shape.SolidFace({b[1], b[2], f[2], f[1]}, centre, paint.side);
  shape.SolidFace({b[2], b[3], f[3], f[2]}, centre, paint.top);
  shape.SolidFace({b[3], b[0], f[0], f[3]}, centre, paint.side);
  if (backEnd) shape.SolidFace({b[0], b[1], b[2], b[3]}, centre, paint.side);
  if (frontEnd) shape.SolidFace({f[0], f[1], f[2], f[3]}, centre, paint.side);
}

// The cabin's sections from the tail cone to the nose, which the windscreen follows.
struct Cabin {
  Section cone;   // where the tail cone meets the boom
  Section back;   // the cabin's back wall
  Section front;  // where the nose begins to narrow
  Section nose;
};

Cabin CabinOf(const Frame& f) {
  const double height = f.roof - 1.5, boomLow = f.roof - 2.0 * f.scale;
  return {{-7.0 * f.scale, 0.6 * f.scale, boomLow, boomLow + 1.2 * f.scale},
          {-3.0 * f.scale, f.halfWidth, 1.5 + 0.4 * f.scale, f.roof},
          {3.5 * f.scale, f.halfWidth, 1.5, f.roof},
          {f.nose, 0.55 * f.halfWidth, 1.5 + 0.5 * f.scale, 1.5 + 0.4 * height}};
}

// Two skids on the ground, their fronts turned up, each held by two struts under the belly.
void Skids(BodyShape& shape, const Frame& f) {
  const double tube = 0.2, front = 5.5 * f.scale;
  for (double side : {-1.0, 1.0}) {
    const double x = side * (f.halfWidth + 0.5);
    shape.Box({x - tube, 0.0, -4.0 * f.scale}, {x + tube, 2 * tube, front}, kMetal, kMetal);
    shape.Extrude({{x - tube, 0.0, front}, {x - tube, 2 * tube, front}, {x - tube, 1.0 + 2 * tube, front + 1.0},
                   {x - tube, 1.0, front + 1.0}},
                  {2 * tube, 0, 0}, kMetal, kMetal);
    const double belly = side * 0.8 * f.halfWidth;
    for (double z : {-2.0 * f.scale, 2.5 * f.scale}) {
      shape.Extrude({{x - 0.15, 2 * tube, z}, {x + 0.15, 2 * tube, z}, {belly + 0.15, 1.5, z}, {belly - 0.15, 1.5, z}},
                    {0, 0, 0.3}, kMetal, kMetal);
    }
  }
}

// The boom from the tail cone to the tail, the swept fin over its end and the tailplane.
void Tail(BodyShape& shape, const Frame& f, const Section& cone, const Paint& paint) {
  const Section end{f.tailZ - 0.8 * f.scale, 0.35 * f.scale, cone.low + 0.4 * f.scale, cone.high - 0.2 * f.scale};
  Loft(shape, end, cone, paint, true, false);
  const double finBase = end.high - 0.1, finTop = f.tailY + 2.0 * f.scale, z = f.tailZ;
  shape.Extrude({{-0.2, finBase, z + 2.5 * f.scale},
                 {-0.2, finBase, z - 0.8 * f.scale},
                 {-0.2, finTop, z - 1.6 * f.scale},
                 {-0.2, finTop, z + 0.2 * f.scale}},
                {0.4, 0, 0}, paint.top, paint.top);
  const double planeZ = z + 4.0 * f.scale, planeY = end.high + 0.15, span = 2.4 * f.scale;
  const double t = (planeZ - end.z) / (cone.z - end.z), boomHalf = end.halfWidth + t * (cone.halfWidth - end.halfWidth);
  for (double side : {-1.0, 1.0}) {
    const double inner = side * boomHalf, outer = side * span;
    const std::vector<Point> plate{{inner, planeY, planeZ - 0.7 * f.scale},
                                   {outer, planeY, planeZ - 0.9 * f.scale},
                                   {outer, planeY, planeZ + 0.3 * f.scale},
                                   {inner, planeY, planeZ + 0.7 * f.scale}};
    shape.Flat(plate, {0, 1, 0}, paint.top);
    shape.Flat(plate, {0, -1, 0}, kDark);
  }
}

// The fuselage reads as a helicopter at the chase camera's distance: a cabin whose nose
// narrows under a sloping windscreen, a tail cone running into a thin boom, a swept fin,
// a tailplane, the engine housing under the mast, and skids on struts.
BodyDescription Fuselage(int model, const Frame& f) {
  BodyShape shape(PartId(model, kHeliPartBody));
  const Paint paint{kPaint[model][0], kPaint[model][1], kDark};
  const Cabin cabin = CabinOf(f);
  Loft(shape, cabin.cone, cabin.back, paint, false, false);
  Loft(shape, cabin.back, cabin.front, paint, false, false);
  Loft(shape, cabin.front, cabin.nose, {paint.side, kDark, kDark}, false, true);
  shape.Box({-0.55 * f.halfWidth, f.roof, -2.0 * f.scale}, {0.55 * f.halfWidth, f.roof + 0.7 * f.scale, 2.0 * f.scale},
            paint.top, static_cast<int32_t>(paint.top));
  Tail(shape, f, cabin.cone, paint);
  Skids(shape, f);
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

// The windscreen over the nose's sloping top and the two doors, which a wreck loses; each
// lies a little out from the fuselage and inside its edges, so it is drawn over it.
BodyDescription WreckPart(int model, int slot, const Frame& f) {
  BodyShape shape(PartId(model, slot));
  const Cabin cabin = CabinOf(f);
  if (slot == kHeliPartWreckFirst) {
    const Section& a = cabin.front;
    const Section& b = cabin.nose;
    const double lift = 0.1, inset = 0.25;
    shape.Flat({{-a.halfWidth + inset, a.high + lift, a.z + inset},
                {a.halfWidth - inset, a.high + lift, a.z + inset},
                {b.halfWidth - inset, b.high + lift, b.z - inset},
                {-b.halfWidth + inset, b.high + lift, b.z - inset}},
               {0, 1, 1}, kGlass);
    return shape.Finish();
  }
  // The door is a frame round its window, so no face of it lies over another.
  const double side = slot == kHeliPartWreckFirst + 1 ? -1.0 : 1.0;
  const double x = side * (f.halfWidth + 0.1), low = 2.0, high = f.roof - 0.5;
  const double back = -0.5 * f.scale, front = cabin.front.z - 0.3;
  const double sill = low + 1.5, head = high - 0.3, rear = back + 0.5, fore = front - 0.5;
  auto pane = [&](double z0, double y0, double z1, double y1, uint32_t colour) {
    shape.Flat({{x, y0, z0}, {x, y0, z1}, {x, y1, z1}, {x, y1, z0}}, {side, 0, 0}, colour);
  };
  const uint32_t paint = kPaint[model][1];
  pane(back, low, front, sill, paint);
  pane(back, head, front, high, paint);
  pane(back, sill, rear, head, paint);
  pane(fore, sill, front, head, paint);
  pane(rear, sill, fore, head, kGlass);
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
