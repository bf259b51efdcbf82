// Checks the fog colour tables of the generated engine bitmaps.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "pel3d/bodies/ColourRamps.h"
#include "pel3d/draw/ViewDistance.h"
#include "pel3d/files/Bitmap.h"
#include "pel3d/files/BitmapTable.h"
#include "pel3d/files/ResourceGroup.h"
#include "pel3d/files/ResourceGroupLoader.h"
#include "platform/system/Process.h"

namespace {

constexpr uint32_t kRows = 32;
constexpr uint32_t kWidth = 256;

bool InRamp(uint32_t colour, const ColourRamp& ramp) {
  return static_cast<int32_t>(colour) >= ramp.start && static_cast<int32_t>(colour) < ramp.start + ramp.length;
}

class GeneratedShadeTablesTest : public testing::TestWithParam<std::pair<uint32_t, uint8_t>> {
protected:
  void SetUp() override {
    mBitmaps = LoadResourceGroup(platform::ToGamePath(HALVORINE_DATA_SET "/bmp/PEL3D.BMP"), kGroupBitmaps);
    ASSERT_NE(mBitmaps, nullptr);
  }
  void TearDown() override { FreeResourceGroup(mBitmaps); }

  ResourceGroup* mBitmaps = nullptr;
};

// Every step of every colour lies in the colour's own ramp or the fog colour's: a colour
// fades through its own shades into the fog, never through another hue, so a distant
// building keeps its colours in bands of one hue.
TEST_P(GeneratedShadeTablesTest, EveryStepStaysInTheColoursRampOrTheFogs) {
  const auto [slot, fog] = GetParam();
  const Bitmap* table = GetBitmapRecord(mBitmaps, slot);
  ASSERT_NE(table, nullptr);
  ASSERT_GE(table->width * table->height, kRows * kWidth);
  const ColourRamp& fogRamp = *FindColourRamp(fog);
  for (uint32_t colour = 0; colour < kWidth; ++colour) {
    EXPECT_EQ(table->pixels[colour], colour) << "row 0 leaves every colour as it is";
    const ColourRamp& own = *FindColourRamp(colour);
    for (uint32_t level = 1; level < kRows; ++level) {
      const uint32_t entry = table->pixels[level * kWidth + colour];
      EXPECT_TRUE(InRamp(entry, own) || InRamp(entry, fogRamp))
          << "colour " << colour << " at level " << level << " becomes " << entry;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(DayAndNight, GeneratedShadeTablesTest,
                         testing::Values(std::make_pair(kDayShadeBitmap, kDaySkyColour),
                                         std::make_pair(kNightShadeBitmap, kNightSkyColour)));

}  // namespace
