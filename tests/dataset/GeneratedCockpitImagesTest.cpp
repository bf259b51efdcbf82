// Checks the flight instruments' bitmaps of the data set the build generated: their sizes
// and the places the panels paint into.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Drovane/BackBuffer.h"
#include "Drovane/DirectDrawObject.h"
#include "platform/Process.h"
#include "screens/CompassLayout.h"
#include "screens/DashboardLayout.h"

namespace {

constexpr uint8_t kTransparent = 254;

class GeneratedCockpitImagesTest : public testing::Test {
protected:
  void SetUp() override { ASSERT_EQ(DDEnable(), 0u); }
  void TearDown() override { DDDisable(); }

  static std::string Path(const std::string& name) {
    return platform::ToGamePath(std::string(HALVORINE_DATA_SET "/bmp/") + name);
  }
  static uint8_t At(CBackBuffer& image, int32_t x, int32_t y) { return image.mpBits[y * image.mStride + x]; }
};

TEST_F(GeneratedCockpitImagesTest, EachPictureHasItsSize) {
  struct Picture {
    const char* name;
    int32_t width, height;
  };
  const Picture pictures[] = {{"dash6.bmp", 456, 82},   {"damage.bmp", 45, 14},   {"fuelcolr.bmp", 12, 21},
                              {"managge.bmp", 15, 13},  {"altnumbr.bmp", 8, 99},  {"bootsqur.bmp", 51, 64},
                              {"boot.bmp", 27, 11},     {"dash4.bmp", 456, 43},   {"compass1.bmp", 160, 16}};
  for (const Picture& picture : pictures) {
    CBackBuffer image(Path(picture.name).c_str());
    EXPECT_EQ(image.mWidth, picture.width) << picture.name;
    EXPECT_EQ(image.mHeight, picture.height) << picture.name;
  }
}

// The mark of heading d stands at column (d / 3 + 20) mod 120, and again 120 columns on:
// the tall ticks of the four cardinal points, and nothing as tall between them.
TEST_F(GeneratedCockpitImagesTest, TheCompassStripReadsTheHeadingAtTheWindowsCentre) {
  CBackBuffer strip(Path("compass1.bmp").c_str());
  ASSERT_GT(strip.Lock(), 0);
  const uint8_t background = At(strip, 1, 15);
  for (int32_t column = 0; column < compass::kStripWidth; ++column) {
    const bool cardinal = (column - 20 + 120) % 30 == 0;
    EXPECT_EQ(At(strip, column, 9) != background, cardinal) << column;
  }
  strip.Unlock();
}

// The markers' tracks are painted in the track colour, the station scale's from column 20
// along rows 31-32, the volume scale's in columns 99-100 from row 20 to 39.
TEST_F(GeneratedCockpitImagesTest, TheRadioScalesHaveTheirTracks) {
  CBackBuffer panel(Path("dash4.bmp").c_str());
  ASSERT_GT(panel.Lock(), 0);
  for (int32_t x = 20; x < 88; ++x) {
    EXPECT_EQ(At(panel, x, 31), compass::kTrackColour) << x;
    EXPECT_EQ(At(panel, x, 32), compass::kTrackColour) << x;
  }
  for (int32_t y = 20; y < 40; ++y) {
    EXPECT_EQ(At(panel, 99, y), compass::kTrackColour) << y;
    EXPECT_EQ(At(panel, 100, y), compass::kTrackColour) << y;
  }
  panel.Unlock();
}

// The fuel dial's scale runs from E at 258 degrees 335 degrees clockwise to F: its end ticks
// lie on the needle's sweep, just past the needle's tip.
TEST_F(GeneratedCockpitImagesTest, TheFuelScaleEndsWhereTheNeedleSweepEnds) {
  CBackBuffer panel(Path("dash6.bmp").c_str());
  ASSERT_GT(panel.Lock(), 0);
  const uint8_t dialFace = At(panel, 161, 47);
  for (double degrees : {258.0, 258.0 - 335.0}) {
    const double radians = degrees * 3.14159265358979323846 / 180.0;
    const int32_t x = 161 + static_cast<int32_t>(std::lround(std::cos(radians) * 30));
    const int32_t y = 47 - static_cast<int32_t>(std::lround(std::sin(radians) * 30));
    EXPECT_NE(At(panel, x, y), dialFace) << degrees;
  }
  panel.Unlock();
}

// Keyed pictures: the lamps are round on the transparent index, and the mark keeps two
// clear columns each side.
TEST_F(GeneratedCockpitImagesTest, KeyedPicturesAreTransparentAroundTheirInk) {
  CBackBuffer lamps(Path("damage.bmp").c_str());
  ASSERT_GT(lamps.Lock(), 0);
  for (int32_t lamp = 0; lamp < 3; ++lamp) {
    EXPECT_EQ(At(lamps, 15 * lamp, 0), kTransparent);
    EXPECT_NE(At(lamps, 15 * lamp + 7, 7), kTransparent);
  }
  lamps.Unlock();
  CBackBuffer mark(Path("boot.bmp").c_str());
  ASSERT_GT(mark.Lock(), 0);
  bool ink = false;
  for (int32_t y = 0; y < 11; ++y) {
    for (int32_t x : {0, 1, 25, 26}) EXPECT_EQ(At(mark, x, y), kTransparent) << x << ", " << y;
    ink = ink || At(mark, 13, y) != kTransparent;
  }
  EXPECT_TRUE(ink);
  mark.Unlock();
}

}  // namespace
