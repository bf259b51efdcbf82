/*
 * Builds the off-road vehicle bodies from a few shape helpers over BodyShape: each maker opens a
 * shape with its body id, adds flats and boxes in model coordinates, and returns Finish(). Hull,
 * Ring, Disc, Plate and Wheels turn outlines into faces with outward normals. The colour constants
 * pick shades from the palette's ramps. OffroadBodies builds the seven bodies in a fixed order.
 */
#include "objectsets/OffroadBodies.h"

#include <cmath>
#include <numbers>

#include "objectsets/BodyShape.h"

namespace {

// The high bit passed as a face's flags; only Saucer uses it, on its rim ring.
constexpr uint32_t kSwitchedOff = 0x80000000;
// Colours from the palette's ramps (ramp base + shade).
constexpr uint32_t kWhite = 16 + 14;
constexpr uint32_t kCream = 16 + 10;
constexpr uint32_t kDark = 32 + 4;
constexpr uint32_t kGrey = 48 + 8;
constexpr uint32_t kLightGrey = 48 + 12;
constexpr uint32_t kBlue = 80 + 8;
constexpr uint32_t kRed = 96 + 9;
constexpr uint32_t kBrightRed = 96 + 14;
constexpr uint32_t kOrange = 128 + 10;
constexpr uint32_t kGreen = 144 + 7;
constexpr uint32_t kGlass = 176 + 13;
constexpr uint32_t kLampLight = 234 + 10;

// A horizontal flat seen from above and from below.
void Plate(BodyShape& shape, const std::vector<Point>& corners, uint32_t colour) {
  // Two faces with opposite normals, so the thin plate shows from above and from below.
  shape.Flat(corners, {0, 1, 0}, colour);
  shape.Flat(corners, {0, -1, 0}, colour);
}

// A hull: a box whose bow narrows to a point ahead, its deck at deckY.
void Hull(BodyShape& shape, double halfWidth, double halfLength, double keelY, double deckY, uint32_t side, uint32_t deck) {
  // Where the sides start to taper. For the motorboat (half width 3, half length 7) it is 7 - 7.5
  // = -0.5, so the bow narrows from z = -0.5 to the tip at z = 7.
  const double bowStart = halfLength - 2.5 * halfWidth;
  const Point a{-halfWidth, keelY, -halfLength}, b{halfWidth, keelY, -halfLength};
  const Point c{halfWidth, keelY, bowStart}, d{0, keelY, halfLength}, e{-halfWidth, keelY, bowStart};
  auto up = [deckY](const Point& p) { return Point{p.x, deckY, p.z}; };
  const std::vector<Point> outline{a, b, c, d, e};
  // Each outline edge becomes a side quad from keel to deck. Its normal is the edge's midpoint
  // flattened to y = 0, which points outward because the outline surrounds the origin.
  for (size_t i = 0; i < outline.size(); ++i) {
    const Point& p = outline[i];
    const Point& q = outline[(i + 1) % outline.size()];
    const Point middle{(p.x + q.x) / 2, 0, (p.z + q.z) / 2};
    shape.Flat({p, q, up(q), up(p)}, {middle.x, 0, middle.z}, side);
  }
  // The deck is the same pentagon raised to deckY, facing up.
  shape.Flat({up(a), up(b), up(c), up(d), up(e)}, {0, 1, 0}, deck);
}

BodyDescription Motorboat() {
  BodyShape shape(303);
  Hull(shape, 3.0, 7.0, -1.0, 2.0, kWhite, kCream);
  shape.Box({-2.0, 2.0, -3.0}, {2.0, 4.0, 0.5}, kBlue, static_cast<int32_t>(kWhite));
  // Windows and lamps sit 0.05 outside the face they decorate (here 0.55 against the cabin's 0.5),
  // so they lie in front of it rather than in the same plane.
  shape.Flat({{-1.8, 2.6, 0.55}, {1.8, 2.6, 0.55}, {1.8, 3.8, 0.55}, {-1.8, 3.8, 0.55}}, {0, 0, 1}, kGlass);
  shape.Box({-1.0, 2.0, -7.0}, {1.0, 3.0, -6.0}, kDark, static_cast<int32_t>(kDark));  // the outboard motor
  return shape.Finish();
}

BodyDescription RescueBoat() {
  BodyShape shape(355);
  Hull(shape, 4.5, 11.0, -1.5, 3.0, kRed, kLightGrey);
  shape.Box({-3.5, 3.0, -8.0}, {3.5, 7.0, 2.0}, kWhite, static_cast<int32_t>(kLightGrey));
  for (double side : {-1.0, 1.0}) {
    const double x = side * 3.55;
    shape.Flat({{x, 4.5, -7.0}, {x, 4.5, 1.0}, {x, 6.0, 1.0}, {x, 6.0, -7.0}}, {side, 0, 0}, kGlass);
  }
  shape.Box({-1.0, 7.0, -6.0}, {1.0, 10.0, -4.0}, kOrange, static_cast<int32_t>(kDark));  // the funnel
  shape.Box({-4.6, 1.5, -2.0}, {-4.5, 2.5, 0.0}, kOrange, -1);  // a life ring on each side
  shape.Box({4.5, 1.5, -2.0}, {4.6, 2.5, 0.0}, kOrange, -1);
  return shape.Finish();
}

BodyDescription Airliner() {
  BodyShape shape(302);
  shape.Box({-3.0, -3.0, -24.0}, {3.0, 3.0, 20.0}, kWhite, static_cast<int32_t>(kWhite));
  shape.Flat({{-3.0, -3.0, 20.0}, {3.0, -3.0, 20.0}, {3.0, 3.0, 20.0}, {-3.0, 3.0, 20.0}}, {0, 0, 1}, kGrey);
  shape.Flat({{-2.0, 0.5, 20.05}, {2.0, 0.5, 20.05}, {2.0, 2.5, 20.05}, {-2.0, 2.5, 20.05}}, {0, 0, 1}, kGlass);
  // z takes -18, -15, ... 15, giving twelve windows on each side, mirrored in x.
  for (double z = -18.0; z < 16.0; z += 3.0) {  // cabin windows
    shape.Flat({{3.05, 0.5, z}, {3.05, 0.5, z + 1.2}, {3.05, 1.7, z + 1.2}, {3.05, 1.7, z}}, {1, 0, 0}, kBlue);
    shape.Flat({{-3.05, 0.5, z}, {-3.05, 0.5, z + 1.2}, {-3.05, 1.7, z + 1.2}, {-3.05, 1.7, z}}, {-1, 0, 0}, kBlue);
  }
  // The left and right wings lie at y = 0 and the tailplane at y = 1; each is a two-sided plate.
  Plate(shape, {{-24.0, 0.0, -6.0}, {-3.0, 0.0, -2.0}, {-3.0, 0.0, 6.0}, {-24.0, 0.0, -2.0}}, kLightGrey);
  Plate(shape, {{3.0, 0.0, -2.0}, {24.0, 0.0, -6.0}, {24.0, 0.0, -2.0}, {3.0, 0.0, 6.0}}, kLightGrey);
  Plate(shape, {{-9.0, 1.0, -24.0}, {9.0, 1.0, -24.0}, {3.0, 1.0, -19.0}, {-3.0, 1.0, -19.0}}, kLightGrey);
  // The fin is one triangle given twice with opposite normals.
  shape.Flat({{0.0, 3.0, -24.0}, {0.0, 3.0, -18.0}, {0.0, 11.0, -24.0}}, {1, 0, 0}, kRed);  // the fin
  shape.Flat({{0.0, 3.0, -24.0}, {0.0, 3.0, -18.0}, {0.0, 11.0, -24.0}}, {-1, 0, 0}, kRed);
  for (double x : {-11.0, 11.0}) shape.Box({x - 1.5, -3.5, -2.0}, {x + 1.5, -0.5, 4.0}, kGrey, -1);  // engines
  return shape.Finish();
}

// An eight-sided ring of quads between two circles.
void Ring(BodyShape& shape, double lowRadius, double lowY, double highRadius, double highY, uint32_t colour,
          uint32_t flags = 0) {
  for (int i = 0; i < 8; ++i) {
    // Segment i spans i·π/4 to (i+1)·π/4. The normal's y is (lowRadius - highRadius)/4, so the top
    // ring 16→10 leans up (1.5), the bottom ring 10→16 leans down (-1.5), and the rim 16.3→16.3 is
    // level (0).
    const double a = i * std::numbers::pi / 4, b = (i + 1) * std::numbers::pi / 4, middle = (a + b) / 2;
    shape.Flat({{lowRadius * std::sin(a), lowY, lowRadius * std::cos(a)}, {lowRadius * std::sin(b), lowY, lowRadius * std::cos(b)},
                {highRadius * std::sin(b), highY, highRadius * std::cos(b)}, {highRadius * std::sin(a), highY, highRadius * std::cos(a)}},
               {std::sin(middle), (lowRadius - highRadius) / 4, std::cos(middle)}, colour, face_type::kFlat, flags);
  }
}

// An octagon on the same eight angles as Ring, so it closes a ring of the same radius at that
// height.
void Disc(BodyShape& shape, double radius, double y, const Point& outward, uint32_t colour) {
  std::vector<Point> corners;
  for (int i = 0; i < 8; ++i) corners.push_back({radius * std::sin(i * std::numbers::pi / 4), y, radius * std::cos(i * std::numbers::pi / 4)});
  shape.Flat(corners, outward, colour);
}

BodyDescription Saucer() {
  BodyShape shape(380);
  Ring(shape, 16.0, 0.0, 10.0, 3.0, kGrey);
  Ring(shape, 10.0, -3.0, 16.0, 0.0, kDark);
  Ring(shape, 6.0, 3.0, 4.0, 6.0, kGreen);  // the dome
  Disc(shape, 4.0, 6.0, {0, 1, 0}, kGreen);
  // The underside fills the lower ring's inner edge, radius 10 at y = -3, facing down.
  Disc(shape, 10.0, -3.0, {0, -1, 0}, kLampLight);
  // The rim glows red while the saucer is hit.
  Ring(shape, 16.3, -0.5, 16.3, 0.5, kBrightRed, kSwitchedOff);
  return shape.Finish();
}

void Wheels(BodyShape& shape, double halfWidth, double halfLength) {
  // One axle box near each end spans the full width: for the engine (half length 15) at z -13 to
  // -11 and 11 to 13.
  for (double z : {-halfLength + 2.0, halfLength - 4.0}) shape.Box({-halfWidth, 0.0, z}, {halfWidth, 1.5, z + 2.0}, kDark, -1);
}

BodyDescription Engine() {
  BodyShape shape(301);
  shape.Box({-3.5, 1.5, -15.0}, {3.5, 5.0, 15.0}, kDark, static_cast<int32_t>(kDark));
  shape.Box({-3.0, 5.0, -15.0}, {3.0, 8.5, 5.0}, kGreen, static_cast<int32_t>(kDark));  // the boiler
  shape.Box({-3.5, 5.0, 5.0}, {3.5, 10.0, 15.0}, kGreen, static_cast<int32_t>(kDark));  // the cab
  shape.Box({-1.0, 8.5, -13.0}, {1.0, 11.0, -11.0}, kDark, static_cast<int32_t>(kDark));  // the chimney
  shape.Flat({{-2.0, 4.0, -15.05}, {2.0, 4.0, -15.05}, {2.0, 6.0, -15.05}, {-2.0, 6.0, -15.05}}, {0, 0, -1}, kLampLight);
  Wheels(shape, 3.0, 15.0);
  return shape.Finish();
}

BodyDescription Coach(uint32_t id, uint32_t colour) {
  BodyShape shape(id);
  shape.Box({-3.5, 1.5, -14.0}, {3.5, 9.0, 14.0}, colour, static_cast<int32_t>(kGrey));
  // z takes -11, -7, -3, 1, 5 and 9, giving six windows per side.
  for (double z = -11.0; z < 11.0; z += 4.0) {
    for (double side : {-1.0, 1.0}) {
      const double x = side * 3.55;
      shape.Flat({{x, 5.0, z}, {x, 5.0, z + 2.5}, {x, 7.5, z + 2.5}, {x, 7.5, z}}, {side, 0, 0}, kGlass);
    }
  }
  Wheels(shape, 3.0, 14.0);
  return shape.Finish();
}

}  // namespace

std::vector<BodyDescription> OffroadBodies() {
  // The two coaches share one shape and differ only by id and colour.
  return {Motorboat(), RescueBoat(), Airliner(), Saucer(), Engine(), Coach(332, kRed), Coach(333, kOrange)};
}
