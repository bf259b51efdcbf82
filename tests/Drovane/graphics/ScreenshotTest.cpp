/*
 * Tests screenshot writing. EncodePcxRow run-length encodes one row in the PCX form.
 * SaveScreenshot takes a frame from the installed provider and writes it, with the system palette,
 * as the next free screenNN.pcx in the user folder; WriteScreenshotPcx writes to a given path.
 * Each written file is decoded back to check its size, pixels and palette.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "Drovane/files/DataPaths.h"
#include "Drovane/graphics/PcxImage.h"
#include "Drovane/graphics/Screenshot.h"
#include "platform/display/SystemPalette.h"
#include "support/IsolatedFiles.h"
#include "support/PcxDecoder.h"

namespace {

std::vector<uint8_t> Encode(const std::vector<uint8_t>& pixels, int32_t width) {
  std::vector<uint8_t> out;
  // The encoder answers how many pixels it consumed, which must be the whole width.
  EXPECT_EQ(EncodePcxRow(out, pixels.data(), width), width);
  return out;
}

TEST(PcxRowTest, EncodesRunsThatNeverCrossTheRowsEnd) {
  // 640 sevens encode the same whatever byte follows the row.
  std::vector<uint8_t> expected;
  // A count byte holds at most 63 (0xC0 | 63 = 0xFF). Ten such runs make 630, then a count byte
  // 0xC9 for 9 and a single 7 complete the 640.
  for (int i = 0; i < 10; ++i) expected.insert(expected.end(), {0xFF, 0x07});
  expected.insert(expected.end(), {0xC9, 0x07, 0x07});
  // The byte after the row is 7 or 8, and neither may join the last run.
  for (uint8_t after : {uint8_t{7}, uint8_t{8}}) {
    std::vector<uint8_t> row(641, 7);
    row[640] = after;
    EXPECT_EQ(Encode(row, 640), expected) << "followed by " << int{after};
  }
  struct Case {
    std::vector<uint8_t> pixels;
    int32_t width;
    std::vector<uint8_t> encoded;
  };
  // Values at or above 0xC0 always get a count byte of 1, as 0xC5, 0xC0 and each 0xFF show, while
  // 0x3F stands alone. The two 0x20s come out as a count-one pair and a plain byte, and a width of
  // 0 writes nothing.
  for (const Case& c : {Case{{0x01, 0xC5, 0x02}, 3, {0x01, 0xC1, 0xC5, 0x02}}, Case{{0x3F}, 1, {0x3F}},
                        Case{{0x20, 0x20, 0x21}, 3, {0xC1, 0x20, 0x20, 0x21}}, Case{{0xC0}, 1, {0xC1, 0xC0}},
                        Case{{0xFF, 0xFF}, 2, {0xC1, 0xFF, 0xC1, 0xFF}}, Case{{5}, 0, {}}}) {
    EXPECT_EQ(Encode(c.pixels, c.width), c.encoded);
  }
}

class ScreenshotTest : public testing::Test {
protected:
  void SetUp() override {
    platform::ResetSystemPalette();
    gDataPaths.SetRoots(files.folder.Game("a"), files.folder.Game("b"));
    // A pitch of 40 over a width of 37 leaves three padding bytes per row, which must never reach
    // the file.
    pixels.resize(static_cast<size_t>(kPitch * kHeight));
    // Every seventh byte is 200, and the others climb by one every 50 bytes, so the rows hold both
    // runs and single bytes.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i % 7 == 0 ? 200 : i / 50);
  }
  // The frame provider is global, so each test clears it.
  void TearDown() override { SetScreenshotFrameProvider(nullptr); }

  void ProvideFrame(ScreenshotFrame frame) {
    SetScreenshotFrameProvider([frame] { return frame; });
  }
  std::string Written(const std::string& name) { return files.folder.Read("xdg/halvorine/" + name); }
  bool WrittenExists(const std::string& name) { return files.folder.Exists("xdg/halvorine/" + name); }

  static constexpr int32_t kWidth = 37;
  static constexpr int32_t kHeight = 9;
  static constexpr int32_t kPitch = 40;
  IsolatedFiles files;
  std::vector<uint8_t> pixels;
};

TEST_F(ScreenshotTest, DecodesBackToTheFrameAndTheSystemPalette) {
  ProvideFrame({pixels.data(), kWidth, kHeight, kPitch});
  ASSERT_EQ(SaveScreenshot(), 1);
  DecodedPcx decoded;
  ASSERT_TRUE(DecodePcx(Written("screen00.pcx"), decoded));
  EXPECT_EQ(decoded.width, kWidth);
  EXPECT_EQ(decoded.height, kHeight);
  std::vector<uint8_t> expected;
  for (int32_t y = 0; y < kHeight; ++y) {
    // Only the first kWidth bytes of each pitch-wide row are expected.
    expected.insert(expected.end(), pixels.begin() + y * kPitch, pixels.begin() + y * kPitch + kWidth);
  }
  EXPECT_EQ(decoded.pixels, expected);
  platform::PaletteEntry system[256];
  ASSERT_TRUE(platform::GetSystemPaletteEntries(0, 256, system));
  for (size_t i = 0; i < 256; ++i) {
    EXPECT_EQ(decoded.palette[i], (platform::Rgb{system[i].red, system[i].green, system[i].blue})) << i;
  }
  const std::string file = Written("screen00.pcx");
  // The header opens with the PCX marker 0x0A, version 5, run-length encoding 1 and 8 bits per
  // pixel.
  EXPECT_EQ(file.substr(0, 4), std::string("\x0A\x05\x01\x08", 4));
}

TEST_F(ScreenshotTest, TakesTheNextFreeNameAndKeepsEarlierOnes) {
  ProvideFrame({pixels.data(), kWidth, kHeight, kPitch});
  // screen01.pcx is held by a file of the user's own, so the three saves use 00, 02 and 03 and
  // leave it as it was.
  files.folder.Write("xdg/halvorine/screen01.pcx", "mine");
  ASSERT_EQ(SaveScreenshot(), 1);
  ASSERT_EQ(SaveScreenshot(), 1);
  ASSERT_EQ(SaveScreenshot(), 1);
  EXPECT_EQ(Written("screen01.pcx"), "mine");
  for (const char* name : {"screen00.pcx", "screen02.pcx", "screen03.pcx"}) {
    DecodedPcx decoded;
    EXPECT_TRUE(DecodePcx(Written(name), decoded)) << name;
  }
  // Nothing is written under the data root a.
  EXPECT_FALSE(files.folder.Exists("a/screen00.pcx"));
}

TEST_F(ScreenshotTest, WritesNothingWithoutAFrame) {
  // An empty frame, null pixels, a zero width or height, or a pitch smaller than the width each
  // make SaveScreenshot write nothing and answer 0.
  for (const ScreenshotFrame& frame : {ScreenshotFrame{}, ScreenshotFrame{nullptr, kWidth, kHeight, kPitch},
                                       ScreenshotFrame{pixels.data(), 0, kHeight, kPitch},
                                       ScreenshotFrame{pixels.data(), kWidth, 0, kPitch},
                                       ScreenshotFrame{pixels.data(), kWidth, kHeight, kWidth - 1}}) {
    ProvideFrame(frame);
    EXPECT_EQ(SaveScreenshot(), 0);
  }
  SetScreenshotFrameProvider(nullptr);
  EXPECT_EQ(SaveScreenshot(), 0);
  // Not even the folder is created.
  EXPECT_FALSE(files.folder.Exists("xdg/halvorine"));
}

// A file stands where the folder should be: nothing can be created below it.
TEST_F(ScreenshotTest, AFailedWriteLeavesNoFile) {
  ProvideFrame({pixels.data(), kWidth, kHeight, kPitch});
  files.folder.Write("xdg/halvorine/blocked", "a file");
  // A file stands at the folder's path, so the folder cannot be made and the write answers 0.
  EXPECT_EQ(WriteScreenshotPcx(files.folder.Game("xdg/halvorine/blocked/shot.pcx")), 0);
  EXPECT_EQ(files.folder.Read("xdg/halvorine/blocked"), "a file");
  // Only the blocking file remains, so no partial file was left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(files.folder.System("xdg/halvorine")),
                          std::filesystem::directory_iterator()), 1);
}

}  // namespace
