/*
 * Writes two 8x4 sky bitmaps into a temporary folder, points the data paths at it and checks how
 * SkyBackdrop draws them into a view: sideways repeat, turning with the heading, half size, the
 * night picture and a picture that fails to load. SetUp saves the old roots, and TearDown puts
 * them and gNightFlag back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Drovane/files/DataPaths.h"
#include "game/world/WorldGlobals.h"
#include "imagefiles/BmpWriter.h"
#include "shell/modes/SkyBackdrop.h"
#include "support/TempFolder.h"

namespace {

constexpr int32_t kSkyWidth = 8;
constexpr int32_t kSkyHeight = 4;
// Fills the buffer before drawing; the pictures' pixels reach only 137, so a byte still holding it
// was never written.
constexpr uint8_t kUntouched = 0xEE;

// Pixel (x, y) of a sky picture is 10 y + x, plus 100 in the night picture.
class SkyBackdropTest : public testing::Test {
protected:
  void SetUp() override {
    roots = {gDataPaths.RootA(), gDataPaths.RootB()};
    WriteSky("bmp/sky.bmp", 0);
    WriteSky("bmp/skydark.bmp", 100);
    gDataPaths.SetRoots(folder.Game(), folder.Game());
    gNightFlag = 0;
  }
  void TearDown() override {
    gDataPaths.SetRoots(roots.first, roots.second);
    gNightFlag = 0;
  }
  void WriteSky(const std::string& name, int32_t base) {
    std::vector<uint8_t> pixels;
    for (int32_t y = 0; y < kSkyHeight; ++y) {
      for (int32_t x = 0; x < kSkyWidth; ++x) pixels.push_back(static_cast<uint8_t>(base + 10 * y + x));
    }
    // The palette's 256 entries are left default, since the tests compare palette indices, not
    // colours.
    const std::vector<uint8_t> bytes = WriteBmp(kSkyWidth, kSkyHeight, pixels, std::vector<platform::Rgb>(256));
    folder.Write(name, std::string(bytes.begin(), bytes.end()));
  }
  // Draws into a view of the size inside a larger buffer, so a write past the view shows.
  std::vector<std::vector<uint8_t>> Draw(int32_t width, int32_t height, int32_t heading, bool half) {
    // Three spare columns per row and one spare row below the view catch any write past it.
    const int32_t pitch = width + 3;
    std::vector<uint8_t> buffer(static_cast<size_t>(pitch * (height + 1)), kUntouched);
    sky.Draw(buffer.data(), pitch, width, height, heading, half);
    std::vector<std::vector<uint8_t>> rows;
    for (int32_t y = 0; y <= height; ++y) rows.emplace_back(buffer.begin() + y * pitch, buffer.begin() + (y + 1) * pitch);
    return rows;
  }

  TempFolder folder;
  SkyBackdrop sky;
  std::pair<std::string, std::string> roots;
};

using Row = std::vector<uint8_t>;
constexpr uint8_t U = kUntouched;

TEST_F(SkyBackdropTest, TheSkyRepeatsSidewaysAndTurnsWithTheHeading) {
  ASSERT_TRUE(sky.Load(0));
  struct Case {
    int32_t heading;
    Row firstRow;
  };
  // A whole turn is the picture's width: 450 tenths of a degree move it one column.
  const Case cases[] = {
      {0, {0, 1, 2, 3, 4, 5, 6, 7, 0, 1, U, U, U}},
      {450, {1, 2, 3, 4, 5, 6, 7, 0, 1, 2, U, U, U}},
      {899, {1, 2, 3, 4, 5, 6, 7, 0, 1, 2, U, U, U}},
      {2700, {6, 7, 0, 1, 2, 3, 4, 5, 6, 7, U, U, U}},
      {3600, {0, 1, 2, 3, 4, 5, 6, 7, 0, 1, U, U, U}},
      {-450, {7, 0, 1, 2, 3, 4, 5, 6, 7, 0, U, U, U}},
  };
  // 899 tenths still shift one column, so the shift rounds down; 2700 starts at column 6, -450
  // wraps to column 7, and the view's tenth column repeats picture column 1.
  for (const Case& c : cases) EXPECT_EQ(Draw(10, 2, c.heading, false)[0], c.firstRow) << c.heading;
}

TEST_F(SkyBackdropTest, ItFillsTheRowsItHasFromTheTopAndNoMore) {
  ASSERT_TRUE(sky.Load(0));
  // The picture has 4 rows, so rows 4 and 5 of the 6-row view stay untouched, as does spare row 6.
  const auto rows = Draw(4, 6, 0, false);
  EXPECT_EQ(rows[1], (Row{10, 11, 12, 13, U, U, U}));
  EXPECT_EQ(rows[3], (Row{30, 31, 32, 33, U, U, U}));
  EXPECT_EQ(rows[4], Row(7, U));
  EXPECT_EQ(rows[6], Row(7, U));
}

TEST_F(SkyBackdropTest, HalfSizeTakesEverySecondTexelBothWays) {
  ASSERT_TRUE(sky.Load(0));
  // At half size heading 450 still starts at column 1, then steps by 2 (1, 3, 5, 7, 1, 3) and
  // takes picture rows 0 and 2, so view row 2 stays untouched.
  const auto rows = Draw(6, 3, 450, true);
  EXPECT_EQ(rows[0], (Row{1, 3, 5, 7, 1, 3, U, U, U}));
  EXPECT_EQ(rows[1], (Row{21, 23, 25, 27, 21, 23, U, U, U}));
  EXPECT_EQ(rows[2], Row(9, U));
}

TEST_F(SkyBackdropTest, ItFollowsTheNightFlag) {
  ASSERT_TRUE(sky.Load(0));
  // Each change of gNightFlag is followed by FollowDayNight before the next draw, which then
  // starts with 100 at night and 0 by day.
  sky.FollowDayNight();
  EXPECT_EQ(Draw(2, 1, 0, false)[0][0], 0);
  gNightFlag = 1;
  sky.FollowDayNight();
  EXPECT_EQ(sky.Night(), 1);
  EXPECT_EQ(Draw(2, 1, 0, false)[0][0], 100);
  gNightFlag = 0;
  sky.FollowDayNight();
  EXPECT_EQ(Draw(2, 1, 0, false)[0][0], 0);
}

TEST_F(SkyBackdropTest, WithoutItsPictureNothingIsDrawn) {
  folder.Write("bmp/skydark.bmp", "BM not a bitmap");
  // With skydark.bmp broken, Load(1) fails and Draw writes nothing, not even in the 3-column view.
  EXPECT_FALSE(sky.Load(1));
  EXPECT_FALSE(sky.HasPicture());
  EXPECT_EQ(Draw(3, 1, 0, false)[0], Row(6, U));
}

}  // namespace
