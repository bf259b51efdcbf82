// Checks the hangar's, the mission log's and the inventory's bitmaps of the generated data
// set, as the screens read them.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Drovane/graphics/BackBuffer.h"
#include "Drovane/graphics/DirectDrawObject.h"
#include "platform/system/Process.h"

namespace {

class GeneratedHangarImagesTest : public testing::Test {
protected:
  void SetUp() override { ASSERT_EQ(DDEnable(), 0u); }
  void TearDown() override { DDDisable(); }

  static std::string PathOf(const char* name) {
    return platform::ToGamePath(std::string(HALVORINE_DATA_SET "/bmp/") + name);
  }
  static std::string Pixels(CBackBuffer& image, int32_t left, int32_t top, int32_t width, int32_t height) {
    std::string pixels;
    for (int32_t y = top; y < top + height; ++y)
      pixels.append(reinterpret_cast<const char*>(image.mpBits + y * image.mStride + left), static_cast<size_t>(width));
    return pixels;
  }
};

TEST_F(GeneratedHangarImagesTest, EachPictureHasTheSizeItsScreenPlacesItAt) {
  struct Case {
    const char* name;
    int32_t width, height;
  } const cases[] = {
      {"dhangar.bmp", 984, 480},   {"nhangar.bmp", 984, 480},   {"hdaybutn.bmp", 438, 40},
      {"hnitbutn.bmp", 438, 40},   {"mssnlog.bmp", 640, 480},   {"msnlog_b.bmp", 24, 290},
      {"msnlog_s.bmp", 192, 16},   {"mssn_btn.bmp", 360, 40},   {"invntory.bmp", 640, 480},
      {"invnchk.bmp", 20, 14},
  };
  for (const Case& c : cases) {
    CBackBuffer image(PathOf(c.name).c_str());
    EXPECT_EQ(image.mWidth, c.width) << c.name;
    EXPECT_EQ(image.mHeight, c.height) << c.name;
  }
}

// The night is darker than the day everywhere but the lit office windows and lamps: the
// two pictures differ, and the tick lets the form show around it.
TEST_F(GeneratedHangarImagesTest, TheNightPanoramaDiffersAndTheTickIsKeyed) {
  CBackBuffer day(PathOf("dhangar.bmp").c_str());
  CBackBuffer night(PathOf("nhangar.bmp").c_str());
  ASSERT_GT(day.Lock(), 0);
  ASSERT_GT(night.Lock(), 0);
  EXPECT_NE(Pixels(day, 0, 0, 984, 480), Pixels(night, 0, 0, 984, 480));
  day.Unlock();
  night.Unlock();
  CBackBuffer tick(PathOf("invnchk.bmp").c_str());
  ASSERT_GT(tick.Lock(), 0);
  const std::string pixels = Pixels(tick, 0, 0, 20, 14);
  tick.Unlock();
  EXPECT_NE(pixels.find('\xFE'), std::string::npos);
  EXPECT_NE(pixels.find_first_not_of('\xFE'), std::string::npos);
}

TEST_F(GeneratedHangarImagesTest, TheLogsScrollStripHasTwelveDistinctCells) {
  CBackBuffer strip(PathOf("msnlog_s.bmp").c_str());
  ASSERT_GT(strip.Lock(), 0);
  std::set<std::string> cells;
  for (int32_t cell = 0; cell < 12; ++cell) cells.insert(Pixels(strip, cell * 16, 0, 16, 16));
  strip.Unlock();
  EXPECT_EQ(cells.size(), 12u);
}

}  // namespace
