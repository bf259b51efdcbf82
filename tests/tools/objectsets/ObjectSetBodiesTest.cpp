// The bodies of the three object sets, as the data set writes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "enginefiles/BodyCheck.h"
#include "game/city/CityTileBodies.h"
#include "game/city/TileCatalogue.h"
#include "objectsets/DeckBodies.h"
#include "objectsets/EffectBodies.h"
#include "objectsets/NightColours.h"
#include "objectsets/ObjectSetIds.h"
#include "objectsets/ObjectSets.h"
#include "pel3d/bodies/FacePlane.h"

namespace {

// Pairs an object set with the bodies built for it, so a test can check a body against the set it
// was placed in.
struct SetBodies {
  ObjectSet set;
  std::vector<BodyDescription> bodies;
};

// Built once on first call and shared by every test. The order is relied on: index 0 is the city
// set and index 2 the effects set.
const std::vector<SetBodies>& AllSets() {
  static const std::vector<SetBodies> sets{{ObjectSet::kCity, CityBodies()},
                                           {ObjectSet::kVehicles, VehicleBodies()},
                                           {ObjectSet::kEffects, EffectBodies()}};
  return sets;
}

// Linear search that returns the first body whose id matches, or nullptr when none does. The id is
// compared as an int because the tile lookups return int ids.
const BodyDescription* FindIn(const std::vector<BodyDescription>& bodies, int id) {
  for (const BodyDescription& body : bodies)
    if (static_cast<int>(body.id) == id) return &body;
  return nullptr;
}

// The plane normal comes from the first, second and last corners. The corners are indices into the
// body's vertex list.
Vec3 Normal(const BodyDescription& body, const FaceDescription& face) {
  const auto at = [&](size_t k) { return body.vertices[static_cast<size_t>(face.corners[k])]; };
  return ComputeFacePlaneNormal(at(0), at(1), at(face.corners.size() - 1));
}

// A face counts as a point face when it has flag bit 0x4 or fewer than three corners. Such a face
// has no plane, so the tests that take normals skip it.
bool IsPointFace(const FaceDescription& face) { return (face.flags & 0x4) || face.corners.size() < 3; }

// Vertex coordinates are fixed-point with 16 fraction bits, so a top vertex y of 1966080 gives
// 30.0. The running maximum starts at 0, so a body lying wholly below ground reports 0.
double TopOf(const BodyDescription& body) {
  int32_t top = 0;
  for (const Vec3& v : body.vertices) top = std::max(top, v.y);
  return top / 65536.0;
}

TEST(ObjectSetBodiesTest, EveryIdOfTheTableIsBuiltOnceInItsOwnSet) {
  std::map<uint32_t, int> seen;
  for (const SetBodies& set : AllSets()) {
    for (const BodyDescription& body : set.bodies) {
      // seen[] inserts 0 for an id it has never counted, so an id missing from every set shows up
      // below as 0, not as a skipped entry.
      ++seen[body.id];
      const BodyIdRange* range = FindBodyIdRange(body.id);
      ASSERT_NE(range, nullptr) << "body " << body.id << " is in no row of the table";
      EXPECT_EQ(range->set, set.set) << "body " << body.id;
    }
  }
  // Every id in each non-vehicle row must be built exactly once, which catches both gaps and
  // duplicates. Vehicle rows are left out of this count.
  for (const BodyIdRange& range : kBodyIdRanges) {
    if (range.set == ObjectSet::kVehicles) continue;
    for (uint32_t id = range.first; id <= range.last; ++id) EXPECT_EQ(seen[id], 1) << "body " << id;
  }
}

TEST(ObjectSetBodiesTest, TheCitySetHoldsEveryBodyTheCityStartAsksFor) {
  const std::vector<BodyDescription>& city = AllSets()[0].bodies;
  // Walks two banks of 256 tiles. After 255 the loop jumps to 0x8000, and after 0x80FF it reaches
  // 0x8100, which trips the break.
  for (uint32_t tile = 0; tile < 0x10000; tile = tile == 255 ? 0x8000 : tile + 1) {
    if (tile > 0x80FF) break;
    const int ids[] = {TileBodyId(tile), FarBodyId(tile), RampBodyId(tile, kRampWest)};
    for (int id : ids) {
      if (id != kNoBody) {
        EXPECT_NE(FindIn(city, id), nullptr) << "tile " << tile << " body " << id;
      }
    }
  }
  for (int size = 2; size <= 4; ++size) EXPECT_NE(FindIn(city, LotBodyId(size)), nullptr);
  // The check runs both ways: IsCityBodyId must be true for exactly the ids 0 to 399 that the city
  // set builds, and false for every other.
  for (int id = 0; id < 400; ++id) EXPECT_EQ(IsCityBodyId(id), FindIn(city, id) != nullptr) << id;
}

TEST(ObjectSetBodiesTest, EveryBodyLoads) {
  for (const SetBodies& set : AllSets()) {
    for (const BodyDescription& body : set.bodies) {
      // The fault text is built only when a fault exists, so a passing body never dereferences an
      // empty result.
      const auto fault = CheckBody(body);
      EXPECT_FALSE(fault) << (fault ? DescribeBodyFault(body, *fault) : "");
    }
  }
}

// Lit faces need a ramp to be shaded in; the game's point routines and lines take their
// colour from the texture field; walls and floors are axis-aligned so fire and the height
// probes find them.
TEST(ObjectSetBodiesTest, FacesFollowTheDrawRules) {
  for (const SetBodies& set : AllSets()) {
    for (const BodyDescription& body : set.bodies) {
      for (size_t f = 0; f < body.faces.size(); ++f) {
        const FaceDescription& face = body.faces[f];
        const std::string where = "body " + std::to_string(body.id) + " face " + std::to_string(f);
        // These four face types must have flag bit 0x800 set and must carry the same value in both
        // the texture and colour fields.
        if (face.type == 15 || face.type == 20 || face.type == 25 || face.type == 26) {
          EXPECT_TRUE(face.flags & 0x800) << where;
          EXPECT_EQ(face.texture, face.colour) << where;
        }
        if (face.type == 25) {
          // The colours the blinking routine gives a phase: 246 and 249 to 252.
          EXPECT_TRUE(face.colour == 246 || (face.colour >= 249 && face.colour <= 252)) << where;
        } else if (!(face.flags & (0x4 | 0x8000 | 0x10000))) {
          // Any face without flag bits 0x4, 0x8000 or 0x10000 must use a colour index from 10 to
          // 245 inclusive.
          EXPECT_TRUE(face.colour >= 10 && face.colour <= 245) << where << " colour " << face.colour;
        }
        // Textured types 16 to 18 must face a main direction. A face counts as a wall when either
        // horizontal component exceeds 10000, and as a floor when y is below -100. A tilted floor,
        // such as a slope's top, passes as a floor. A wall must be exactly axis-aligned.
        if (face.type >= 16 && face.type <= 18 && !IsPointFace(face)) {
          const Vec3 n = Normal(body, face);
          const bool wall = std::abs(n.x) > 10000 || std::abs(n.z) > 10000;
          const bool floor = n.y < -100;
          EXPECT_TRUE(wall || floor) << where;
          if (!floor) {
            EXPECT_TRUE(n.y == 0 && (n.x == 0 || n.z == 0)) << where << " is not axis-aligned";
          }
        }
      }
    }
  }
}

// The highest level face of a roofed body is a floor seen from above: its normal points down.
TEST(ObjectSetBodiesTest, RoofsPadsDecksAndLotsAreFloors) {
  for (const BodyDescription& body : AllSets()[0].bodies) {
    const FaceDescription* highest = nullptr;
    int32_t highestY = INT32_MIN;
    for (const FaceDescription& face : body.faces) {
      // Only level faces are compared, meaning normals with zero x and z, so the first corner's y
      // stands for the whole face. Type 20 faces are left out.
      if (IsPointFace(face) || face.type == 20) continue;
      const Vec3 n = Normal(body, face);
      if (n.x != 0 || n.z != 0) continue;
      const int32_t y = body.vertices[static_cast<size_t>(face.corners[0])].y;
      // The strict comparison keeps the first face when two level faces share the top height.
      // Bodies with no level face are skipped below.
      if (y > highestY) highestY = y, highest = &face;
    }
    if (!highest) continue;
    EXPECT_LT(Normal(body, *highest).y, -100) << "body " << body.id;
  }
}

// The lowest and highest allowed top, in world units after TopOf's scaling, for every building
// tile of one kind.
struct HeightCase {
  TileKind kind;
  double low;
  double high;
};

TEST(ObjectSetBodiesTest, BuildingsStandWithinTheirKindsHeights) {
  const HeightCase cases[] = {{TileKind::kHouse, 15, 30},    {TileKind::kShop, 20, 30},
                              {TileKind::kApartment, 50, 100}, {TileKind::kOffice, 80, 160},
                              {TileKind::kTower, 160, 300},   {TileKind::kWorkshop, 25, 60},
                              {TileKind::kFactory, 25, 60}};
  const std::vector<BodyDescription>& city = AllSets()[0].bodies;
  for (const HeightCase& c : cases) {
    int found = 0;
    // Only tiles 112 to 255 are scanned. Each kind must match at least one tile, so a catalogue
    // change that empties a kind fails rather than passing vacuously.
    for (uint32_t tile = 112; tile < 256; ++tile) {
      if (LookUpTile(tile).kind != c.kind) continue;
      const BodyDescription* body = FindIn(city, TileBodyId(tile));
      ASSERT_NE(body, nullptr) << tile;
      EXPECT_GE(TopOf(*body), c.low) << "tile " << tile;
      EXPECT_LE(TopOf(*body), c.high) << "tile " << tile;
      ++found;
    }
    EXPECT_GT(found, 0) << TileKindName(c.kind);
  }
}

TEST(ObjectSetBodiesTest, TheApronLeavesTheStartOpen) {
  const std::vector<BodyDescription>& city = AllSets()[0].bodies;
  // Tile 246's body must rise at most 1.0 above the ground.
  const BodyDescription* apron = FindIn(city, TileBodyId(246));
  ASSERT_NE(apron, nullptr);
  EXPECT_LE(TopOf(*apron), 1.0);
}

// The lighting levels leave a level face's grey at half its day brightness at night, so the
// start site's ground, most of what the player sees on foot there, is a texture that takes
// its night form.
TEST(ObjectSetBodiesTest, TheApronGroundDarkensAtNight) {
  const BodyDescription* apron = FindIn(AllSets()[0].bodies, TileBodyId(246));
  ASSERT_NE(apron, nullptr);
  const Canvas night = PaintNightColours();
  const FaceDescription* widest = nullptr;
  int32_t widestSpan = 0;
  // Picks the level face with the widest span in x. The strict comparison keeps the first face on
  // ties.
  for (const FaceDescription& face : apron->faces) {
    const Vec3 n = Normal(*apron, face);
    if (IsPointFace(face) || n.x != 0 || n.z != 0) continue;
    const auto x = [&](int32_t corner) { return apron->vertices[static_cast<size_t>(corner)].x; };
    int32_t west = x(face.corners[0]), east = west;
    for (int32_t corner : face.corners) west = std::min(west, x(corner)), east = std::max(east, x(corner));
    if (east - west > widestSpan) widestSpan = east - west, widest = &face;
  }
  ASSERT_NE(widest, nullptr);
  EXPECT_NE(widest->type, 15) << "a plain colour: the lighting leaves it half bright at night";
  // A texture above 0xFF carries its bitmap in the high 16 bits, so 0x00050003 names bitmap 5. A
  // smaller value is the bitmap index itself.
  const uint32_t bitmap = widest->texture > 0xFF ? widest->texture >> 16 : widest->texture;
  ASSERT_LT(bitmap, static_cast<uint32_t>(night.width));
  // The night canvas has one column per bitmap. Row 1 of that column must hold 1 for the texture
  // to take its night form.
  EXPECT_EQ(night.At(static_cast<int32_t>(bitmap), 1), 1) << "bitmap " << bitmap << " keeps its day colours";
}

// A tile whose body covers the ground has no ground drawn under it: its body reaches every
// edge of the tile's square, so no sky shows around a pad or an apron.
TEST(ObjectSetBodiesTest, BodiesThatCoverTheGroundReachTheirTilesEdges) {
  const std::vector<BodyDescription>& city = AllSets()[0].bodies;
  int found = 0;
  for (uint32_t tile = 0; tile < 256; ++tile) {
    // Tiles with a paved lot are excluded, as are tiles that do not cover the ground. Tiles with
    // no body are skipped without counting.
    if (!CoversGround(tile) || HasPavedLot(tile)) continue;
    const BodyDescription* body = FindIn(city, TileBodyId(tile));
    if (!body) continue;
    // The bounds start at 0, so a body lying wholly east of its centre still reports 0 as its west
    // edge and fails the comparison.
    int32_t west = 0, east = 0, north = 0, south = 0;
    for (const Vec3& v : body->vertices) {
      west = std::min(west, v.x), east = std::max(east, v.x);
      south = std::min(south, v.z), north = std::max(north, v.z);
    }
    // Half a tile is 32 units per unit of tile size, in 16.16 fixed point. A size-2 tile gives 64
    // units, stored as 4194304. Each extent must equal plus or minus this exactly.
    const int32_t half = 32 * 65536 * LookUpTile(tile).size;
    EXPECT_EQ(std::vector<int32_t>({west, east, south, north}), std::vector<int32_t>({-half, half, -half, half}))
        << "tile " << tile;
    ++found;
  }
  EXPECT_GT(found, 0);
}

// One deck tile and the height its deck stands at, in world units. Pieces with parapets are
// expected to stand 2.5 higher.
struct DeckCase {
  uint32_t tile;
  double top;
  bool parapets;  // straight pieces only
};

TEST(ObjectSetBodiesTest, DecksStandAtTheHeightsTheVehiclesDriveAt) {
  const std::vector<BodyDescription>& city = AllSets()[0].bodies;
  const DeckCase cases[] = {{81, 4, true},    {0x8051, 4, true},  {93, 4, true},  {90, 31, true},
                            {101, 31, false}, {105, 31, false},   {106, 62, true}, {0x806B, 62, true},
                            {97, 62, true},   {46, 31, true}};
  // For example, tile 90 has a deck at 31 and has parapets, so its top must be 33.5 to within
  // 0.01.
  for (const DeckCase& c : cases) {
    const BodyDescription* body = FindIn(city, TileBodyId(c.tile));
    ASSERT_NE(body, nullptr) << c.tile;
    // Parapets stand 2.5 above the deck.
    EXPECT_NEAR(TopOf(*body), c.top + (c.parapets ? 2.5 : 0), 0.01) << "tile " << c.tile;
  }
}

// A slope is high on the side the vehicles climb toward: the highway's 97 to the west,
// 98 to the north, 99 to the east, 100 to the south; the rails' 46 east, 47 south, 48
// west, 49 north; a ramp toward its direction.
TEST(ObjectSetBodiesTest, SlopesRiseTowardTheirHighSide) {
  const std::vector<BodyDescription>& city = AllSets()[0].bodies;
  // dx and dz point toward the side that should be high. The highest corner of face 0, measured
  // from the body's origin, must lie on that side, which means a positive dot product.
  struct Slope {
    int body;
    double dx;
    double dz;
  };
  const Slope slopes[] = {{TileBodyId(97), -1, 0},  {TileBodyId(98), 0, 1},  {TileBodyId(99), 1, 0},
                          {TileBodyId(100), 0, -1}, {TileBodyId(46), 1, 0},  {TileBodyId(47), 0, -1},
                          {TileBodyId(48), -1, 0},  {TileBodyId(49), 0, 1},  {RampBodyId(73, kRampNorth), 0, 1},
                          {RampBodyId(73, kRampEast), 1, 0}, {RampBodyId(74, kRampSouth), 0, -1},
                          {RampBodyId(74, kRampWest), -1, 0}};
  for (const Slope& slope : slopes) {
    const BodyDescription* body = FindIn(city, slope.body);
    ASSERT_NE(body, nullptr) << slope.body;
    // The test relies on face 0 of each slope body being its top face, and checks that it is type
    // 17.
    const FaceDescription& top = body->faces[0];
    ASSERT_EQ(top.type, 17) << slope.body;
    const Vec3* high = nullptr;
    for (int32_t corner : top.corners) {
      const Vec3& v = body->vertices[static_cast<size_t>(corner)];
      // The strict comparison keeps the first of several corners that share the highest y.
      if (!high || v.y > high->y) high = &v;
    }
    // Body 97 has dx -1, so its highest corner must have a negative x.
    EXPECT_GT(high->x * slope.dx + high->z * slope.dz, 0) << "body " << slope.body;
  }
}

// The engine sizes a sprite by its second vertex minus its first (the half-width along x,
// the half-height along y): a sprite whose second vertex stands straight above its centre
// is drawn zero pixels wide, that is not at all.
TEST(ObjectSetBodiesTest, SpritesCarryTheirHalfSizeAndStandOnTheGround) {
  int sprites = 0;
  for (const SetBodies& set : AllSets()) {
    for (const BodyDescription& body : set.bodies) {
      for (size_t f = 0; f < body.faces.size(); ++f) {
        const FaceDescription& face = body.faces[f];
        // A sprite is a face with flag bit 0x4 and exactly two corners: its centre and its size
        // corner.
        if (!(face.flags & 0x4) || face.corners.size() != 2) continue;
        ++sprites;
        const std::string where = "body " + std::to_string(body.id) + " face " + std::to_string(f);
        const Vec3& centre = body.vertices[static_cast<size_t>(face.corners[0])];
        const Vec3& corner = body.vertices[static_cast<size_t>(face.corners[1])];
        const double halfWidth = (corner.x - centre.x) / 65536.0, halfHeight = (corner.y - centre.y) / 65536.0;
        EXPECT_GE(halfWidth, 2.0) << where;
        EXPECT_GE(halfHeight, 2.0) << where;
        // The bottom of the sprite is the centre's height minus the half-height. A centre at 8.0
        // with its corner at 16.0 gives a half-height of 8.0 and a bottom of 0.0, which passes.
        EXPECT_NEAR(centre.y / 65536.0 - halfHeight, 0.0, 0.01) << where << " does not stand on the ground";
      }
    }
  }
  // At least 11 sprites must be found across all three sets, so the loop cannot pass by finding
  // none.
  EXPECT_GT(sprites, 10) << "the trees and the flame are sprites";
}

TEST(ObjectSetBodiesTest, EffectsHaveTheirShapes) {
  const std::vector<BodyDescription>& effects = AllSets()[2].bodies;
  const BodyDescription* missile = FindIn(effects, kMissileBody);
  ASSERT_NE(missile, nullptr);
  int32_t front = INT32_MIN, back = INT32_MAX;
  // The missile's length is its span along z, from its rearmost vertex to its foremost, which must
  // be 6.0.
  for (const Vec3& v : missile->vertices) front = std::max(front, v.z), back = std::min(back, v.z);
  EXPECT_NEAR((front - back) / 65536.0, 6.0, 0.01);
  const BodyDescription* laser = FindIn(effects, kLaserBody);
  ASSERT_NE(laser, nullptr);
  for (const FaceDescription& face : laser->faces) EXPECT_EQ(face.colour, 249u);
  const BodyDescription* flame = FindIn(effects, kFlameBody);
  ASSERT_NE(flame, nullptr);
  EXPECT_NEAR(TopOf(*flame), 16.0, 0.01);
  // Every flame face must be type 2 and have flag bit 0x10 set.
  for (const FaceDescription& face : flame->faces) {
    EXPECT_EQ(face.type, 2);
    EXPECT_TRUE(face.flags & 0x10);
  }
}

}  // namespace
