// Checks the flight instruments' bitmaps of the data set the build generated: their sizes
// and the places the panels paint into.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "Drovane/graphics/BackBuffer.h"
#include "Drovane/graphics/DirectDrawObject.h"
#include "dataset/ColourKey.h"
#include "imagefiles/PanelDrawing.h"
#include "platform/system/Process.h"
#include "screens/cockpit/CompassLayout.h"
#include "screens/cockpit/DashboardLayout.h"
#include "screens/cockpit/EquipmentPanelLayout.h"
#include "screens/cockpit/MapPanelLayout.h"
#include "support/TextContrast.h"

namespace {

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
                              {"boot.bmp", 27, 11},     {"dash4.bmp", 456, 43},   {"compass1.bmp", 160, 16},
                              {"seatwin2.bmp", 186, 115}, {"people1.bmp", 324, 99}, {"dash5.bmp", 185, 148},
                              {"mapbttn.bmp", 64, 48},  {"flap0.bmp", 120, 54},   {"flap1.bmp", 120, 54},
                              {"flap2.bmp", 120, 54},   {"flap3.bmp", 120, 54},   {"watergge.bmp", 15, 10},
                              {"flapbtn0.bmp", 74, 29}, {"flapbtn1.bmp", 38, 24}, {"flapbtn2.bmp", 34, 29},
                              {"pb1_20.bmp", 60, 60}};
  for (const Picture& picture : pictures) {
    CBackBuffer image(Path(picture.name).c_str());
    EXPECT_EQ(image.mWidth, picture.width) << picture.name;
    EXPECT_EQ(image.mHeight, picture.height) << picture.name;
  }
}

// The labels are letters five pixels high: every pixel of their ink stands out by 4.5 to 1
// or more from each colour beside it.
TEST_F(GeneratedCockpitImagesTest, EveryLabelReadsOnItsPanel) {
  struct Labels {
    const char* picture;
    uint8_t ink;
  };
  const Labels labels[] = {{"dash6.bmp", panel_drawing::kLabel}, {"dash6.bmp", panel_drawing::kWarningLabel},
                           {"dash4.bmp", panel_drawing::kLabel}, {"dash5.bmp", panel_drawing::kLabel},
                           {"flap0.bmp", panel_drawing::kLabel}, {"flap1.bmp", panel_drawing::kLabel},
                           {"flap2.bmp", panel_drawing::kLabel}, {"flap3.bmp", panel_drawing::kLabel}};
  const GamePaletteColours& palette = GamePalette();
  const auto luminance = [&](uint8_t index) {
    const platform::Rgb& colour = palette[index];
    return RelativeLuminance(colour.red, colour.green, colour.blue);
  };
  for (const Labels& label : labels) {
    CBackBuffer image(Path(label.picture).c_str());
    ASSERT_GT(image.Lock(), 0) << label.picture;
    int32_t inked = 0;
    double lowest = 21.0;
    std::string where;
    for (int32_t y = 0; y < image.mHeight; ++y) {
      for (int32_t x = 0; x < image.mWidth; ++x) {
        if (At(image, x, y) != label.ink) continue;
        ++inked;
        for (int32_t ny = std::max(y - 1, 0); ny <= std::min(y + 1, image.mHeight - 1); ++ny) {
          for (int32_t nx = std::max(x - 1, 0); nx <= std::min(x + 1, image.mWidth - 1); ++nx) {
            const uint8_t beside = At(image, nx, ny);
            const double contrast = ContrastRatio(luminance(label.ink), luminance(beside));
            if (beside == label.ink || contrast >= lowest) continue;
            lowest = contrast;
            where = std::to_string(x) + ", " + std::to_string(y) + " beside index " + std::to_string(beside);
          }
        }
      }
    }
    image.Unlock();
    EXPECT_GT(inked, 0) << label.picture << " has no label in ink " << int{label.ink};
    EXPECT_GE(lowest, 4.5) << label.picture << ", ink " << int{label.ink} << " at " << where;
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

// A panel draws its water bar and pips only when they change, so its picture shows them as
// an empty bucket and no rounds draw them: the first cell part, the others empty, every pip
// spent.
TEST_F(GeneratedCockpitImagesTest, EquipmentPanelsShowAnEmptyLoad) {
  using namespace equipment_panel;
  CBackBuffer bucket(Path("flap0.bmp").c_str());
  CBackBuffer cells(Path("watergge.bmp").c_str());
  CBackBuffer teargas(Path("flap3.bmp").c_str());
  CBackBuffer faces(Path("flapbtn1.bmp").c_str());
  ASSERT_GT(bucket.Lock(), 0);
  ASSERT_GT(cells.Lock(), 0);
  ASSERT_GT(teargas.Lock(), 0);
  ASSERT_GT(faces.Lock(), 0);
  for (int32_t cell = 0; cell < kWaterCells; ++cell) {
    const int32_t source = cell == 0 ? kWaterCellWidth : 2 * kWaterCellWidth;
    for (int32_t y = 0; y < kWaterCellHeight; ++y) {
      for (int32_t x = 0; x < kWaterCellWidth; ++x) {
        ASSERT_EQ(At(bucket, kWaterLeft + cell * kWaterCellWidth + x, kWaterTop + y), At(cells, source + x, y)) << cell;
      }
    }
  }
  for (int32_t pip = 0; pip < kPips; ++pip) {
    const platform::Point at = PipPlace(pip);
    for (int32_t y = 0; y < kPipSize; ++y) {
      for (int32_t x = 0; x < kPipSize; ++x) {
        ASSERT_EQ(At(teargas, at.x + x, at.y + y), At(faces, kSpentPip.x + x, kSpentPip.y + y)) << pip;
      }
    }
  }
  EXPECT_NE(At(faces, kSpentPip.x + 1, kSpentPip.y + 1), At(faces, kRoundPip.x + 1, kRoundPip.y + 1));
  bucket.Unlock();
  cells.Unlock();
  teargas.Unlock();
  faces.Unlock();
}

// The mission's name box is filled with the index the panel clears it with, and the
// figures stand on the transparent index.
TEST_F(GeneratedCockpitImagesTest, RadarNameBoxAndFiguresBackground) {
  CBackBuffer radar(Path("dash5.bmp").c_str());
  CBackBuffer people(Path("people1.bmp").c_str());
  ASSERT_GT(radar.Lock(), 0);
  ASSERT_GT(people.Lock(), 0);
  EXPECT_EQ(At(radar, map_panel::kNameRect.left, map_panel::kNameRect.top), map_panel::kNameFill);
  EXPECT_EQ(At(radar, map_panel::kNameRect.right - 1, map_panel::kNameRect.bottom - 1), map_panel::kNameFill);
  for (int32_t column = 0; column < 12; ++column) {
    EXPECT_EQ(At(people, column * 27, 0), kTransparent) << column;
    EXPECT_NE(At(people, column * 27 + 13, 22), kTransparent) << column;
  }
  radar.Unlock();
  people.Unlock();
}

}  // namespace
