/*
 * Tests how a view distance becomes the fog, flat and fog-range thresholds, and how
 * SetViewDistance applies them along with the far clip, the shade and translucency tables and the
 * clear colour. The threshold cases call ThresholdsOfViewDistance directly. The fixture loads a
 * bitmap group from which SetViewDistance takes its tables, by the night flag and by row width.
 */
#include <gtest/gtest.h>

#include <vector>

#include "enginefiles/BitmapFileWriter.h"
#include "pel3d/EngineFileFixture.h"
#include "pel3d/draw/DrawSettings.h"
#include "pel3d/draw/ViewDistance.h"
#include "pel3d/files/Bitmap.h"
#include "pel3d/files/BitmapTable.h"
#include "pel3d/files/ResourceGroup.h"
#include "pel3d/math/View.h"
#include "support/EngineDrawState.h"

namespace {

// Whole units in fixed point, kFixedOne to the unit.
constexpr Fixedpoint Units(int32_t units) { return units * kFixedOne; }

struct ThresholdCase {
  const char* name;
  int32_t distance;
  bool fogOff;
  Fixedpoint fog;
  Fixedpoint flat;
  Fixedpoint range;
};

class ViewDistanceThresholds : public testing::TestWithParam<ThresholdCase> {};

TEST_P(ViewDistanceThresholds, FollowTheDistance) {
  const ThresholdCase& c = GetParam();
  const ViewThresholds t = ThresholdsOfViewDistance(Units(c.distance), c.fogOff);
  EXPECT_EQ(t.fog, c.fog);
  EXPECT_EQ(t.flat, c.flat);
  EXPECT_EQ(t.fogRange, c.range);
}

// In every case fog is the distance less 15 percent, rounded toward zero; flat is 70 percent of
// the distance but never below 600; and fogRange is distance - fog + 1. For 1000 that gives 850,
// 700 and 151.
INSTANTIATE_TEST_SUITE_P(
    Cases, ViewDistanceThresholds,
    testing::Values(
        // The flat threshold's floor of 600.0 lies beyond the fog: nothing turns flat unfogged.
        ThresholdCase{"Near", 500, false, Units(425), Units(600), Units(76)},
        // Faces from 700.0 to 850.0 are flat and unfogged.
        ThresholdCase{"Far", 1000, false, Units(850), Units(700), Units(151)},
        // With the fog off the fog begins at the view distance itself.
        ThresholdCase{"FogOff", 1000, true, Units(1000), Units(700), Units(1)},
        // The deepest grid's distance.
        ThresholdCase{"Deepest", 1920, false, Units(1632), Units(1344), Units(289)}),
    [](const testing::TestParamInfo<ThresholdCase>& info) { return info.param.name; });

TEST(ViewDistanceThresholds, RoundTowardZero) {
  // 0.15 x 384.0 is 3774873.6 in 1/65536: the fog starts 3774873 short of the distance.
  EXPECT_EQ(ThresholdsOfViewDistance(Units(384), false).fog, Units(384) - 3774873);
}

// A bitmap group with the day and night shade tables at 1 and 41 (rows of 256 bytes) and,
// where asked, a table of the wrong width.
class ViewDistanceTest : public EngineFileTest {
protected:
  // Writes 42 bitmaps, each filled with its own index. The day and night tables get 32 rows of
  // kTableRowBytes and the rest are 4 x 4; nightWidth gives the night table another width.
  void LoadBitmaps(uint32_t nightWidth = kTableRowBytes) {
    BitmapFileWriter writer;
    for (uint32_t i = 0; i < 42; ++i) {
      const bool day = i == kDayShadeBitmap;
      const bool night = i == kNightShadeBitmap;
      const uint32_t width = night ? nightWidth : day ? kTableRowBytes : 4;
      const uint32_t rows = day || night ? 32 : 4;
      ASSERT_TRUE(writer.AddBitmap(width, rows, std::vector<uint8_t>(width * rows, static_cast<uint8_t>(i))));
    }
    mBitmaps = LoadResourceGroup(WriteFile("SHADES.BMP", writer.Build()), kGroupBitmaps);
    ASSERT_NE(mBitmaps, nullptr);
  }
  const uint8_t* Pixels(uint32_t index) const { return GetBitmapRecord(mBitmaps, index)->pixels; }

  ResourceGroup* mBitmaps = nullptr;
  EngineDrawState engine;
};

TEST_F(ViewDistanceTest, SetsClipThresholdsAndDayTables) {
  LoadBitmaps();
  // At 1000 the far clip is the distance itself, and the thresholds match the Far case.
  SetViewDistance(Units(1000), {mBitmaps, false, false});
  EXPECT_EQ(GetFarClip(), Units(1000));
  EXPECT_EQ(gDrawSettings.fogThreshold, Units(850));
  EXPECT_EQ(gDrawSettings.flatThreshold, Units(700));
  EXPECT_EQ(gDrawSettings.fogRange, Units(151));
  EXPECT_EQ(gDrawSettings.shadeTable, Pixels(kDayShadeBitmap));
  EXPECT_EQ(gDrawSettings.shadeRows, 32);
  // By day the one day table serves both shading and translucency.
  EXPECT_EQ(gDrawSettings.translucencyTable, Pixels(kDayShadeBitmap));
  EXPECT_EQ(GetClearColour(), 0x3A3A3A3Au);
  EXPECT_EQ(GetViewDistance(), Units(1000));
  EXPECT_EQ(GetViewDistanceLook().bitmaps, mBitmaps);
}

TEST_F(ViewDistanceTest, NightShadesButKeepsTheDayTranslucency) {
  LoadBitmaps();
  SetViewDistance(Units(500), {mBitmaps, true, false});
  EXPECT_EQ(gDrawSettings.shadeTable, Pixels(kNightShadeBitmap));
  // Translucency keeps the day table even at night.
  EXPECT_EQ(gDrawSettings.translucencyTable, Pixels(kDayShadeBitmap));
  EXPECT_EQ(GetClearColour(), 0x31313131u);
  EXPECT_TRUE(GetViewDistanceLook().night);
}

TEST_F(ViewDistanceTest, NoGroundClearsToBlack) {
  LoadBitmaps();
  SetNoGround(1);
  SetViewDistance(Units(500), {mBitmaps, false, false});
  EXPECT_EQ(GetClearColour(), 0u);
}

TEST_F(ViewDistanceTest, TablesThatAreNotRowsOf256AreNone) {
  // A 128-wide night table is refused, leaving no shade table and zero rows, while the day table
  // still serves translucency.
  LoadBitmaps(128);
  SetViewDistance(Units(500), {mBitmaps, true, false});
  EXPECT_EQ(gDrawSettings.shadeTable, nullptr);
  EXPECT_EQ(gDrawSettings.shadeRows, 0);
  EXPECT_EQ(gDrawSettings.translucencyTable, Pixels(kDayShadeBitmap));
}

TEST_F(ViewDistanceTest, WithoutBitmapsEveryTableIsNone) {
  // With no bitmap group the far clip is still set; only the tables are left empty.
  SetViewDistance(Units(500), {nullptr, false, false});
  EXPECT_EQ(gDrawSettings.shadeTable, nullptr);
  EXPECT_EQ(gDrawSettings.translucencyTable, nullptr);
  EXPECT_EQ(GetFarClip(), Units(500));
}

}  // namespace
