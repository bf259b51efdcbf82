// Checks the controls dialog's pictures of the data set the build generated.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Drovane/graphics/BackBuffer.h"
#include "Drovane/graphics/DirectDrawObject.h"
#include "hotspots/HotSpotText.h"
#include "platform/files/WholeFile.h"
#include "platform/system/Process.h"

namespace {

// The palette index expected at the centre of every key region. It is compared with raw 8-bit
// pixels, so the picture's palette must keep this index for the key face.
constexpr uint8_t kKeyFace = 61;

class GeneratedControlsDialogImagesTest : public testing::Test {
protected:
  // DDEnable must return 0 before any CBackBuffer in a test is built. TearDown calls DDDisable
  // only after the test body's buffers have gone out of scope.
  void SetUp() override { ASSERT_EQ(DDEnable(), 0u); }
  void TearDown() override { DDDisable(); }

  static std::string Path(const char* name) {
    return platform::ToGamePath(std::string(HALVORINE_DATA_SET "/bmp/") + name);
  }
  // Rows are stepped by mStride, not mWidth. There is no bounds check, and the image must be
  // locked so that mpBits is valid.
  static uint8_t Pixel(CBackBuffer& image, int32_t x, int32_t y) { return image.mpBits[y * image.mStride + x]; }
};

TEST_F(GeneratedControlsDialogImagesTest, ThePanelBackgroundIsTheDialogsEmptyPanelArea) {
  CBackBuffer dialog(Path("input.bmp").c_str());
  CBackBuffer background(Path("input_b.bmp").c_str());
  ASSERT_EQ(dialog.mWidth, 580);
  ASSERT_EQ(dialog.mHeight, 430);
  ASSERT_EQ(background.mWidth, 500);
  ASSERT_EQ(background.mHeight, 217);
  ASSERT_GT(dialog.Lock(), 0);
  ASSERT_GT(background.Lock(), 0);
  // Background pixel (x, y) must equal dialog pixel (40 + x, 9 + y). For example, (0, 0) maps to
  // (40, 9), and (499, 216) maps to (539, 225), which is still inside the 580 x 430 dialog.
  for (int32_t y = 0; y < background.mHeight; ++y)
    for (int32_t x = 0; x < background.mWidth; ++x)
      ASSERT_EQ(Pixel(background, x, y), Pixel(dialog, 40 + x, 9 + y)) << x << ", " << y;
  background.Unlock();
  dialog.Unlock();
}

// The key regions, read from the same sources the resource file is made from, each lie on
// a key face of the picture.
TEST_F(GeneratedControlsDialogImagesTest, EveryKeyRegionLiesOnAKeyFace) {
  CBackBuffer keyboard(Path("keyboard.bmp").c_str());
  ASSERT_EQ(keyboard.mWidth, 500);
  ASSERT_EQ(keyboard.mHeight, 200);
  ASSERT_GT(keyboard.Lock(), 0);
  // Each hot spot source is read from the source data and parsed on its own, so a failure names
  // the file it came from.
  for (const char* file : {"201-keys.hspt", "301-pad-on.hspt", "401-pad-off.hspt"}) {
    std::string text, error;
    ASSERT_TRUE(platform::ReadWholeFile(platform::ToGamePath(std::string(HALVORINE_SOURCE_DATA "/resources/") + file), text));
    std::vector<HotSpot> keys;
    ASSERT_TRUE(ParseHotSpotText(text, file, keys, error)) << error;
    for (const HotSpot& key : keys) {
      platform::Rect r;
      key.GetBounds(r);
      // The centre uses integer division: bounds 10..25 give x = 17. EXPECT keeps checking the
      // remaining keys after a miss.
      EXPECT_EQ(Pixel(keyboard, (r.left + r.right) / 2, (r.top + r.bottom) / 2), kKeyFace) << file << " " << key.GetId();
    }
  }
  keyboard.Unlock();
}

}  // namespace
