// Checks the catalog's and the check-up's bitmaps of the data set the build generated.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Drovane/graphics/BackBuffer.h"
#include "Drovane/graphics/DirectDrawObject.h"
#include "dataset/ColourKey.h"
#include "platform/system/Process.h"

namespace {

// Palette indices that the upgrades page's value box and the check-up's number boxes must hold.
constexpr uint8_t kValueBoxFill = 21;
constexpr uint8_t kNumberBoxFill = 59;

class GeneratedCatalogImagesTest : public testing::Test {
protected:
  // DDEnable must return 0 before any CBackBuffer loads; DDDisable undoes it after each test.
  void SetUp() override { ASSERT_EQ(DDEnable(), 0u); }
  void TearDown() override { DDDisable(); }

  static std::string Path(const std::string& name) {
    // HALVORINE_DATA_SET is a string literal, joined at compile time with the bitmap folder.
    return platform::ToGamePath(std::string(HALVORINE_DATA_SET "/bmp/") + name);
  }
  // Reads one palette index through the row stride. x and y must lie inside the image, and the
  // buffer must be locked.
  static uint8_t At(CBackBuffer& image, int32_t x, int32_t y) { return image.mpBits[y * image.mStride + x]; }
  // Copies only mWidth bytes of each row, skipping stride padding, so equal strings mean equal
  // visible pixels. A Lock result of 0 gives an empty string.
  static std::string Pixels(CBackBuffer& image) {
    std::string pixels;
    if (image.Lock() == 0) return pixels;
    for (int32_t y = 0; y < image.mHeight; ++y)
      pixels.append(reinterpret_cast<const char*>(image.mpBits + y * image.mStride), static_cast<size_t>(image.mWidth));
    image.Unlock();
    return pixels;
  }
};

TEST_F(GeneratedCatalogImagesTest, EveryPictureHasItsSize) {
  struct Case {
    const char* name;
    int32_t width, height;
  };
  const Case cases[] = {{"catalog.bmp", 640, 480}, {"cataloge.bmp", 640, 480}, {"cat_twin.bmp", 440, 226},
                        {"cat_rang.bmp", 440, 226}, {"cat_equT.bmp", 470, 40}, {"cat_btn.bmp", 240, 28},
                        {"checkup.bmp", 460, 430}};
  for (const Case& c : cases) {
    CBackBuffer image(Path(c.name).c_str());
    EXPECT_EQ(image.mWidth, c.width) << c.name;
    EXPECT_EQ(image.mHeight, c.height) << c.name;
  }
}

// A refilled box matches the page: the value box of the upgrades page and the check-up's
// number boxes are in the fill their windows lay again.
TEST_F(GeneratedCatalogImagesTest, TheNumberBoxesAreInTheirWindowsFill) {
  CBackBuffer upgrades(Path("cataloge.bmp").c_str());
  ASSERT_GT(upgrades.Lock(), 0);
  EXPECT_EQ(At(upgrades, 460, 330), kValueBoxFill);
  EXPECT_EQ(At(upgrades, 579, 345), kValueBoxFill);
  upgrades.Unlock();
  CBackBuffer checkup(Path("checkup.bmp").c_str());
  ASSERT_GT(checkup.Lock(), 0);
  // One point sampled inside each number box.
  for (const auto& [x, y] : {std::pair{164, 90}, {389, 101}, {72, 112}, {269, 125}, {381, 125}})
    EXPECT_EQ(At(checkup, x, y), kNumberBoxFill) << x << ", " << y;
  checkup.Unlock();
}

TEST_F(GeneratedCatalogImagesTest, EachTabStripRaisesItsOwnTab) {
  std::set<std::string> strips;
  for (const char* name : {"cat_twiT", "cat_swiT", "cat_scoT", "cat_dolT", "cat_sc5T", "cat_traT", "cat_expT",
                           "cat_ranT", "cat_equT"}) {
    CBackBuffer strip(Path(std::string(name) + ".bmp").c_str());
    strips.insert(Pixels(strip));
  }
  // The set drops duplicates, so nine entries means no two strips share their pixels. Two strips
  // that failed to lock would both be empty and count once.
  EXPECT_EQ(strips.size(), 9u);
}

TEST_F(GeneratedCatalogImagesTest, TheStainAndTheClipLieOnTheTransparentIndex) {
  for (const char* name : {"stain.bmp", "clip.bmp"}) {
    CBackBuffer image(Path(name).c_str());
    ASSERT_GT(image.Lock(), 0) << name;
    EXPECT_EQ(At(image, 0, 0), kTransparent) << name;
    // Both the corner pixel and the centre pixel must be keyed.
    EXPECT_EQ(At(image, image.mWidth / 2, image.mHeight / 2), kTransparent) << name;
    image.Unlock();
  }
}

}  // namespace
