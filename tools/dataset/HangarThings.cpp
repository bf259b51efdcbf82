/*
 * Draws, for each hangar hot spot, the thing it names, on top of the bare room. DrawHangarThing
 * picks a drawer by the region's id, and each drawer reads the region's bounds through BoundsOf
 * and lays down shapes in order, so later calls cover earlier ones. Fills that must follow the
 * region's outline go through Mask with the region's HitTest. Other shapes are placed by offsets
 * from the bounds or at fixed panorama coordinates. Where books vary, their sizes and colours come
 * from Noise seeded with each book's index.
 */
#include "dataset/HangarThings.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "dataset/BodyPicture.h"
#include "dataset/HangarLight.h"
#include "game/heli/body/HeliParts.h"
#include "game/heli/fleet/HeliModel.h"
#include "game/heli/fleet/HeliRec.h"
#include "imagefiles/PaletteRamps.h"
#include "objectsets/Canvas.h"
#include "objectsets/HeliBodies.h"

namespace {

// The hot spots' ids, as data/resources/106-hangar.hspt gives them.
enum ThingId : uint32_t {
  // The values must match the ids in the hot-spot file. Office doors use a range, 17 to 23, that
  // DrawHangarThing tests before its switch, so the ids between need no names.
  kCatalogBooks = 0,
  kMissionLogBooks = 1,
  kInventoryBooks = 2,
  kBookshelf = 3,
  kCar = 4,
  kMug = 5,
  kAeroplane = 6,
  kHelicopter = 7,
  kDoor = 8,
  kWindow = 9,
  kCeiling = 10,
  kToolchest = 11,
  kPowerCart = 12,
  kWaste = 13,
  kCertificate = 14,
  kHose = 15,
  kHint = 16,
  kFirstOfficeDoor = 17,
  kLastOfficeDoor = 23,
  kDesk = 24,
  kWayOut = 99,
};

// The Twin 212 is model 3 of the helicopter table.
constexpr int kTwin212Model = 3;

// A region's bounds, right and bottom outside.
struct Bounds {
  // Right and bottom are exclusive, so Width and Height count pixels: left 10 and right 20 give 10
  // columns.
  int32_t left, top, right, bottom;
  int32_t Width() const { return right - left; }
  int32_t Height() const { return bottom - top; }
  double CentreX() const { return (left + right) / 2.0; }
  double CentreY() const { return (top + bottom) / 2.0; }
};

// Adds one to the rect's right and bottom, treating them as the last pixels inside, to get
// exclusive bounds.
Bounds BoundsOf(const HotSpot& region) {
  platform::Rect r;
  region.GetBounds(r);
  return {r.left, r.top, r.right + 1, r.bottom + 1};
}

// Paints the whole region.
void FillRegion(ShadedPainter& painter, const HotSpot& region, const Paint& paint, const Shading& shading) {
  // The bounds only limit the scan; HitTest keeps the paint to the region's own outline.
  const Bounds b = BoundsOf(region);
  painter.Mask(b.left, b.top, b.right, b.bottom, [&region](int32_t x, int32_t y) { return region.HitTest(x, y); },
               paint, shading);
}

// Casts both coordinates to unsigned for Noise, so a caller can pass signed indices.
uint32_t Hash(int32_t a, int32_t b, uint32_t seed) {
  return Noise(static_cast<uint32_t>(a), static_cast<uint32_t>(b), seed);
}

// A row of book spines filling the region, standing on its bottom edge; most in the
// section's own colour.
void DrawBooks(ShadedPainter& painter, const HotSpot& region, uint8_t colour) {
  const Bounds b = BoundsOf(region);
  constexpr uint8_t kOthers[] = {ramp::kBrown, ramp::kCream, ramp::kTeal, ramp::kOrange};
  int32_t x = b.left;
  for (int32_t book = 0; x < b.right; ++book) {
    // Mixing the region's id into the hash gives each of the three sections a different row of
    // books.
    const uint32_t n = Hash(book, static_cast<int32_t>(region.GetId()), 41);
    // Bits of n choose everything about a book: width 4 to 8 from n % 5, the colour, a top 0 to 4
    // rows down from bits 8 up, and a level of 0.55 to 0.85 from bits 12 and 13.
    const int32_t width = 4 + static_cast<int32_t>(n % 5);
    // Clamping to the region makes the last book narrower rather than overhang; e.g. x 96, width
    // 7, right 100 gives a 4-pixel spine.
    const int32_t right = std::min(b.right, x + width);
    // One hash in four (n % 4 == 0) picks another colour from kOthers by bits 4 and 5; the rest
    // keep the section's colour.
    const uint8_t spine = n % 4 == 0 ? kOthers[(n >> 4) % 4] : colour;
    const int32_t top = b.top + static_cast<int32_t>((n >> 8) % 5);
    const double level = 0.55 + 0.1 * static_cast<double>((n >> 12) % 4);
    const Paint paint{spine, 0.3, false};
    painter.Mask(x, top, right, b.bottom, [&region](int32_t px, int32_t py) { return region.HitTest(px, py); }, paint,
                 Rounded(level, x, right));
    // The yellow band sits a third of the way down the spine, two rows tall, one pixel in from
    // each side.
    const int32_t band = top + (b.bottom - top) / 3;
    painter.Mask(x + 1, band, right - 1, band + 2, [&region](int32_t px, int32_t py) { return region.HitTest(px, py); },
                 Paint{ramp::kYellow, 0.2, false}, Even(0.85));
    // Every width is at least 4, so x always advances and the loop ends at the region's right
    // edge.
    x = right;
  }
}

// The case, its shelves and a row of other books on the lowest shelf; the three sections
// of named books stand on the shelves above.
void DrawBookshelf(ShadedPainter& painter, const HotSpot& region) {
  // The case is filled through the region's outline, then its back is inset, leaving 34 columns on
  // the right for the case's side.
  const Bounds b = BoundsOf(region);
  const Paint wood{ramp::kBrown, 0.8, false};
  FillRegion(painter, region, wood, [](double x, double y) { return 0.5 + 0.07 * std::sin(y * 0.8 + std::sin(x * 0.3) * 2); });
  const Paint back{ramp::kBrown, 0.4, false};
  painter.Rect(b.left + 6, b.top + 10, b.right - 34, b.bottom - 6, back, Vertical(0.12, 0.22, b.top, b.bottom));
  // Shelf rows mix offsets from the bounds with fixed panorama rows 310, 345 and 384; each slab
  // runs from one row above to three below, lightest at its top.
  for (const int32_t shelf : {b.top + 8, 310, 345, 384, b.bottom - 7})
    painter.Rect(b.left + 4, shelf - 1, b.right - 32, shelf + 3, wood, Vertical(0.75, 0.35, shelf - 1, shelf + 3));
  // The lower row of books is hashed with 3, the bookshelf's own id; each book is 5 to 10 wide,
  // its top 392 plus 0 to 11 rows, with a gap of 0 or 1 column after it from bit 16.
  for (int32_t x = b.left + 8, book = 0; x < b.right - 40; ++book) {
    const uint32_t n = Hash(book, 3, 43);
    const int32_t width = 5 + static_cast<int32_t>(n % 6);
    const uint8_t colours[] = {ramp::kPurple, ramp::kTeal, ramp::kOrange, ramp::kCream, ramp::kGrey};
    painter.Rect(x, 392 + static_cast<int32_t>(n >> 8) % 12, x + width, b.bottom - 7, Paint{colours[(n >> 4) % 5], 0.3, false},
                 Rounded(0.6, x, x + width));
    x += width + static_cast<int32_t>((n >> 16) % 2);
  }
}

// A classic car facing right, cut by the picture's foot: its paint lighter along the top,
// its windows, chrome, whitewall tyres and lamps.
void DrawCar(ShadedPainter& painter, const HotSpot& region, bool day) {
  // The body shade depends only on t, the fraction of the way down the region, with fixed panorama
  // points for the windows, chrome and wheels.
  const Bounds b = BoundsOf(region);
  const Paint paint{ramp::kRed, 0.35, false};
  FillRegion(painter, region, paint, [&b](double, double y) {
    const double t = (y - b.top) / b.Height();
    // Above t 0.47 the paint is light and dims slowly; below, darker; rows within 0.02 of the
    // middle get 0.25 more as a crease. E.g. t 0.2 gives 0.74, t 0.49 about 0.63, t 0.8 gives
    // 0.30.
    return (t < 0.47 ? 0.78 - 0.2 * t : 0.5 - 0.25 * t) + (std::fabs(t - 0.5) < 0.02 ? 0.25 : 0);
  });
  const Paint glass{ramp::kBlue, 0.2, false};
  const std::vector<PointF> front{{148, 356}, {196, 358}, {240, 396}, {148, 398}};
  const std::vector<PointF> rear{{52, 374}, {120, 356}, {142, 356}, {142, 398}, {50, 398}};
  for (const auto* window : {&front, &rear})
    painter.Polygon(*window, glass, [day](double x, double y) {
      // Diagonal glints 7 wide repeat every 60 along x - 1.4y; adding 2000 keeps fmod's argument
      // positive here, since fmod keeps the sign of negative inputs.
      const bool glint = std::fmod(x - 1.4 * y + 2000, 60) < 7;
      // The glass dims by up to 0.15 over the 42 rows from 356 to 398.
      return (day ? 0.55 : 0.2) + (glint ? 0.25 : 0) - 0.15 * (y - 356) / 42;
    });
  const Paint chrome{ramp::kGrey, 0.2, false};
  painter.Polygon({{4, 408}, {292, 430}, {292, 434}, {4, 412}}, chrome, Even(0.9));
  painter.Rect(2, 452, 40, 460, chrome, Vertical(0.95, 0.5, 452, 460));
  painter.Rect(252, 456, 293, 465, chrome, Vertical(0.95, 0.5, 456, 465));
  painter.Line(146, 400, 150, 470, Paint{ramp::kRed, 0.1, false}, 0.15);
  painter.Rect(158, 414, 168, 416, chrome, Even(0.85));
  const Paint shadow{ramp::kNearBlack, 0.2, false};
  const Paint tyre{ramp::kNearBlack, 0.4, false};
  // Wheel centres lie at row 482, below the picture's last row, so the tyres are cut by its foot;
  // shadow, tyre, whitewall, hubcap and hub are drawn in that order, each covering the last.
  for (const double x : {78.0, 228.0}) {
    painter.Ellipse(x, 480, 44, 38, shadow, Even(0.05));
    painter.Ellipse(x, 482, 36, 32, tyre, Vertical(0.45, 0.2, 450, 480));
    painter.EllipseRing(x, 482, 27, 24, 7, Paint{ramp::kCream, 0.2, false}, Even(0.9));  // whitewall
    painter.Ellipse(x, 482, 17, 15, chrome, Rounded(0.95, x - 17, x + 17));
    painter.Ellipse(x, 482, 6, 5, shadow, Even(0.3));
  }
  const Paint lamp{ramp::kCream, 0.1, false};
  // A lamp at the front right and a small orange lamp at the rear left.
  painter.Ellipse(284, 440, 6, 9, lamp, Rounded(1.0, 278, 290));
  painter.Ellipse(8, 424, 3, 6, Paint{ramp::kOrange, 0.1, false}, Even(0.8));
}

// A mug on the sill, its handle to the right.
void DrawMug(ShadedPainter& painter, const HotSpot& region) {
  // The body stops two columns short of the right so the handle fits there; the grey inner rect
  // marks the gap inside the handle.
  const Bounds b = BoundsOf(region);
  const Paint china{ramp::kCream, 0.1, false};
  painter.Rect(b.left, b.top + 2, b.right - 2, b.bottom, china, Rounded(0.95, b.left, b.right - 2));
  painter.Rect(b.left, b.top + 2, b.right - 2, b.top + 3, Paint{ramp::kBrown, 0.1, false}, Even(0.3));
  painter.Rect(b.right - 2, b.top + 4, b.right, b.top + 8, china, Even(0.7));
  painter.Rect(b.right - 2, b.top + 5, b.right - 1, b.top + 7, Paint{ramp::kGrey, 0.1, false}, Even(0.5));
}

// A light two-seater facing right: white with a red stripe, its canopy, wing, wheel and
// propeller.
void DrawAeroplane(ShadedPainter& painter, const HotSpot& region) {
  // The white fill shades from row top + 14 down; the stripe and the red tip of the tail are
  // masked to the region, and the canopy, wing, tailplane, wheel leg and propeller sit at fixed
  // panorama points.
  const Bounds b = BoundsOf(region);
  FillRegion(painter, region, Paint{ramp::kCream, 0.3, false}, Vertical(0.95, 0.55, b.top + 14, b.bottom));
  const auto inside = [&region](int32_t x, int32_t y) { return region.HitTest(x, y); };
  painter.Mask(b.left, 329, b.right, 332, inside, Paint{ramp::kRed, 0.2, false}, Even(0.7));
  painter.Mask(b.left, b.top, b.left + 14, b.top + 5, inside, Paint{ramp::kRed, 0.2, false}, Even(0.7));
  painter.Polygon({{462, 320}, {484, 319}, {492, 327}, {466, 328}}, Paint{ramp::kBlue, 0.2, false}, Vertical(0.75, 0.35, 319, 328));
  painter.Polygon({{428, 333}, {486, 331}, {490, 335}, {430, 337}}, Paint{ramp::kCream, 0.2, false}, Even(0.45));
  painter.Polygon({{398, 321}, {420, 321}, {420, 323}, {398, 324}}, Paint{ramp::kCream, 0.2, false}, Even(0.5));
  const Paint dark{ramp::kNearBlack, 0.2, false};
  painter.Line(470, 337, 470, 341, dark, 0.4);
  painter.Ellipse(470, 342, 3, 3, dark, Even(0.3));
  painter.Line(505, 319, 505, 341, dark, 0.45);
  painter.Ellipse(504, 330, 2, 3, Paint{ramp::kRed, 0.1, false}, Even(0.7));
}

// The Twin 212 from the helicopter bodies of the data set: fuselage with its windscreen and
// doors, the main rotor and the tail rotor at the model's tail offset, seen from the front
// right and a little above, as large as its region takes it.
void DrawHelicopter(ShadedPainter& painter, const HotSpot& region) {
  // The bodies are held in this local vector, and part returns pointers into it, so it must
  // outlive DrawBodyPicture's use of placed.
  const std::vector<BodyDescription> bodies = HeliBodies();
  // Linear search by the id HeliPartBodyId gives for the Twin 212's slot; a slot with no body
  // yields nullptr and is left out.
  const auto part = [&bodies](int slot) -> const BodyDescription* {
    const uint32_t id = static_cast<uint32_t>(HeliPartBodyId(kTwin212Model, slot));
    for (const BodyDescription& body : bodies)
      if (body.id == id) return &body;
    return nullptr;
  };
  const Vec3& tail = gHeliModels[kTwin212Model].tailRotorOffset;
  std::vector<PlacedBody> placed;
  // The unary plus turns the enumerators into int so the braced list has one element type; all
  // these parts sit at the origin, and only the tail rotor is moved.
  for (const int slot : {+kHeliPartBody, +kHeliPartMainRotor, kHeliPartWreckFirst + 0, kHeliPartWreckFirst + 1,
                         kHeliPartWreckFirst + 2}) {
    if (const BodyDescription* body = part(slot)) placed.push_back({body, 0, 0, 0});
  }
  if (const BodyDescription* rotor = part(kHeliPartTailRotor))
    placed.push_back({rotor, tail.x / 65536.0, tail.y / 65536.0, tail.z / 65536.0});
  const Bounds b = BoundsOf(region);
  // Its shadow on the floor under the skids.
  painter.Ellipse(b.CentreX() - 2, b.bottom - 5, b.Width() * 0.2, 4, Paint{ramp::kNearBlack, 0.3, false}, Even(0.2));
  DrawBodyPicture(painter, placed, {40, 14, 40}, {static_cast<double>(b.left), static_cast<double>(b.top)},
                  {static_cast<double>(b.right), static_cast<double>(b.bottom)});
}

// A steel door in its frame, with a panel and a handle.
void DrawSteelDoor(ShadedPainter& painter, const HotSpot& region) {
  // The whole bounds are filled dark as the frame, and the leaf inset two pixels on the sides and
  // top but running to the bottom; the handle sits at mid-height near the right.
  const Bounds b = BoundsOf(region);
  const Paint steel{ramp::kTeal, 0.4, false};
  painter.Rect(b.left, b.top, b.right, b.bottom, steel, Even(0.25));
  painter.Rect(b.left + 2, b.top + 2, b.right - 2, b.bottom, steel, Horizontal(0.55, 0.4, b.left, b.right));
  painter.Rect(b.left + 4, b.top + 5, b.right - 4, b.top + 14, steel, Even(0.35));
  painter.Rect(b.right - 6, (b.top + b.bottom) / 2, b.right - 3, (b.top + b.bottom) / 2 + 2, Paint{ramp::kGrey, 0.1, false},
               Even(0.9));
}

// An office window: its frame and mullions, the glass catching the light by day and lit
// from inside by night.
void DrawWindow(ShadedPainter& painter, const HotSpot& region, bool day) {
  const Bounds b = BoundsOf(region);
  const Paint frame{ramp::kGrey, 0.2, false};
  painter.Rect(b.left, b.top, b.right, b.bottom, frame, Even(0.75));
  const Paint glass = day ? Paint{ramp::kBlue, 0.25, false} : Paint{ramp::kLampLight, 0.3, true};
  // By day the glass brightens from 0.35 at the top to 0.55 at the bottom, with 4-wide diagonal
  // glints every 23 columns; by night it runs from 0.75 down to 0.5 in lamp light.
  painter.Rect(b.left + 2, b.top + 2, b.right - 2, b.bottom - 2, glass, [day, &b](double x, double y) {
    const double t = (y - b.top) / b.Height();
    if (!day) return 0.75 - 0.25 * t;
    return 0.35 + 0.2 * t + (std::fmod(x - y + 400, 23) < 4 ? 0.22 : 0);
  });
  // The mullion and transom cross at the bounds' centres, and the sill spans one pixel past each
  // side on the last two rows.
  painter.Rect((b.left + b.right) / 2 - 1, b.top, (b.left + b.right) / 2 + 1, b.bottom, frame, Even(0.7));
  painter.Rect(b.left, (b.top + b.bottom) / 2, b.right, (b.top + b.bottom) / 2 + 1, frame, Even(0.7));
  painter.Rect(b.left - 1, b.bottom - 2, b.right + 1, b.bottom, frame, Even(0.9));
}

// The roof's underside: ribbed insulation panels over steel trusses, with the lamps that
// hang from them, lit by night.
void DrawCeiling(ShadedPainter& painter, const HotSpot& region, bool day) {
  const Bounds b = BoundsOf(region);
  // 0.08 * sin(1.1y) makes the ribs and 0.002 * y darkens nothing but lifts the shade downward,
  // adding 0.2 by row 100.
  FillRegion(painter, region, Paint{ramp::kSand, 0.6, false},
             [](double, double y) { return 0.4 + 0.08 * std::sin(y * 1.1) + 0.002 * y; });
  const auto inside = [&region](int32_t x, int32_t y) { return region.HitTest(x, y); };
  const Paint truss{ramp::kBrown, 0.3, false};
  const int32_t chord = b.bottom - 24;
  // Each 60-column bay gets a V of two diagonals meeting at its middle on the lower chord, 24 rows
  // above the bottom; the third line doubles one diagonal's width.
  for (int32_t x = b.left; x < b.right; x += 60) {
    painter.Line(x, b.top + 4, x + 30, chord, truss, 0.55);
    painter.Line(x + 60, b.top + 4, x + 30, chord, truss, 0.55);
    painter.Line(x + 1, b.top + 4, x + 31, chord, truss, 0.4);
  }
  painter.Mask(b.left, b.top + 2, b.right, b.top + 6, inside, truss, Even(0.5));
  painter.Mask(b.left, chord, b.right, chord + 4, inside, truss, Vertical(0.65, 0.3, chord, chord + 4));
  const Paint shade{ramp::kGrey, 0.2, false};
  const Paint bulb = day ? Paint{ramp::kCream, 0.1, false} : Paint{ramp::kLampLight, 0.1, true};
  const double hook = chord + 4.0;
  // Lamps hang from the chord at the columns kHangarLampColumns lists: a 4-row cord, a shade
  // widening from 8 to 20 columns and a bulb under it, drawn in lamp light by night.
  for (const double x : kHangarLampColumns) {
    painter.Line(x, hook, x, hook + 4, shade, 0.3);
    painter.Polygon({{x - 4, hook + 4}, {x + 4, hook + 4}, {x + 10, hook + 10}, {x - 10, hook + 10}}, shade,
                    Horizontal(0.7, 0.35, x - 10, x + 10));
    painter.Ellipse(x, hook + 10, 7, 2.5, bulb, Even(day ? 0.75 : 1.0));
  }
}

// A tall red tool cabinet: its top, front and side, the drawers with their handles, and
// casters.
void DrawToolchest(ShadedPainter& painter, const HotSpot& region) {
  const Bounds b = BoundsOf(region);
  const Paint red{ramp::kRed, 0.35, false};
  // The rightmost 11 columns are the cabinet's side, shaded darker than the front.
  FillRegion(painter, region, red, [&b](double x, double) { return x > b.right - 11 ? 0.3 : 0.62; });
  painter.Rect(b.left + 4, b.top, b.right, b.top + 6, red, Even(0.8));
  const Paint chrome{ramp::kGrey, 0.2, false};
  // A drawer every 14 rows from top + 10 while one fits above the last 14 rows, each with a seam
  // line and a chrome handle 6 rows under it.
  for (int32_t y = b.top + 10; y < b.bottom - 14; y += 14) {
    painter.Rect(b.left + 3, y, b.right - 12, y + 1, red, Even(0.25));
    painter.Rect(b.left + 18, y + 6, b.right - 28, y + 8, chrome, Even(0.9));
  }
  const Paint caster{ramp::kNearBlack, 0.2, false};
  for (const int32_t x : {b.left + 8, b.right - 16}) painter.Ellipse(x, b.bottom - 4, 5, 4, caster, Even(0.3));
}

// The power cart: a yellow box on wheels with vents and a striped skirt, and its handle.
void DrawPowerCart(ShadedPainter& painter, const HotSpot& region) {
  const Bounds b = BoundsOf(region);
  const auto inside = [&region](int32_t x, int32_t y) { return region.HitTest(x, y); };
  // A region narrower than 30 pixels is taken as the handle and only filled in grey.
  if (b.Width() < 30) {  // the handle
    FillRegion(painter, region, Paint{ramp::kGrey, 0.2, false}, Rounded(0.65, b.left, b.right));
    return;
  }
  const Paint yellow{ramp::kYellow, 0.35, false};
  FillRegion(painter, region, yellow, [&b](double x, double y) {
    // The top 6 rows are lit as the lid, and the right 12 columns are the side.
    if (y < b.top + 6) return 0.85;
    return x > b.right - 12 ? 0.4 : 0.65;
  });
  const Paint dark{ramp::kNearBlack, 0.2, false};
  // Slats at top + 11, 15, 19 and 23: four vents, each two rows tall.
  for (int32_t y = b.top + 11; y < b.top + 26; y += 4) painter.Rect(b.left + 10, y, b.left + 40, y + 2, dark, Even(0.25));
  painter.Mask(b.left, b.bottom - 10, b.right - 12, b.bottom - 4, [&](int32_t x, int32_t y) {
    // (x + y) % 8 < 4 gives diagonal stripes 4 pixels wide on the skirt, inside the region only.
    return inside(x, y) && (x + y) % 8 < 4;
  }, dark, Even(0.2));
  for (const int32_t x : {b.left + 12, b.right - 22}) painter.Ellipse(x, b.bottom - 4, 6, 5, dark, Even(0.3));
  painter.Ellipse(b.left + 58, b.top + 16, 5, 5, Paint{ramp::kRed, 0.1, false}, Even(0.7));
}

// A drum of waste: a green barrel with two ribs, a lighter lid and the warning sign.
void DrawWasteDrum(ShadedPainter& painter, const HotSpot& region) {
  const Bounds b = BoundsOf(region);
  // Rounded across the width shades the drum as a cylinder; the ribs sit a third and two thirds of
  // the way down.
  FillRegion(painter, region, Paint{ramp::kGreen, 0.5, false}, Rounded(0.75, b.left, b.right));
  const auto inside = [&region](int32_t x, int32_t y) { return region.HitTest(x, y); };
  const Paint rib{ramp::kGreen, 0.3, false};
  for (const int32_t y : {b.top + b.Height() / 3, b.top + 2 * b.Height() / 3})
    painter.Mask(b.left, y, b.right, y + 2, inside, rib, Rounded(0.45, b.left, b.right));
  painter.Ellipse(b.CentreX(), b.top + 4, b.Width() / 2.0 - 3, 3, rib, Even(0.9));
  // The sign is a yellow disc centred 6 rows below the drum's middle.
  const double cx = b.CentreX(), cy = b.CentreY() + 6;
  painter.Ellipse(cx, cy, 7, 7, Paint{ramp::kYellow, 0.1, false}, Even(0.9));
  painter.Mask(static_cast<int32_t>(cx) - 7, static_cast<int32_t>(cy) - 7, static_cast<int32_t>(cx) + 8,
               static_cast<int32_t>(cy) + 8, [cx, cy](int32_t x, int32_t y) {
                 const double dx = x + 0.5 - cx, dy = y + 0.5 - cy, r = std::hypot(dx, dy);
                 // Adding 390 degrees keeps the angle positive and turns it by 30, so mod 120
                 // splits the circle into three 60-degree blades: angle 0 gives 30, a blade; angle
                 // -90 gives 60, a gap.
                 const double turn = std::fmod(std::atan2(dy, dx) * 180 / 3.14159265 + 390, 120);
                 // A dot inside radius 1.5 and the blades between radii 2.5 and 6, tested at each
                 // pixel's centre.
                 return r < 1.5 || (r > 2.5 && r < 6 && turn < 60);
               },
               Paint{ramp::kNearBlack, 0.1, false}, Even(0.2));
}

// A framed certificate: the frame, the paper, lines of writing and a red seal.
void DrawCertificate(ShadedPainter& painter, const HotSpot& region) {
  const Bounds b = BoundsOf(region);
  painter.Rect(b.left, b.top, b.right, b.bottom, Paint{ramp::kBrown, 0.3, false}, Even(0.3));
  painter.Rect(b.left + 2, b.top + 2, b.right - 2, b.bottom - 2, Paint{ramp::kCream, 0.2, false}, Even(0.9));
  const Paint ink{ramp::kGrey, 0.2, false};
  // A title line inset 6 columns, then a line of writing every third row down to six rows above
  // the foot.
  painter.Rect(b.left + 6, b.top + 4, b.right - 6, b.top + 5, ink, Even(0.3));
  for (int32_t y = b.top + 8; y < b.bottom - 6; y += 3) painter.Rect(b.left + 4, y, b.right - 5, y + 1, ink, Even(0.6));
  painter.Ellipse(b.right - 6, b.bottom - 5, 2.5, 2.5, Paint{ramp::kRed, 0.1, false}, Even(0.7));
}

// A hose coiled on the floor, each turn a tube lit along its top; and its loose brass end.
void DrawHose(ShadedPainter& painter, const HotSpot& region) {
  const Bounds b = BoundsOf(region);
  // A region narrower than 30 pixels is taken as the hose's loose end and filled in yellow.
  if (b.Width() < 30) {
    FillRegion(painter, region, Paint{ramp::kYellow, 0.2, false}, Rounded(0.8, b.left, b.right));
    return;
  }
  // ratio makes every turn an ellipse with the region's proportions, so the outer turn touches its
  // bounds.
  const double cx = b.CentreX(), cy = b.CentreY(), ratio = b.Height() / static_cast<double>(b.Width());
  const Paint rubber{ramp::kPurple, 0.4, false};
  // Turns shrink by 9 while the radius stays above 8: a width of 60 gives turns of 30, 21 and 12.
  for (double rx = b.Width() / 2.0; rx > 8; rx -= 9) {
    painter.Ellipse(cx, cy, rx, rx * ratio, rubber, Even(0.15));
    painter.EllipseRing(cx, cy, rx - 1, (rx - 1) * ratio, 7, rubber, [cy, rx, ratio](double, double y) {
      // The shade runs from 1.0 at a turn's top through 0.7 at its middle to 0.4 at its bottom.
      return 0.7 - 0.3 * (y - cy) / (rx * ratio);
    });
  }
  painter.Ellipse(cx, cy, 8 , 8 * ratio, Paint{ramp::kPurple, 0.3, false}, Even(0.3));
}

// A note pinned high on the wall.
void DrawHint(ShadedPainter& painter, const HotSpot& region) {
  const Bounds b = BoundsOf(region);
  painter.Rect(b.left, b.top, b.right, b.bottom, Paint{ramp::kYellow, 0.2, false}, Vertical(0.95, 0.75, b.top, b.bottom));
  // Ruled lines every third row, with a 2 by 2 red pin at the top left.
  for (int32_t y = b.top + 3; y < b.bottom - 1; y += 3)
    painter.Rect(b.left + 1, y, b.right - 1, y + 1, Paint{ramp::kBlue, 0.2, false}, Even(0.3));
  painter.Rect(b.left + 3, b.top, b.left + 5, b.top + 2, Paint{ramp::kRed, 0.1, false}, Even(0.7));
}

// An office door of wood in its frame: a small window, a name plate and the knob.
void DrawOfficeDoor(ShadedPainter& painter, const HotSpot& region, bool day) {
  const Bounds b = BoundsOf(region);
  const Paint wood{ramp::kBrown, 0.7, false};
  painter.Rect(b.left, b.top, b.right, b.bottom, Paint{ramp::kGrey, 0.2, false}, Even(0.7));
  painter.Rect(b.left + 2, b.top + 2, b.right - 2, b.bottom, wood,
               [](double x, double y) { return 0.5 + 0.05 * std::sin(x * 1.7 + y * 0.1); });
  const Paint pane = day ? Paint{ramp::kBlue, 0.2, false} : Paint{ramp::kLampLight, 0.2, true};
  // The small pane, rows 6 to 18 from the top, is lit from inside by night; the name plate sits
  // three rows under it.
  painter.Rect(b.left + 5, b.top + 6, b.right - 5, b.top + 18, pane, day ? Vertical(0.6, 0.35, b.top + 6, b.top + 18) : Even(0.7));
  painter.Rect(b.left + 5, b.top + 21, b.right - 5, b.top + 24, Paint{ramp::kCream, 0.1, false}, Even(0.9));
  painter.Ellipse(b.right - 5, b.CentreY() + 4, 1.5, 1.5, Paint{ramp::kYellow, 0.1, false}, Even(0.9));
}

// The desk seen from in front and above: its wooden top with papers and a telephone, the
// front with its drawers and the dark space for the knees.
void DrawDesk(ShadedPainter& painter, const HotSpot& region) {
  const Bounds b = BoundsOf(region);
  // Row 380 of the panorama splits the desk: above it the top at 0.72, three lit rows as its front
  // edge, then the front at 0.42.
  const int32_t edge = 380;
  const Paint wood{ramp::kBrown, 0.8, false};
  FillRegion(painter, region, wood, [edge](double x, double y) {
    const double grain = 0.05 * std::sin(x * 0.15 + std::sin(y * 0.7) * 1.5);
    return (y < edge ? 0.72 : y < edge + 3 ? 0.85 : 0.42) + grain;
  });
  // The knee space spans columns 30 to 90 from the left, and the drawers are stacked every 16 rows
  // on the right, each with a brass handle.
  painter.Rect(b.left + 30, edge + 10, b.left + 90, b.bottom, Paint{ramp::kNearBlack, 0.3, false}, Even(0.15));
  for (int32_t y = edge + 8; y < b.bottom - 8; y += 16) {
    painter.Rect(b.right - 50, y, b.right - 6, y + 1, wood, Even(0.2));
    painter.Rect(b.right - 32, y + 7, b.right - 24, y + 9, Paint{ramp::kYellow, 0.1, false}, Even(0.85));
  }
  painter.Rect(b.left + 22, edge + 8, b.left + 28, b.bottom, wood, Even(0.2));
  // Two papers and the telephone lie at fixed panorama points on the desk top.
  painter.Polygon({{740, 364}, {776, 362}, {772, 376}, {734, 378}}, Paint{ramp::kCream, 0.1, false}, Even(0.95));
  painter.Polygon({{760, 366}, {790, 366}, {788, 374}, {756, 375}}, Paint{ramp::kCream, 0.1, false}, Even(0.85));
  painter.Ellipse(818, 370, 10, 5, Paint{ramp::kNearBlack, 0.2, false}, Even(0.35));
  painter.Rect(810, 363, 826, 366, Paint{ramp::kNearBlack, 0.2, false}, Even(0.5));
}

// The way out: a small green door open a crack on the light beyond, under its lit sign.
void DrawWayOut(ShadedPainter& painter, const HotSpot& region) {
  const Bounds b = BoundsOf(region);
  painter.Rect(b.left, b.top, b.right, b.bottom, Paint{ramp::kGreen, 0.3, false}, Horizontal(0.45, 0.25, b.left, b.right));
  // The left two columns are lit cream as the crack of the open door; the sign fills rows 2 to 7
  // with a lit line through it.
  painter.Rect(b.left, b.top, b.left + 2, b.bottom, Paint{ramp::kCream, 0.1, true}, Even(0.9));
  painter.Rect(b.left + 2, b.top + 2, b.right - 2, b.top + 7, Paint{ramp::kGreen, 0.1, true}, Even(0.8));
  painter.Rect(b.left + 4, b.top + 4, b.right - 4, b.top + 5, Paint{ramp::kCream, 0.1, true}, Even(1.0));
  painter.Ellipse(b.right - 3, b.CentreY() + 2, 1.5, 1.5, Paint{ramp::kYellow, 0.1, false}, Even(0.9));
}

}  // namespace

void DrawHangarThing(ShadedPainter& painter, const HotSpot& region, bool day) {
  const uint32_t id = region.GetId();
  // Office door ids are tested as a range before the switch, since they all share one drawer.
  if (id >= kFirstOfficeDoor && id <= kLastOfficeDoor) return DrawOfficeDoor(painter, region, day);
  switch (id) {
    case kCatalogBooks: return DrawBooks(painter, region, ramp::kRed);
    case kMissionLogBooks: return DrawBooks(painter, region, ramp::kBlue);
    case kInventoryBooks: return DrawBooks(painter, region, ramp::kGreen);
    case kBookshelf: return DrawBookshelf(painter, region);
    case kCar: return DrawCar(painter, region, day);
    case kMug: return DrawMug(painter, region);
    case kAeroplane: return DrawAeroplane(painter, region);
    case kHelicopter: return DrawHelicopter(painter, region);
    case kDoor: return DrawSteelDoor(painter, region);
    case kWindow: return DrawWindow(painter, region, day);
    case kCeiling: return DrawCeiling(painter, region, day);
    case kToolchest: return DrawToolchest(painter, region);
    case kPowerCart: return DrawPowerCart(painter, region);
    case kWaste: return DrawWasteDrum(painter, region);
    case kCertificate: return DrawCertificate(painter, region);
    case kHose: return DrawHose(painter, region);
    case kHint: return DrawHint(painter, region);
    case kDesk: return DrawDesk(painter, region);
    case kWayOut: return DrawWayOut(painter, region);
    // An id with no drawer draws nothing, so the bare room shows through.
    default: return;
  }
}
