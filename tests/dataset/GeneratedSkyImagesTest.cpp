// Checks the flight view's sky pictures of the generated data set.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Drovane/graphics/BackBuffer.h"
#include "Drovane/graphics/DirectDrawObject.h"
#include "platform/system/Process.h"

namespace {

class GeneratedSkyImagesTest : public testing::TestWithParam<std::pair<const char*, int>> {
protected:
  void SetUp() override { ASSERT_EQ(DDEnable(), 0u); }
  void TearDown() override { DDDisable(); }
};

// 640 x 160; the bottom rows are the sky colour the view is cleared to, so the picture
// meets the plain sky below it; above them clouds and the gradient give several colours.
TEST_P(GeneratedSkyImagesTest, TheSkyEndsInTheSkyColour) {
  const auto [name, skyColour] = GetParam();
  CBackBuffer sky(platform::ToGamePath(std::string(HALVORINE_DATA_SET "/bmp/") + name).c_str());
  ASSERT_EQ(sky.mWidth, 640);
  ASSERT_EQ(sky.mHeight, 160);
  ASSERT_GT(sky.Lock(), 0);
  std::set<int> bottomColours;
  std::set<int> colours;
  for (int32_t y = 0; y < 160; ++y) {
    for (int32_t x = 0; x < 640; ++x) {
      const int pixel = sky.mpBits[y * sky.mStride + x];
      colours.insert(pixel);
      if (y >= 150) bottomColours.insert(pixel);
    }
  }
  sky.Unlock();
  EXPECT_EQ(bottomColours, std::set<int>{skyColour});
  EXPECT_GE(colours.size(), 5u);
}

INSTANTIATE_TEST_SUITE_P(DayAndNight, GeneratedSkyImagesTest,
                         testing::Values(std::make_pair("sky.bmp", 58), std::make_pair("skydark.bmp", 49)));

}  // namespace
