/*
 * Tests HotSpot, an area with an id, a type (rectangle, circle or polygon) and a list of points,
 * through HitTest, GetBounds and equality. It also tests LoadHotSpots, which reads a resource's
 * records into a std::list. Area builds a HotSpot from a vector of points, and the shared
 * constants serve several tests. LoadHotSpotsTest writes bytes as resource 106 of a new resource
 * file, then loads them into a list that already holds kSquare, so each test can tell whether
 * anything was appended. Coordinates at the int32 limits check that the arithmetic does not
 * overflow.
 */
#include <gtest/gtest.h>

#include <climits>
#include <list>
#include <vector>

#include "Drovane/files/HotSpotList.h"
#include "Drovane/files/ProgramResourceTable.h"
#include "Drovane/files/RecordFile.h"
#include "hotspots/HotSpotWriter.h"
#include "platform/files/ByteOrder.h"
#include "platform/files/ProgramResources.h"
#include "support/TempFolder.h"

namespace {

HotSpot Area(uint32_t type, std::vector<platform::Point> points, uint32_t id = 7) {
  return HotSpot(id, type, points.size(), points.data());
}

// This is the Rect form with id 1: left 10, top 20, right 30, bottom 40.
const HotSpot kRectangle(1, platform::Rect{10, 20, 30, 40});
// The second point lies on the rim: 3² + 4² = 25.
const HotSpot kCircle = Area(HotSpot::kCircle, {{50, 50}, {53, 54}});  // radius 5
const HotSpot kSquare = Area(HotSpot::kPolygon, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
const HotSpot kTriangle = Area(HotSpot::kPolygon, {{0, 0}, {10, 5}, {4, 8}});

struct HitCase {
  const char* what;
  const HotSpot& area;
  int32_t x, y;
  bool inside;
};

TEST(HotSpotTest, HitTests) {
  const HotSpot unknownType = Area(9, {{0, 0}, {10, 10}});
  const HotSpot onePointRectangle = Area(HotSpot::kRectangle, {{0, 0}});
  const HotSpot onePointCircle = Area(HotSpot::kCircle, {{0, 0}});
  // The squared distance from centre to rim is about 2·(2³²−1)², far past 64 bits.
  const HotSpot farCircle = Area(HotSpot::kCircle, {{INT32_MIN, INT32_MIN}, {INT32_MAX, INT32_MAX}});
  // Its long edge's product of differences needs more than 64 bits.
  const HotSpot farPolygon = Area(HotSpot::kPolygon, {{INT32_MIN, INT32_MIN}, {INT32_MAX, INT32_MAX}, {INT32_MIN, INT32_MAX}});
  // Rectangle edges count on every side. The circle takes its rim, since (55,50) is 5 away, but
  // not (54,54), which is √32 ≈ 5.66 away. The square takes its bottom edge but not its top one.
  // The far corner of farCircle is 2³²−1 away, which is less than the radius of √2·(2³²−1).
  const HitCase cases[] = {
      {"rectangle's left top corner", kRectangle, 10, 20, true},
      {"rectangle's right edge", kRectangle, 30, 25, true},
      {"rectangle's bottom edge", kRectangle, 15, 40, true},
      {"right of the rectangle", kRectangle, 31, 25, false},
      {"below the rectangle", kRectangle, 15, 41, false},
      {"circle's centre", kCircle, 50, 50, true},
      {"a point on the circle", kCircle, 55, 50, true},
      {"just outside the circle", kCircle, 54, 54, false},
      {"square's middle", kSquare, 5, 5, true},
      {"right of the square", kSquare, 15, 5, false},
      {"square's bottom edge", kSquare, 5, 0, true},
      {"square's top edge", kSquare, 5, 10, false},
      {"inside the triangle", kTriangle, 4, 4, true},
      {"outside the triangle", kTriangle, 9, 7, false},
      {"another type", unknownType, 5, 5, false},
      {"a rectangle with one point", onePointRectangle, 0, 0, false},
      {"a circle with one point", onePointCircle, 0, 0, false},
      {"the far corner of a circle at the limits", farCircle, INT32_MAX, INT32_MIN, true},
      {"beside the centre of a circle at the limits", farCircle, INT32_MIN + 1, INT32_MIN, true},
      {"inside a polygon at the limits", farPolygon, 0, INT32_MAX - 1, true},
      {"outside a polygon at the limits", farPolygon, INT32_MAX, INT32_MAX - 1, false},
  };
  for (const HitCase& c : cases) EXPECT_EQ(c.area.HitTest(c.x, c.y), c.inside) << c.what;
}

struct BoundsCase {
  const char* what;
  HotSpot area;
  platform::Rect bounds;
};

TEST(HotSpotTest, Bounds) {
  // Circle bounds are the centre plus or minus the radius, 50 ± 5. Degenerate or unknown areas
  // give all zeros. The √13 ≈ 3.6 radius is cut to 3. A radius of about 3.04·10⁹ is clamped to the
  // int32 range.
  const BoundsCase cases[] = {
      {"rectangle", kRectangle, {10, 20, 30, 40}},
      {"circle", kCircle, {45, 45, 55, 55}},
      {"triangle", kTriangle, {0, 0, 10, 8}},
      {"polygon without vertices", Area(HotSpot::kPolygon, {}), {0, 0, 0, 0}},
      {"another type", Area(0, {{1, 2}, {3, 4}}), {0, 0, 0, 0}},
      {"rectangle with one point", Area(HotSpot::kRectangle, {{1, 2}}), {0, 0, 0, 0}},
      {"circle with one point", Area(HotSpot::kCircle, {{1, 2}}), {0, 0, 0, 0}},
      {"circle at the limits", Area(HotSpot::kCircle, {{0, 0}, {INT32_MIN, INT32_MIN}}),
       {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}},
      {"circle of radius 3 by a truncated root", Area(HotSpot::kCircle, {{0, 0}, {2, 3}}), {-3, -3, 3, 3}},
  };
  for (const BoundsCase& c : cases) {
    // The bounds are filled with ones first, so an expected all-zero result proves GetBounds wrote
    // them.
    platform::Rect bounds{1, 1, 1, 1};
    c.area.GetBounds(bounds);
    EXPECT_EQ(bounds, c.bounds) << c.what;
  }
}

// Swapping two points, changing the id or dropping a point each makes the areas unequal.
TEST(HotSpotTest, EqualityComparesIdTypeAndPointsInOrder) {
  EXPECT_EQ(kTriangle, Area(HotSpot::kPolygon, {{0, 0}, {10, 5}, {4, 8}}));
  EXPECT_NE(kTriangle, Area(HotSpot::kPolygon, {{0, 0}, {4, 8}, {10, 5}}));
  EXPECT_NE(kTriangle, Area(HotSpot::kPolygon, {{0, 0}, {10, 5}, {4, 8}}, 8));
  EXPECT_NE(kTriangle, Area(HotSpot::kPolygon, {{0, 0}, {10, 5}}));
  // A default HotSpot equals one with id 0, type 0 and no points.
  EXPECT_EQ(HotSpot(), Area(0, {}, 0));
}

class LoadHotSpotsTest : public testing::Test {
protected:
  void TearDown() override { SetResourceFile(""); }

  // Writes the bytes as resource 106 of a resource file and loads them into a list that
  // already holds one area.
  int Load(const std::vector<uint8_t>& bytes) {
    std::string path = folder.Game("halvorine.res");
    RecordFile file(path.c_str());
    file.OpenForWrite(platform::kResourceCreator, platform::kResourceFileType, platform::kResourceTypeVersion);
    file.WriteChunk(106, bytes.data(), bytes.size());
    file.Close();
    SetResourceFile(path);
    // The list is reset to kSquare before each load, so every case starts from the same contents.
    list = {kSquare};
    return LoadHotSpots(list, 106);
  }

  TempFolder folder;
  std::list<HotSpot> list;
};

const std::vector<HotSpot> kAreas{kRectangle, kCircle, kTriangle};

TEST_F(LoadHotSpotsTest, AppendsTheAreasInFileOrder) {
  // A return of 1 means the load succeeded, with the three areas appended after kSquare in file
  // order.
  ASSERT_EQ(Load(WriteHotSpots(kAreas)), 1);
  EXPECT_EQ(list, (std::list<HotSpot>{kSquare, kRectangle, kCircle, kTriangle}));
}

// The bytes of the three areas with one word changed, or cut short.
std::vector<uint8_t> Changed(size_t offset, uint32_t value) {
  std::vector<uint8_t> bytes = WriteHotSpots(kAreas);
  // The word is written little-endian at the byte offset, overwriting one field of the written
  // bytes.
  platform::WriteLE32(bytes.data() + offset, value);
  return bytes;
}

std::vector<uint8_t> Cut(size_t size) {
  std::vector<uint8_t> bytes = WriteHotSpots(kAreas);
  bytes.resize(size);
  return bytes;
}

TEST_F(LoadHotSpotsTest, RefusedResourcesLoadNothing) {
  // The header takes 16 bytes and two two-point records take 32 bytes each, so the third record,
  // the triangle's, starts at 80. The word 12 bytes into a record is its point count.
  const size_t lastRecord = 16 + 2 * 32;  // after two records of two points
  const struct {
    const char* what;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"version 2", Changed(8, 2)},
      {"another tag", Changed(0, 0x54505349)},
      {"a count past the records", Changed(12, 4)},
      {"the last record's points past the end", Changed(lastRecord + 12, 4)},
      {"a point count near the 32-bit limit", Changed(lastRecord + 12, 0xFFFFFFFF)},
      {"the last record cut short", Cut(WriteHotSpots(kAreas).size() - 1)},
      {"a header cut short", Cut(12)},
      {"no bytes", {}},
  };
  // Every refused resource returns 0 and leaves only kSquare, so no part of a bad resource is
  // appended.
  for (const auto& c : cases) {
    EXPECT_EQ(Load(c.bytes), 0) << c.what;
    EXPECT_EQ(list, std::list<HotSpot>{kSquare}) << c.what;
  }
}

TEST_F(LoadHotSpotsTest, MissingResourceLoadsNothing) {
  Load(WriteHotSpots(kAreas));
  list = {kSquare};
  // Resource 201 is not in the file, so nothing loads.
  EXPECT_EQ(LoadHotSpots(list, 201), 0);
  EXPECT_EQ(list, std::list<HotSpot>{kSquare});
}

TEST_F(LoadHotSpotsTest, TheWordsNotReadMayHoldAnything) {
  // The words at offsets 4 and 16 are not checked by the loader: even with any value there, all
  // three areas load.
  std::vector<uint8_t> bytes = Changed(4, 0xDEADBEEF);
  platform::WriteLE32(bytes.data() + 16, 0xFFFFFFFF);
  ASSERT_EQ(Load(bytes), 1);
  EXPECT_EQ(list.size(), 4u);
}

TEST_F(LoadHotSpotsTest, DamagedAreasLoadButContainNothing) {
  // The loader accepts a one-point rectangle, a circle with no points and a polygon at the int32
  // limits.
  const std::vector<HotSpot> damaged{Area(HotSpot::kRectangle, {{0, 0}}), Area(HotSpot::kCircle, {}),
                                     Area(HotSpot::kPolygon, {{INT32_MIN, INT32_MIN}, {INT32_MAX, 0}, {0, INT32_MAX}})};
  ASSERT_EQ(Load(WriteHotSpots(damaged)), 1);
  // This skips the kSquare that was already in the list.
  auto area = std::next(list.begin());
  platform::Rect bounds;
  for (int i = 0; i < 2; ++i, ++area) {
    EXPECT_FALSE(area->HitTest(0, 0));
    area->GetBounds(bounds);
    EXPECT_EQ(bounds, platform::Rect{}) << i;
  }
  // The polygon at the limits gets the full int32 range as its bounds and contains the origin.
  area->GetBounds(bounds);
  EXPECT_EQ(bounds, (platform::Rect{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}));
  EXPECT_TRUE(area->HitTest(0, 0));
}

}  // namespace
