/*
 * Generates a test city of building, furniture and dynamic bodies and writes them with their
 * bitmaps to engine files in a folder. It then loads those files back, links the bodies to one
 * shared vertex pool, and records per cell what stands there and the box that holds it. TestCity's
 * constructor does all of this in Build, in order: write, set the day light, load, size the pool,
 * lay out the cells, measure them. CityDriver fixes a camera over that city and precomputes a
 * grid-space box for every cell ahead of it. Each frame, PrepareFrame culls those boxes against
 * the view frustum, a run of eight at a time, lists the cells that pass and places the dynamic
 * objects before drawing.
 */
#include "support/TestCity.h"
#include "support/CityColumnsAndSprites.h"
#include "support/CityFurniture.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "enginefiles/BitmapFileWriter.h"
#include "enginefiles/BodyWriter.h"
#include "enginefiles/ResourceFileWriter.h"
#include "enginefiles/ShadeTable.h"
#include "imagefiles/GamePalette.h"
#include "pel3d/files/Bitmap.h"
#include "pel3d/files/BitmapTable.h"
#include "pel3d/bodies/BodyAccessors.h"
#include "pel3d/bodies/Lighting.h"
#include "pel3d/bodies/TexCoordScaling.h"
#include "pel3d/bodies/VertexPool.h"
#include "pel3d/draw/DrawSettings.h"
#include "pel3d/draw/SceneDraw.h"
#include "pel3d/draw/TerrainGrid.h"
#include "pel3d/draw/ViewDistance.h"
#include "pel3d/draw/FrameDraw.h"
#include "pel3d/files/ResourceGroup.h"
#include "pel3d/files/ResourceGroupLoader.h"
#include "pel3d/math/Projection.h"
#include "pel3d/math/View.h"
#include "pel3d/raster/LineFills.h"
#include "support/TestCityGround.h"

namespace {

// How far beyond the box of a cell's ground and bodies a cell is still listed: a sprite
// reaches past its vertices by up to its half-size.
constexpr Fixedpoint kViewMargin = 16 * kFixedOne;
constexpr uint32_t kWallColour = 136;
constexpr uint32_t kRoofColour = 72;
constexpr uint8_t kStreetColour = 20;
constexpr uint8_t kBlockColour = 100;
// The dynamic bodies take group indices kKindCount to kKindCount + 15, and Build flags exactly
// that range.
constexpr int32_t kDynamicCount = 16;
constexpr int32_t kTiledCount = 4;
// Bitmaps of the city's group: the roof pattern, the day shade table, the wall textures,
// then the night shade table at the index the world's bitmap group gives it.
constexpr uint32_t kFirstWallTexture = 2;
// Wall textures fill the indices from 2 up to one below the night shade table, matching the order
// AddCityBitmaps adds them in.
constexpr uint32_t kWallTextureCount = kNightShadeBitmap - kFirstWallTexture;
// Building picks from only the first six wall textures: 2 + (id + first corner) % 6, while
// WallPixels makes all kWallTextureCount of them.
constexpr uint32_t kWallsUsed = 6;
constexpr uint32_t kTextureSide = 64;

// The kinds of building; the last two are the towers' far substitutes.
enum Kind { kLowBlock, kHighBlock, kTower, kHighTower, kKiosk, kTowerFar, kHighTowerFar, kKindCount };

// The furniture's bodies follow the dynamic ones.
constexpr int32_t kLampBody = kKindCount + kDynamicCount + kTiledCount;
constexpr int32_t kParkBody = kLampBody + 1;

struct Shape {
  int32_t height;
  int32_t roof;  // height of a pyramid roof above the walls; 0 for a flat roof
  int32_t inset;  // distance of the walls from the cell's edges
};

// Indexed by Kind; the two far substitutes copy their towers' height and inset but have a flat
// roof.
constexpr std::array<Shape, kKindCount> kShapes{
    {{16, 0, 8}, {28, 0, 6}, {40, 14, 14}, {64, 20, 16}, {8, 0, 24}, {40, 0, 14}, {64, 0, 16}}};

Fixedpoint Units(int32_t value) { return value * kFixedOne; }

// A box from (x0, 0, z0) to (x1, height, z1): four walls and a flat roof, or a pyramid.
BodyDescription Building(uint32_t id, int32_t x0, int32_t z0, int32_t x1, int32_t z1, const Shape& shape) {
  BodyDescription body;
  body.id = id;
  // Every building gets a radius of 64 units whatever its size.
  body.radius = Units(64);
  for (int i = 0; i < 8; ++i) {
    // Bit 0 of the vertex index picks x1, bit 1 the top, bit 2 z1; vertex 7 is (x1, height, z1)
    // and vertex 0 is (x0, 0, z0).
    body.vertices.push_back({Units(i & 1 ? x1 : x0), Units(i & 2 ? shape.height : 0), Units(i & 4 ? z1 : z0)});
  }
  // Each wall keeps one coordinate bit fixed: {1,3,2,0} lies at z0, {6,7,5,4} at z1, {2,6,4,0} at
  // x0 and {5,7,3,1} at x1.
  const std::array<std::array<int32_t, 4>, 4> walls{{{1, 3, 2, 0}, {6, 7, 5, 4}, {2, 6, 4, 0}, {5, 7, 3, 1}}};
  for (const auto& wall : walls) {
    FaceDescription face;
    face.corners.assign(wall.begin(), wall.end());
    face.colour = kWallColour;
    face.type = 0;
    // For example, body id 3 on wall {1,3,2,0} gives 2 + (3 + 1) % 6 = texture 6.
    face.texture = kFirstWallTexture + (id + face.corners[0]) % kWallsUsed;
    // u along the wall, v from the top down: the whole texture on every wall.
    const bool alongX = (wall[0] & 4) == (wall[1] & 4) && (wall[1] & 4) == (wall[2] & 4);
    // On wall {1,3,2,0} all corners have bit 2 clear, so alongX holds and u comes from bit 0:
    // corner 1 gets (1, 1) at the bottom and corner 3 gets (1, 0) at the top.
    for (int32_t corner : wall) {
      const bool far = alongX ? (corner & 1) != 0 : (corner & 4) != 0;
      face.texCoords.push_back({far ? kFixedOne : 0, corner & 2 ? 0 : kFixedOne});
    }
    body.faces.push_back(face);
  }
  FaceDescription roof;
  roof.colour = kRoofColour;
  roof.type = 15;
  if (shape.roof == 0) {
    // The four top vertices, all with bit 1 set.
    roof.corners = {3, 7, 6, 2};
    body.faces.push_back(roof);
    return body;
  }
  // The apex becomes vertex 8, above the middle of the top; the integer halving truncates an odd
  // sum.
  body.vertices.push_back({Units((x0 + x1) / 2), Units(shape.height + shape.roof), Units((z0 + z1) / 2)});
  // Four triangles, one from each top edge up to the apex.
  for (const auto& edge : std::array<std::array<int32_t, 2>, 4>{{{3, 7}, {7, 6}, {6, 2}, {2, 3}}}) {
    roof.corners = {edge[0], edge[1], 8};
    body.faces.push_back(roof);
  }
  return body;
}

std::vector<uint8_t> PatternPixels() {
  std::vector<uint8_t> pixels(64 * 64);
  // An 8 by 8 pixel checkerboard of two colours: row i / 64 and column i % 64 pick the square.
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(((i / 64) / 8 + (i % 64) / 8) % 2 ? 136 : 72);
  return pixels;
}

// A wall of brick courses in one colour ramp with four rows of four windows.
std::vector<uint8_t> WallPixels(uint32_t variant) {
  constexpr std::array<uint8_t, 6> kRamps{48, 112, 192, 96, 128, 64};
  // Variants beyond six repeat a ramp, but the noise term and the window shade still vary with the
  // variant.
  const uint8_t ramp = kRamps[variant % kRamps.size()];
  std::vector<uint8_t> pixels(kTextureSide * kTextureSide);
  for (uint32_t y = 0; y < kTextureSide; ++y) {
    for (uint32_t x = 0; x < kTextureSide; ++x) {
      // x % 16 in 4..11 gives four windows across 64 pixels, and y % 16 in 3..11 gives four rows.
      const bool window = x % 16 >= 4 && x % 16 < 12 && y % 16 >= 3 && y % 16 < 12;
      // Every fourth pixel row is a bed joint; vertical joints fall where x % 8 is 0 on even
      // courses and 4 on odd ones, so the bricks stagger.
      const bool mortar = y % 4 == 3 || (x + (y / 4) % 2 * 4) % 8 == 0;
      uint8_t colour = static_cast<uint8_t>(ramp + 8 + (x * 3 + y * 5 + variant) % 3);
      if (mortar) colour = static_cast<uint8_t>(ramp + 12);
      // Windows overwrite mortar, and their top three rows (y % 16 of 3 to 5) are four steps
      // lighter.
      if (window) colour = static_cast<uint8_t>(80 + 3 + (y % 16 < 6 ? 4 : 0) + variant % 2);
      pixels[y * kTextureSide + x] = colour;
    }
  }
  return pixels;
}

bool AddCityBitmaps(BitmapFileWriter& bitmaps) {
  // The order of additions sets the bitmap indices: pattern 0, day shade 1, walls, night shade,
  // then the tiled bitmaps; the first failure stops it.
  if (!bitmaps.AddBitmap(64, 64, PatternPixels())) return false;
  if (!bitmaps.AddBitmap(kShadeTableWidth, kShadeTableRows, MakeShadeTable(GamePalette(), kDayFogColour))) return false;
  for (uint32_t i = 0; i < kWallTextureCount; ++i) {
    if (!bitmaps.AddBitmap(kTextureSide, kTextureSide, WallPixels(i))) return false;
  }
  return bitmaps.AddBitmap(kShadeTableWidth, kShadeTableRows, MakeShadeTable(GamePalette(), kNightFogColour)) &&
         AddCityTiledBitmaps(bitmaps);
}

// Row 8 or column 12, for instance, is a street.
bool IsStreet(int32_t row, int32_t column) { return row % 4 == 0 || column % 4 == 0; }

// For example, row 3, column 1 gives (15 + 3) % 9 = 0, so that block is tiled.
bool IsTiledBlock(int32_t row, int32_t column) { return (row * 5 + column * 3) % 9 == 0; }

Kind KindOf(int32_t row, int32_t column) {
  const uint32_t hash = static_cast<uint32_t>(row * 7919 + column * 104729) * 2654435761u;
  // The top byte of the wrapped product, taken modulo 5, picks only among the first five kinds,
  // never a far substitute.
  return static_cast<Kind>((hash >> 24) % 5);
}

}  // namespace

TestCity::TestCity(const std::string& folder) { mReady = Build(folder); }

// Each resource is freed only if present, since Build may have stopped before making it.
TestCity::~TestCity() {
  if (mBodies) FreeResourceGroup(mBodies);
  if (mBitmaps) FreeResourceGroup(mBitmaps);
  if (mPool) DestroyVertexPool(mPool);
}

bool TestCity::Build(const std::string& folder) {
  std::vector<BodyDescription> bodies;
  // Body group indices follow this push order, which the tower indices below, kLampBody, kParkBody
  // and LayOutCells all rely on.
  for (int32_t kind = 0; kind < kKindCount; ++kind) {
    const Shape& s = kShapes[static_cast<std::size_t>(kind)];
    // Ids are kind + 1, and the walls are inset on all sides; a low block with inset 8 spans 8 to
    // 56 within its 64-unit cell.
    bodies.push_back(Building(static_cast<uint32_t>(kind + 1), s.inset, s.inset, kCellSize - s.inset,
                              kCellSize - s.inset, s));
    if (kind == kTower || kind == kHighTower) UseEdgeCorrectedWalls(bodies.back());
  }
  FurnishBuildings(bodies);
  for (int32_t i = 0; i < kDynamicCount; ++i) {
    // Dynamic buildings are centred on their own origin so that they turn about their own
    // vertical; heights cycle 20, 24, 28, 32.
    bodies.push_back(Building(static_cast<uint32_t>(100 + i), -20, -20, 20, 20, {20 + 4 * (i % 4), 0, 0}));
  }
  for (int32_t i = 0; i < kTiledCount; ++i) {
    BodyDescription& body = bodies.emplace_back(
        Building(static_cast<uint32_t>(210 + i), 10, 10, kCellSize - 10, kCellSize - 10, {36 + 10 * i, 0, 10}));
    MakeTiledBuilding(body, static_cast<uint32_t>(i), kFirstWallTexture + static_cast<uint32_t>(i));
  }
  bodies.push_back(LampBody(200));
  bodies.push_back(ParkBody(201));
  for (BodyDescription& body : StreetFurnitureBodies()) bodies.push_back(body);
  ResourceFileWriter resources;
  BitmapFileWriter bitmaps;
  const std::string bodyPath = folder + "/CITY.ZEF";
  const std::string bitmapPath = folder + "/CITY.BMP";
  const std::string parkPath = folder + "/PARK.BMP";
  // The body file is written before any bitmap is built; if a failing step left no message of its
  // own, the general one is used.
  if (!AddBodyGroup(resources, "CITY", bodies, mError) || !resources.Save(bodyPath) ||
      !AddCityBitmaps(bitmaps) || !AddFurnitureBitmaps(bitmaps) ||
      !AddColumnAndSpriteBitmaps(bitmaps, WallPixels) || !bitmaps.Save(bitmapPath) || !WriteParkTexture(parkPath)) {
    if (mError.empty()) mError = "the city's files cannot be written";
    return false;
  }
  mBitmaps = LoadResourceGroup(bitmapPath, kGroupBitmaps);
  // The loader shades the corners of vertex-shaded faces under the light of the moment,
  // and nothing shades them again: the day light, whatever an earlier drawing left, so
  // that the city looks the same however many were drawn before it.
  SetLight(kDayLight.ambient, kDayLight.first, kDayLight.second, kDayLight.vertical);
  mBodies = LoadResourceGroup(bodyPath, kGroupBodies, "CITY");
  // Texture coordinates are scaled only after both groups have loaded, since the scaling takes the
  // bitmap group.
  if (!mBitmaps || !mBodies || !SetUpCityTiles(mBitmaps, parkPath) || !ScaleBodyTexCoords(mBodies, mBitmaps)) {
    mError = "the city's files do not load";
    return false;
  }
  std::size_t transformed = 0, projected = 0;
  for (int32_t i = 0; i < mBodies->count; ++i) {
    transformed = std::max(transformed, GetTransformedBytes(mBodies->bodies[i]));
    projected = std::max(projected, GetProjectedBytes(mBodies->bodies[i]));
  }
  // One pool serves every body, sized by the largest body's transformed bytes and four times its
  // largest projected bytes.
  mPool = CreateVertexPool(transformed, 4 * projected);
  for (int32_t i = 0; i < mBodies->count; ++i) {
    Body* body = mBodies->bodies[i];
    AttachVertexPool(body, mPool);
    if (i >= kKindCount && i < kKindCount + kDynamicCount) body->flags |= kBodyOwnMatrix | kBodyVerticalLight;
  }
  // The towers' userData points to their far substitute, and the kiosk's holds the skip marker;
  // MeasureCells reads the same field.
  mBodies->bodies[kTower]->userData = mBodies->bodies[kTowerFar];
  mBodies->bodies[kHighTower]->userData = mBodies->bodies[kHighTowerFar];
  mBodies->bodies[kKiosk]->userData = kSkipInFarCells;
  LayOutCells();
  MeasureCells();
  return true;
}

void TestCity::LayOutCells() {
  // mStatics and mObjects are deques, so the pointers cells keep into them stay valid as more are
  // appended.
  mCells.assign(static_cast<std::size_t>(kSide * kSide), DrawCell{});
  int32_t dynamic = 0;
  for (int32_t row = 0; row < kSide; ++row) {
    for (int32_t column = 0; column < kSide; ++column) {
      DrawCell& cell = *Cell(row, column);
      cell.originX = static_cast<int16_t>(column * kCellSize);
      cell.originZ = static_cast<int16_t>(row * kCellSize);
      // Furniture is tried on every cell, street or not; a furnished block gets nothing more.
      const bool furnished = AddFurniture(cell, row, column);
      if (IsStreet(row, column)) {
        PlaceStreetFurniture(row, column, cell);
        continue;
      }
      if (furnished) continue;
      // Dynamic objects go to the first 16 eligible cells in row-major order where (row * 13 +
      // column * 5) % 23 == 0; row 1, column 2 gives 23, for example.
      if ((row * 13 + column * 5) % 23 == 0 && dynamic < kDynamicCount) {
        DrawObject& object = mObjects.emplace_back();
        object.body = mBodies->bodies[kKindCount + dynamic++];
        // The object stands at the cell's centre, 32 units in from its origin on x and z.
        object.position = {Units(column * kCellSize + 32), 0, Units(row * kCellSize + 32)};
        MatrixIdentity(object.orientation);
        // The rotation argument grows by 150 units with each object, counted after the increment.
        MatrixRotateY(Units(150 * dynamic), object.orientation);
        cell.firstObjects = &object;
        continue;
      }
      StaticEntry& entry = mStatics.emplace_back();
      // Tiled blocks cycle through the four tiled bodies by (row + column) % 4.
      const int32_t tiled = kKindCount + kDynamicCount + (row + column) % kTiledCount;
      entry.body = mBodies->bodies[IsTiledBlock(row, column) ? tiled : KindOf(row, column)];
      cell.staticObjects = &entry;
    }
  }
}

namespace {

void Include(CullBox& box, const Vec3& point) {
  for (int axis = 0; axis < 3; ++axis) {
    // This only widens the box, so the caller must first set it to a real point.
    box.low[axis] = std::min(box.low[axis], point[axis]);
    box.high[axis] = std::max(box.high[axis], point[axis]);
  }
}

// The body's vertices moved by the offset.
void IncludeBody(CullBox& box, const Body* body, const Vec3& offset) {
  if (!body) return;
  for (int32_t i = 0; i < body->vertexCount; ++i) {
    const Vec3& v = body->vertices[i];
    Include(box, {v.x + offset.x, v.y + offset.y, v.z + offset.z});
  }
}

// A dynamic object's body turned any way about the vertical at its position: its reach
// from the position is at most its farthest vertex's horizontal distance.
void IncludeTurnedBody(CullBox& box, const Body* body, const Vec3& position) {
  if (!body) return;
  double reach = 0;
  for (int32_t i = 0; i < body->vertexCount; ++i) {
    const Vec3& v = body->vertices[i];
    // The reach uses the raw fixed-point x and z, so it is in fixed units, like the position it
    // offsets.
    reach = std::max(reach, std::hypot(static_cast<double>(v.x), static_cast<double>(v.z)));
    Include(box, {position.x, position.y + v.y, position.z});
  }
  // Rounded up so that the square still holds the farthest vertex; a body reaching ±20 units on
  // both axes gives about 28.3 units either side.
  const auto r = static_cast<Fixedpoint>(std::ceil(reach));
  Include(box, {position.x - r, position.y, position.z - r});
  Include(box, {position.x + r, position.y, position.z + r});
}

}  // namespace

void TestCity::MeasureCells() {
  // Each box starts as the cell's ground square at originY and is widened by what stands on it,
  // all in city space.
  mBodiesBoxes.assign(mCells.size(), CullBox{});
  for (int32_t row = 0; row < kSide; ++row) {
    for (int32_t column = 0; column < kSide; ++column) {
      const DrawCell& cell = *Cell(row, column);
      const Vec3 origin{Units(cell.originX), Units(cell.originY), Units(cell.originZ)};
      CullBox& box = mBodiesBoxes[static_cast<std::size_t>(row * kSide + column)];
      box.low = box.high = origin;
      Include(box, {origin.x + Units(kCellSize), origin.y, origin.z + Units(kCellSize)});
      for (const StaticEntry* entry = cell.staticObjects; entry; entry = entry->next) {
        // Static bodies are stored relative to the cell, so the cell's origin moves them.
        IncludeBody(box, entry->body, origin);
        // Any userData other than the marker is read as a body; a null one is passed over by
        // IncludeBody.
        if (entry->body && entry->body->userData != kSkipInFarCells) {
          IncludeBody(box, static_cast<const Body*>(entry->body->userData), origin);
        }
      }
      for (const DrawObject* object = cell.firstObjects; object; object = object->nextFirst) {
        // Dynamic positions are already in city space, so no cell origin is added.
        IncludeTurnedBody(box, object->body, object->position);
      }
    }
  }
}

// There is no range check; FindCellsAhead calls this only for cells that exist.
const CullBox& TestCity::BodiesBox(int32_t row, int32_t column) const {
  return mBodiesBoxes[static_cast<std::size_t>(row * kSide + column)];
}

bool TestCity::AddFurniture(DrawCell& cell, int32_t row, int32_t column) {
  const Furniture furniture = FurnitureOf(row, column);
  if (furniture == Furniture::kNone) return false;
  StaticEntry& entry = mStatics.emplace_back();
  entry.body = mBodies->bodies[furniture == Furniture::kLamp ? kLampBody : kParkBody];
  cell.staticObjects = &entry;
  return true;
}

DrawCell* TestCity::Cell(int32_t row, int32_t column) {
  if (row < 0 || row >= kSide || column < 0 || column >= kSide) return nullptr;
  return &mCells[static_cast<std::size_t>(row * kSide + column)];
}

uint8_t TestCity::GroundColour(int32_t row, int32_t column) const {
  return IsStreet(row, column) ? kStreetColour : kBlockColour;
}

const TileRecord* TestCity::GroundTile(int32_t row, int32_t column) const {
  // Street tests come first: a cell on both a street row and a street column is a crossing; a
  // block under a non-tiled kiosk gets park ground.
  const auto variant = static_cast<uint32_t>(row * 3 + column);
  if (row % 4 == 0 && column % 4 == 0) return CityGroundTile(mBitmaps, GroundKind::kCrossing, variant);
  if (row % 4 == 0) return CityGroundTile(mBitmaps, GroundKind::kStreetAlongX, variant);
  if (column % 4 == 0) return CityGroundTile(mBitmaps, GroundKind::kStreetAlongZ, variant);
  const bool park = !IsTiledBlock(row, column) && KindOf(row, column) == kKiosk;
  return CityGroundTile(mBitmaps, park ? GroundKind::kPark : GroundKind::kPaving, variant);
}

void TestCity::PlaceDynamicObjects() {
  for (DrawObject& object : mObjects) {
    Placement placement;
    placement.position = object.position;
    placement.orientation = object.orientation;
    // This clears the fourth element of each matrix row, the translation, so only
    // placement.position moves the body.
    for (int row = 0; row < 3; ++row) placement.orientation[4 * row + 3] = 0;
    SetBodyMatrix(object.body, placement, kNoScale);
  }
}

void TestCity::LightBodies() {
  for (int32_t i = 0; i < mBodies->count; ++i) LightBodyFaces(mBodies->bodies[i]);
}

void TestCity::SetFarRows(int32_t cameraRow, int32_t farRows) {
  for (int32_t row = 0; row < kSide; ++row) {
    for (int32_t column = 0; column < kSide; ++column) {
      DrawCell& cell = *Cell(row, column);
      // Only rows at least farRows past the camera's row become far, and every other flag in the
      // cell is cleared; with camera row 10 and 16 rows, rows 26 on are far.
      cell.flags = static_cast<uint16_t>(row - cameraRow >= farRows ? kCellFar : 0);
    }
  }
}

const uint8_t* TestCity::ShadeTable(bool night) const {
  const Bitmap* bitmap = GetBitmapRecord(mBitmaps, night ? kNightShadeBitmap : kDayShadeBitmap);
  return bitmap ? bitmap->pixels : nullptr;
}

CityDriver::CityDriver(TestCity& city, int32_t viewDepth, bool night, bool objectTextures, bool terrainTextures)
    : mCity(city), mDepth(viewDepth) {
  // The remap lines' phase turns with every frame; each driver starts it again, so an
  // image does not depend on the frames drawn before it.
  ResetLinePhase();
  // The order matters: the light must be set before LightBodies, and FindCellsAhead must come last
  // because it reads the grid that GridInit made and the camera set here.
  ComputeViewFrustum();
  GridInit(viewDepth);
  // The view distance is 32 units per grid row beyond the first; a depth of 33 gives 1024 units.
  SetViewDistance(Units(32 * (viewDepth - 1)), {mCity.Bitmaps(), night, false});
  int32_t remapTables = 0;
  const uint8_t* remapBlock = RemapTablesOf(mCity.Bitmaps(), remapTables);
  SetRemapTables(remapBlock, remapTables);
  SetObjectTextures(objectTextures ? 1 : 0);
  SetTerrainTextures(terrainTextures ? 1 : 0);
  const LightLevels& light = night ? kNightLight : kDayLight;
  SetLight(light.ambient, light.first, light.second, light.vertical);
  mCity.LightBodies();
  mCity.SetFarRows(mCameraRow, 16);
  // The camera sits 90 units up over the centre of cell (10, 40): x = 40 * 64 + 32 = 2592 and z =
  // 672.
  mCamera = {Units(mCameraColumn * TestCity::kCellSize + 32), Units(90), Units(mCameraRow * TestCity::kCellSize + 32)};
  Matrix camera;
  MatrixIdentity(camera);
  // An identity matrix whose translation is minus the camera's position: the view is moved but not
  // turned.
  for (int axis = 0; axis < 3; ++axis) camera[4 * axis + 3] = -mCamera[axis];
  SetCamera(mCamera, camera);
  FindCellsAhead();
}

void CityDriver::FindCellsAhead() {
  const int32_t cells = gGrid.cells;
  const int32_t half = (cells - 1) / 2;
  const int32_t side = cells + 1;
  // The city's space is the grid's moved by the grid's origin (the grid is not turned).
  const Vec3 origin{mCamera.x, 0, mCamera.z};
  mAhead.clear();
  // Only the first half rows of the grid, those ahead of the camera, are kept; grid row 0 is the
  // farthest, so with 9 cells, rows 0 to 3 map to city rows 14 down to 11 and columns 36 to 44.
  for (int32_t row = 0; row < half; ++row) {
    for (int32_t column = 0; column < cells; ++column) {
      const int32_t cityRow = mCameraRow + half - row;
      const int32_t cityColumn = mCameraColumn - half + column;
      DrawCell* record = mCity.Cell(cityRow, cityColumn);
      // Cells beyond the city get a null record and colour 0 but still get a ground tile.
      CellAhead cell{row, column, record, static_cast<uint8_t>(record ? mCity.GroundColour(cityRow, cityColumn) : 0),
                     mCity.GroundTile(cityRow, cityColumn), {}};
      // The grid has cells + 1 corner positions per row, so corner[side] lies one row further on.
      const Vec3* corner = gGrid.positions + row * side + column;
      const auto [lowY, highY] = std::minmax({corner[0].y, corner[1].y, corner[side].y, corner[side + 1].y});
      CullBox& box = cell.box;
      // Low z comes from the next row's corner, so grid z falls as the grid row rises.
      box = {{corner[0].x, lowY, corner[side].z}, {corner[1].x, highY, corner[0].z}};
      if (record) {
        const CullBox& bodies = mCity.BodiesBox(cityRow, cityColumn);
        // The city-space box is moved into grid space by subtracting the grid's origin, which is
        // the camera's x and z at height 0.
        Include(box, {bodies.low.x - origin.x, bodies.low.y - origin.y, bodies.low.z - origin.z});
        Include(box, {bodies.high.x - origin.x, bodies.high.y - origin.y, bodies.high.z - origin.z});
      }
      box.low = {box.low.x - kViewMargin, box.low.y - kViewMargin, box.low.z - kViewMargin};
      box.high = {box.high.x + kViewMargin, box.high.y + kViewMargin, box.high.z + kViewMargin};
      mAhead.push_back(cell);
    }
  }
  constexpr int32_t kRunLength = 8;
  mRuns.clear();
  for (int32_t row = 0; row < half; ++row) {
    // Runs of eight cells, the last one shorter; 21 cells give runs of 8, 8 and 5.
    for (int32_t column = 0; column < cells; column += kRunLength) {
      // Because mAhead was filled row by row, row * cells + column is a cell's index in it.
      const auto first = static_cast<std::size_t>(row * cells + column);
      RunAhead run{first, static_cast<std::size_t>(std::min(kRunLength, cells - column)), mAhead[first].box};
      for (std::size_t i = first + 1; i < first + run.count; ++i) {
        Include(run.box, mAhead[i].box.low);
        Include(run.box, mAhead[i].box.high);
      }
      mRuns.push_back(run);
    }
  }
}

void CityDriver::ListCell(const CellAhead& ahead) {
  // Triangle slots are laid out with a stride of kGridMaxCells per row, not the current grid
  // width.
  const auto slot = static_cast<std::size_t>(ahead.gridRow * kGridMaxCells + ahead.gridColumn);
  GroundTriangle* pair = gGrid.cellTriangles[slot];
  pair[0].word = ahead.colour;
  pair[1].word = ahead.colour + 1u;
  pair[0].tile = pair[1].tile = ahead.tile;
  // A cell beyond the city is still listed, with a null record, so that its ground is drawn.
  gGrid.cellList[gGrid.cellCount++] = ahead.cell;
  gGrid.groundList[gGrid.groundCount++] = pair;
  gGrid.groundList[gGrid.groundCount++] = pair + 1;
  if (ahead.cell) ahead.cell->drawCountdown = 1;
}

void CityDriver::PrepareFrame() {
  gGrid.origin = mCamera;
  gGrid.origin.y = 0;
  gGrid.cellCount = 0;
  gGrid.groundCount = 0;
  // Called before culling because the frustum is built from gGrid.matrix.
  GridViewSetup();
  // A far clip of 0 is passed on as 0; otherwise it is widened by the sprite margin, in 64 bits.
  const FrustumCull frustum(gGrid.matrix, gView.farClip == 0 ? 0 : int64_t{gView.farClip} + kViewMargin);
  for (const RunAhead& run : mRuns) {
    // A run that misses the frustum skips its cells unseen; its cells are tested one by one only
    // when the run meets it.
    if (!mListHidden && !frustum.Meets(run.box)) continue;
    for (std::size_t i = run.first; i < run.first + run.count; ++i) {
      if (mListHidden || frustum.Meets(mAhead[i].box)) ListCell(mAhead[i]);
    }
  }
  mCity.PlaceDynamicObjects();
}

void CityDriver::DrawFrame() {
  PrepareFrame();
  // PrepareFrame has already called GridViewSetup; calling it again here follows the order the
  // header asks for after PrepareFrame.
  GridViewSetup();
  DrawView();
}
