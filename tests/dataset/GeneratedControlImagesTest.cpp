// Checks the control bitmaps of the data set the build generated, as the toolkit reads them.
#include <gtest/gtest.h>

#include <string>

#include "Drovane/graphics/BackBuffer.h"
#include "Drovane/graphics/DirectDrawObject.h"
#include "platform/system/Process.h"

namespace {

// width and height are one frame's size. The frames sit side by side, so the bitmap is width times
// frames wide.
struct ControlImageCase {
  const char* name;
  int32_t width;
  int32_t height;
  int32_t frames;
};

class GeneratedControlImagesTest : public testing::TestWithParam<ControlImageCase> {
protected:
  void SetUp() override { ASSERT_EQ(DDEnable(), 0u); }
  void TearDown() override { DDDisable(); }
};

// Every frame is drawn: no frame is left wholly transparent, and frames differ.
TEST_P(GeneratedControlImagesTest, HasItsFramesAtTheirSize) {
  const ControlImageCase& c = GetParam();
  CBackBuffer image(platform::ToGamePath(std::string(HALVORINE_DATA_SET "/bmp/") + c.name).c_str());
  ASSERT_EQ(image.mWidth, c.width * c.frames);
  ASSERT_EQ(image.mHeight, c.height);
  ASSERT_GT(image.Lock(), 0);
  std::vector<std::string> frames;
  for (int32_t frame = 0; frame < c.frames; ++frame) {
    std::string pixels;
    for (int32_t y = 0; y < c.height; ++y) {
      // Frame f starts f times the frame width into each row, and the stride steps from row to
      // row.
      pixels.append(reinterpret_cast<const char*>(image.mpBits + y * image.mStride + frame * c.width),
                    static_cast<size_t>(c.width));
    }
    // 0xFE is 254, the value of kTransparent, so each frame needs at least one drawn pixel.
    EXPECT_NE(pixels.find_first_not_of('\xFE'), std::string::npos) << c.name << " frame " << frame;
    // Every frame is compared with all the earlier ones, so any two equal frames fail.
    for (const std::string& earlier : frames) EXPECT_NE(pixels, earlier) << c.name << " frame " << frame;
    frames.push_back(pixels);
  }
  image.Unlock();
}

INSTANTIATE_TEST_SUITE_P(Controls, GeneratedControlImagesTest,
                         testing::Values(ControlImageCase{"button.bmp", 80, 28, 3},
                                         ControlImageCase{"chkupbtn.bmp", 80, 28, 3},
                                         ControlImageCase{"check.bmp", 20, 20, 4},
                                         ControlImageCase{"radio.bmp", 20, 20, 4},
                                         ControlImageCase{"sndbtn.bmp", 80, 25, 3},
                                         ControlImageCase{"rendchk.bmp", 59, 28, 4}),
                         [](const testing::TestParamInfo<ControlImageCase>& info) {
                           // The case name is the file name up to its first dot, or the whole name
                           // if it has none.
                           std::string name = info.param.name;
                           return name.substr(0, name.find('.'));
                         });

// A second instantiation with its own prefix and the same name generator.
INSTANTIATE_TEST_SUITE_P(ControlsDialog, GeneratedControlImagesTest,
                         testing::Values(ControlImageCase{"keylight.bmp", 5, 8, 2},
                                         ControlImageCase{"nontext.bmp", 13, 10, 10},
                                         ControlImageCase{"jbutton.bmp", 26, 23, 6},
                                         ControlImageCase{"jslider.bmp", 29, 52, 9},
                                         ControlImageCase{"jhandle.bmp", 40, 80, 9},
                                         ControlImageCase{"jhbase.bmp", 24, 70, 3}),
                         [](const testing::TestParamInfo<ControlImageCase>& info) {
                           std::string name = info.param.name;
                           return name.substr(0, name.find('.'));
                         });

}  // namespace
