/*
 * Builds the 3D body of each city building tile by drawing faces into a BodyShape and returning
 * its Finish() result. BuildingBody reads the tile's kind from LookUpTile and sends it to one
 * per-kind builder. A builder takes its footprint from Inside, picks sizes and facade looks with
 * Pick, and then adds walls, roofs and details. TiledBlock and TiledWall wrap each wall in a tiled
 * facade texture, so most kinds differ only in height, look and what sits on the roof.
 * FarBuildingBody reduces a building to one box, and PlainBuildingBody builds a one-cell plain
 * box.
 */
#include "objectsets/BuildingBodies.h"

#include <cmath>
#include <utility>

#include "game/city/TileCatalogue.h"
#include "objectsets/BodyShape.h"
#include "objectsets/CityTextures.h"
#include "objectsets/FacadeTiles.h"
#include "objectsets/ObjectSetIds.h"

namespace {

// Wall size in units of one facade tile horizontally and vertically, passed to TileCoords with
// each wall's corners.
constexpr double kBayWidth = 16.0;
constexpr double kFloorHeight = 10.0;
constexpr uint32_t kRoofGrey = 48 + 7;
constexpr uint32_t kRoofTiles = 96 + 5;
constexpr uint32_t kBrick = 96 + 3;
constexpr uint32_t kDoorDark = 32 + 6;
constexpr uint32_t kCrossRed = 96 + 9;
constexpr uint32_t kTowerLight = 249;

// Up is +y and north is +z, so the south wall is the one at z0, the negative edge of a footprint.
const Point kNorth{0, 0, 1}, kSouth{0, 0, -1}, kEast{1, 0, 0}, kWest{-1, 0, 0}, kUp{0, 1, 0};

struct Footprint {
  double x0, z0, x1, z1;
};

// Footprint is centred on the origin and set 4 units in from the tile's edge: a size-1 tile gives
// half 28, so -28..28.
Footprint Inside(uint32_t tileId) {
  const double half = 32.0 * LookUpTile(tileId).size - 4.0;
  return {-half, -half, half, half};
}

// Deterministic choice in [low, high] by the id.
int32_t Pick(uint32_t id, int32_t low, int32_t high) {
  // Multiplicative hash of the id, wrapping mod 2^32, shifted and reduced into the range. Equal id
  // and range always give the same value, so Pick(id, 0, 7) picks the same look in every builder,
  // including FarBuildingBody. Example: Pick(1, 12, 18): 2654435761 >> 8 = 10368889, 10368889 % 7
  // = 6, result 18.
  return low + static_cast<int32_t>((id * 2654435761u >> 8) % static_cast<uint32_t>(high - low + 1));
}

struct Facade {
  uint32_t bitmap;
  uint32_t look;
  uint8_t wallType;
};

void TiledWall(BodyShape& shape, const std::vector<Point>& corners, const Point& outward, const Facade& facade,
               uint32_t window) {
  const uint32_t tile = TileOf(facade.bitmap, FacadeTile(facade.look, window));
  shape.Textured(corners, outward, FacadeWallColour(facade.bitmap, facade.look), facade.wallType,
                 TileCoords(tile, corners, kBayWidth, kFloorHeight));
}

// Four tiled walls from y0 to y1 and a flat roof (none when roofColour is negative).
void TiledBlock(BodyShape& shape, const Footprint& f, double y0, double y1, const Facade& facade, uint32_t window,
                int32_t roofColour, bool skipSouth = false) {
  // Corners run top-left, top-right, bottom-right, bottom-left as seen from outside. A house skips
  // this wall because it draws its own front there.
  if (!skipSouth) TiledWall(shape, {{f.x0, y1, f.z0}, {f.x1, y1, f.z0}, {f.x1, y0, f.z0}, {f.x0, y0, f.z0}}, kSouth, facade, window);
  TiledWall(shape, {{f.x1, y1, f.z1}, {f.x0, y1, f.z1}, {f.x0, y0, f.z1}, {f.x1, y0, f.z1}}, kNorth, facade, window);
  // East and west walls use the next window tile, window + 1, so the sides differ from the front
  // and back.
  TiledWall(shape, {{f.x0, y1, f.z1}, {f.x0, y1, f.z0}, {f.x0, y0, f.z0}, {f.x0, y0, f.z1}}, kWest, facade, window + 1);
  TiledWall(shape, {{f.x1, y1, f.z0}, {f.x1, y1, f.z1}, {f.x1, y0, f.z1}, {f.x1, y0, f.z0}}, kEast, facade, window + 1);
  if (roofColour >= 0) {
    shape.Flat({{f.x0, y1, f.z0}, {f.x1, y1, f.z0}, {f.x1, y1, f.z1}, {f.x0, y1, f.z1}}, kUp, static_cast<uint32_t>(roofColour));
  }
}

Footprint Shrunk(const Footprint& f, double by) { return {f.x0 + by, f.z0 + by, f.x1 - by, f.z1 - by}; }

void House(BodyShape& shape, uint32_t id) {
  // Shrinking by 6 leaves room for the 2-unit eaves inside the tile: size 1 gives walls at -22..22
  // and eaves at -24..24.
  const Footprint f = Shrunk(Inside(id), 6);
  const double walls = Pick(id, 12, 18);
  // Uses id + 1 so the roof pitch comes from a different hash than the wall height. Ridge is 6 to
  // 12 units above the walls.
  const double ridge = walls + Pick(id + 1, 6, 12);
  const Facade facade{kResidentialFacades, static_cast<uint32_t>(Pick(id, 0, 7)), face_type::kTiledAffine};
  // Passes roofColour -1 and skipSouth, so no flat roof is drawn and only three tiled walls are
  // made.
  TiledBlock(shape, f, 0, walls, facade, 0, -1, true);
  // The front, drawn column by column from the house-front texture.
  shape.Textured({{f.x0, walls, f.z0}, {f.x1, walls, f.z0}, {f.x1, 0, f.z0}, {f.x0, 0, f.z0}}, kSouth,
                 HouseFrontColour(), face_type::kFront, {kHouseFrontBitmap, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}});
  // A ridge running east-west: two roof slopes and two gables.
  const double midZ = (f.z0 + f.z1) / 2;
  const double eave = 2.0;
  // The slopes reach 2 units past the walls on three sides, and each rises to the ridge line at
  // midZ, north and south of the centre.
  shape.Flat({{f.x0 - eave, walls, f.z0 - eave}, {f.x1 + eave, walls, f.z0 - eave}, {f.x1 + eave, ridge, midZ}, {f.x0 - eave, ridge, midZ}},
             {0, 1, -1}, kRoofTiles);
  shape.Flat({{f.x1 + eave, walls, f.z1 + eave}, {f.x0 - eave, walls, f.z1 + eave}, {f.x0 - eave, ridge, midZ}, {f.x1 + eave, ridge, midZ}},
             {0, 1, 1}, kRoofTiles);
  // Gable triangles sample a triangle of the house-front texture whose peak lies at (0.5, 0.2).
  const Texturing gable{kHouseFrontBitmap, {{0, 0}, {1, 0}, {0.5, 0.2}}};
  shape.Textured({{f.x0, walls, f.z1}, {f.x0, walls, f.z0}, {f.x0, ridge, midZ}}, kWest, HouseFrontColour(),
                 face_type::kGable, gable);
  shape.Textured({{f.x1, walls, f.z0}, {f.x1, walls, f.z1}, {f.x1, ridge, midZ}}, kEast, HouseFrontColour(),
                 face_type::kGable, gable);
}

void Shop(BodyShape& shape, uint32_t id) {
  const Footprint f = Inside(id);
  const double height = Pick(id, 20, 30);
  TiledBlock(shape, f, 0, height, {kCommercialFacades, static_cast<uint32_t>(Pick(id, 0, 7)), face_type::kTiledAffine},
             static_cast<uint32_t>(Pick(id, 0, 6)), kRoofGrey);
  // The sign across the front above the door, one of the four painted signs.
  const int32_t sign = Pick(id, 0, 3);
  // Sign k takes the texture's k-th quarter in v. The 0.01 inset keeps the face off the next
  // band's edge: sign 2 spans v 0.5 to 0.74.
  const double k = sign;
  // Half a unit in front of the south wall, so the sign does not share the wall's plane.
  const double z = f.z0 - 0.5;
  shape.Textured({{f.x0 + 3, height - 2, z}, {f.x1 - 3, height - 2, z}, {f.x1 - 3, height - 8, z}, {f.x0 + 3, height - 8, z}},
                 kSouth, SignColour(static_cast<uint32_t>(sign)), face_type::kTextured, {kSignBitmap, {{0, k / 4}, {1, k / 4}, {1, (k + 1) / 4 - 0.01}, {0, (k + 1) / 4 - 0.01}}});
}

void Apartment(BodyShape& shape, uint32_t id) {
  const Footprint f = Inside(id);
  const double height = Pick(id, 50, 94);
  TiledBlock(shape, f, 0, height, {kResidentialFacades, static_cast<uint32_t>(Pick(id, 0, 7)), face_type::kTiledPerspective32},
             static_cast<uint32_t>(Pick(id, 0, 6)), kRoofGrey);
  // A 16x16, 6-high box centred on the roof.
  shape.Box({-8, height, -8}, {8, height + 6, 8}, kRoofGrey - 2, kRoofGrey);
}

void Office(BodyShape& shape, uint32_t id) {
  const Footprint f = Inside(id);
  // Offices take their height from BuildingHeight, 80 to 160.
  const double height = BuildingHeight(id);
  TiledBlock(shape, f, 0, height, {kCommercialFacades, static_cast<uint32_t>(Pick(id, 0, 7)), face_type::kTiledPerspective32},
             static_cast<uint32_t>(Pick(id, 0, 6)), kRoofGrey);
}

void Tower(BodyShape& shape, uint32_t id) {
  const Footprint f = Inside(id);
  const double height = BuildingHeight(id);
  // The lower block takes 70% of the height. The upper block continues from there to the full
  // height.
  const double base = height * 0.7;
  const Facade facade{kCommercialFacades, static_cast<uint32_t>(Pick(id, 0, 7)), face_type::kTiledPerspective16};
  TiledBlock(shape, f, 0, base, facade, static_cast<uint32_t>(Pick(id, 0, 6)), kRoofGrey);
  // Shrinks each side by 20% of the width, so the top is 60% as wide: 56 wide becomes -16.8..16.8.
  const Footprint top = Shrunk(f, (f.x1 - f.x0) * 0.2);
  TiledBlock(shape, top, base, height, facade, static_cast<uint32_t>(Pick(id, 0, 6)), kRoofGrey);
  // One blinking light at each corner of the top block's roof.
  for (const auto& [x, z] : {std::pair{top.x0, top.z0}, {top.x1, top.z0}, {top.x0, top.z1}, {top.x1, top.z1}}) {
    shape.PointFace({x, height, z}, kTowerLight, face_type::kBlinkingLight);
  }
}

void Fence(BodyShape& shape, const Footprint& f) {
  const double h = 6;
  const auto side = [&](Point a, Point b, const Point& outward) {
    // Texture u runs length / 16, so the fence texture repeats every 16 units: a 56-long side
    // gives u up to 3.5.
    const double length = std::hypot(b.x - a.x, b.z - a.z);
    shape.Textured({{a.x, h, a.z}, {b.x, h, b.z}, {b.x, 0, b.z}, {a.x, 0, a.z}}, outward, 48 + 8, face_type::kFence,
                   {kFenceBitmap, {{0, 0}, {length / 16, 0}, {length / 16, 1}, {0, 1}}});
  };
  // Only the south and north sides get a fence. Each side's points run so that its outward
  // direction is correct.
  side({f.x0, 0, f.z0}, {f.x1, 0, f.z0}, kSouth);
  side({f.x1, 0, f.z1}, {f.x0, 0, f.z1}, kNorth);
}

void Industry(BodyShape& shape, uint32_t id) {
  const Footprint all = Inside(id);
  // The hall sits 8 units inside the fenced footprint.
  const Footprint hall = Shrunk(all, 8);
  const double height = Pick(id, 25, 40);
  TiledBlock(shape, hall, 0, height, {kIndustrialFacades, static_cast<uint32_t>(Pick(id, 0, 7)), face_type::kTiledAffine},
             static_cast<uint32_t>(Pick(id, 0, 7)), kRoofGrey - 2);
  const int chimneys = LookUpTile(id).kind == TileKind::kFactory ? 2 : 1;
  for (int c = 0; c < chimneys; ++c) {
    // Chimneys step west from the hall's north-east part, 16 apart. Each is 6x6 and rises 12 to 20
    // above the roof, using Pick(id + c) so the two heights differ.
    const double x = hall.x1 - 10 - 16 * c;
    shape.Box({x - 3, height, hall.z1 - 14}, {x + 3, height + Pick(id + c, 12, 20), hall.z1 - 8}, kBrick, 32 + 2);
  }
  Fence(shape, all);
}

void Hospital(BodyShape& shape, uint32_t id) {
  const Footprint f = Inside(id);
  const double height = 45;
  TiledBlock(shape, f, 0, height, {kPublicFacades, kWhiteLook, face_type::kTiledPerspective32}, 0, 16 + 14);
  // The cross sits 0.3 above the roof, and its 48-long arms fit inside the 56-wide footprint of a
  // size-1 tile.
  const double y = height + 0.3, arm = 24, w = 7;
  shape.Flat({{-arm, y, -w}, {arm, y, -w}, {arm, y, w}, {-arm, y, w}}, kUp, kCrossRed);
  // The second bar lies 0.1 above the first so the centre, where they overlap, is not two faces in
  // one plane.
  shape.Flat({{-w, y + 0.1, -arm}, {w, y + 0.1, -arm}, {w, y + 0.1, arm}, {-w, y + 0.1, arm}}, kUp, kCrossRed);
}

void PoliceStation(BodyShape& shape, uint32_t id) {
  const Footprint f = Inside(id);
  const double height = 35;
  TiledBlock(shape, f, 0, height, {kPublicFacades, kPoliceLook, face_type::kTiledPerspective32}, 2, 80 + 5);
  // A 40x40 box 8 high on the roof. The two lines that follow form a mast 40 above its top, with a
  // 12-wide crossbar at height + 40.
  shape.Box({-20, height, -20}, {20, height + 8, 20}, 80 + 7, 80 + 4);
  shape.Line({20, height + 8, 20}, {20, height + 48, 20}, 16 + 14);
  shape.Line({14, height + 40, 20}, {26, height + 40, 20}, 16 + 14);
}

void FireStation(BodyShape& shape, uint32_t id) {
  const Footprint f = Inside(id);
  const double height = 30;
  TiledBlock(shape, f, 0, height, {kPublicFacades, kFireLook, face_type::kTiledPerspective32}, 7, 96 + 7);
  const double z = f.z0 - 0.5;
  for (int bay = 0; bay < 3; ++bay) {
    // Bays start at x = -60, -18 and 24, each 30 wide and 16 high. With the board they span
    // -60..60, which is the wall's full width when Inside gives half 60 (size 2).
    const double x = -60 + 42 * bay;
    shape.Flat({{x, 16, z}, {x + 30, 16, z}, {x + 30, 0, z}, {x, 0, z}}, kSouth, kDoorDark);
  }
  shape.Textured({{-60, 26, z}, {60, 26, z}, {60, 19, z}, {-60, 19, z}}, kSouth, 96 + 4, face_type::kEdgeCorrected,
                 {kFireBoardBitmap, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}});
  // The hose tower sits 4 units in from the north-east corner.
  shape.Box({f.x1 - 16, height, f.z1 - 16}, {f.x1 - 4, height + 25, f.z1 - 4}, 96 + 6, kRoofGrey);  // hose tower
}

void Hangar(BodyShape& shape, uint32_t id) {
  const Footprint f = Inside(id);
  const double walls = 14, crown = 26;
  const Facade facade{kPublicFacades, kHangarLook, face_type::kTiledAffine};
  // Three tiled walls only. The south side is built as a flat grey front with a dark door face 0.5
  // in front of it and 4 in from each side.
  TiledWall(shape, {{f.x1, walls, f.z1}, {f.x0, walls, f.z1}, {f.x0, 0, f.z1}, {f.x1, 0, f.z1}}, kNorth, facade, 7);
  TiledWall(shape, {{f.x0, walls, f.z1}, {f.x0, walls, f.z0}, {f.x0, 0, f.z0}, {f.x0, 0, f.z1}}, kWest, facade, 6);
  TiledWall(shape, {{f.x1, walls, f.z0}, {f.x1, walls, f.z1}, {f.x1, 0, f.z1}, {f.x1, 0, f.z0}}, kEast, facade, 6);
  // The front: a wide door between narrow piers.
  const uint32_t grey = FacadeWallColour(kPublicFacades, kHangarLook);
  shape.Flat({{f.x0, walls, f.z0}, {f.x1, walls, f.z0}, {f.x1, 0, f.z0}, {f.x0, 0, f.z0}}, kSouth, grey);
  shape.Flat({{f.x0 + 4, walls - 2, f.z0 - 0.5}, {f.x1 - 4, walls - 2, f.z0 - 0.5}, {f.x1 - 4, 0, f.z0 - 0.5}, {f.x0 + 4, 0, f.z0 - 0.5}},
             kSouth, kDoorDark);
  // A barrel roof running north-south, in six strips, closed by flat arches front and back.
  constexpr int kStrips = 6;
  std::vector<Point> arch;
  for (int i = 0; i <= kStrips; ++i) {
    // Angle a runs from 0 to pi. Point 0 is (x1, walls), point 3 is the middle at crown height,
    // and point 6 is (x0, walls), tracing a half ellipse across the width.
    const double a = 3.14159265358979 * i / kStrips;
    arch.push_back({f.x1 - (f.x1 - f.x0) * (1 - std::cos(a)) / 2, walls + (crown - walls) * std::sin(a), 0});
  }
  for (int i = 0; i < kStrips; ++i) {
    const Point& a = arch[i];
    const Point& b = arch[i + 1];
    // Outward normal points from the arch's axis through the strip's middle. Its y part is scaled
    // by 4, so the strips near the eaves tilt upward rather than sideways.
    const Point outward{(a.x + b.x) / 2, ((a.y + b.y) / 2 - walls) * 4, 0};
    shape.Flat({{a.x, a.y, f.z0}, {a.x, a.y, f.z1}, {b.x, b.y, f.z1}, {b.x, b.y, f.z0}}, outward, 48 + 10);
  }
  for (double z : {f.z0, f.z1}) {
    std::vector<Point> end;
    for (const Point& p : arch) end.push_back({p.x, p.y, z});
    // Each end is one 7-point flat face at z0 or z1. The footprint is centred, so z < 0 marks the
    // south end.
    shape.Flat(end, z < 0 ? kSouth : kNorth, grey);
  }
}

void PlainBox(BodyShape& shape, uint32_t variant, uint32_t size) {
  const double half = 32.0 * size - 4.0;
  // Height is 18 plus (variant * 7) mod 30, so 18 to 47: variant 5 gives 35 % 30 = 5, height 23.
  const double height = 18 + static_cast<double>(variant * 7 % 30);
  TiledBlock(shape, {-half, -half, half, half}, 0, height,
             {kPublicFacades, 4 + variant % 4, face_type::kTiledAffine}, variant, kRoofGrey);
}

}  // namespace

int32_t BuildingHeight(uint32_t tileId) {
  switch (LookUpTile(tileId).kind) {
    case TileKind::kOffice: return Pick(tileId, 80, 160);
    case TileKind::kTower: return Pick(tileId, 160, 300);
    // Every kind other than office and tower gets a fixed 30, which is also what FarBuildingBody
    // uses for them.
    default: return 30;
  }
}

BodyDescription BuildingBody(uint32_t bodyId, uint32_t tileId) {
  BodyShape shape(bodyId);
  switch (LookUpTile(tileId).kind) {
    case TileKind::kHouse: House(shape, tileId); break;
    case TileKind::kShop: Shop(shape, tileId); break;
    case TileKind::kApartment: Apartment(shape, tileId); break;
    case TileKind::kOffice: Office(shape, tileId); break;
    case TileKind::kTower: Tower(shape, tileId); break;
    case TileKind::kWorkshop:
    // Workshops and factories share one builder, which adds a second chimney for factories.
    case TileKind::kFactory: Industry(shape, tileId); break;
    case TileKind::kHospital: Hospital(shape, tileId); break;
    case TileKind::kPoliceStation: PoliceStation(shape, tileId); break;
    case TileKind::kFireStation: FireStation(shape, tileId); break;
    case TileKind::kHangar: Hangar(shape, tileId); break;
    // Unlisted kinds get a plain box, using the tile id itself as the variant.
    default: PlainBox(shape, tileId, LookUpTile(tileId).size); break;
  }
  return shape.Finish();
}

BodyDescription FarBuildingBody(uint32_t bodyId, uint32_t tileId) {
  BodyShape shape(bodyId);
  const Footprint f = Inside(tileId);
  const double height = BuildingHeight(tileId);
  // Matches the commercial facade look that Office and Tower pick for the same tile, so the far
  // box's walls take the near body's wall colour.
  const uint32_t colour = FacadeWallColour(kCommercialFacades, static_cast<uint32_t>(Pick(tileId, 0, 7)));
  shape.Box({f.x0, 0, f.z0}, {f.x1, height, f.z1}, colour, static_cast<int32_t>(kRoofGrey));
  return shape.Finish();
}

BodyDescription PlainBuildingBody(uint32_t bodyId, uint32_t variant) {
  BodyShape shape(bodyId);
  PlainBox(shape, variant, 1);
  return shape.Finish();
}
