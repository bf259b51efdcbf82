/*
 * Tests the golden-image check on small indexed frames drawn through the game palette. Each
 * fixture copies the stored reference PNGs into a temporary folder and points the check at that
 * folder. When a check fails it leaves "<name>.actual.png" beside the reference, and the tests
 * read that picture back and then delete it. The text-region tests have no stored reference: a
 * first check fails for lack of one, and its actual picture is renamed into place to become the
 * reference for the checks after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "imagefiles/PngFile.h"
#include "support/ImageCheck.h"
#include "support/TempFolder.h"

namespace {

// Built from __FILE__ and two parent_path steps, so the folder is found from the source tree
// rather than from the working directory.
const std::filesystem::path kGolden = std::filesystem::path(__FILE__).parent_path().parent_path() / "golden";

// A 3 by 2 frame in a 4-byte stride: the static colours 249 to 254.
struct SmallFrame {
  // Row 0 is bytes 0 to 2 and row 1 is bytes 4 to 6; bytes 3 and 7 are the padding that the 4-byte
  // stride skips.
  uint8_t bits[8] = {249, 250, 251, 0, 252, 253, 254, 0};
  FrameView View() { return {bits, 3, 2, 4}; }
};

// The check works on a private copy of its references: the same test may run in another
// process at the same time, and each must find the picture it left beside them.
class ImageCheckTest : public testing::Test {
protected:
  // Runs after the members are initialised, so references already names the temporary folder. Only
  // these four references are copied; the text tests make their own.
  ImageCheckTest() {
    for (const char* name : {"image_check_small", "image_check_region", "image_check_mismatch", "image_check_left_out"})
      std::filesystem::copy_file(kGolden / (std::string(name) + ".png"), references / (std::string(name) + ".png"));
  }

  // Runs the check and takes away the picture it left.
  testing::AssertionResult CheckAndTidy(const FrameView& frame, const std::string& name, RgbImage* left = nullptr,
                                        const std::vector<platform::Rect>& leftOut = {}) {
    testing::AssertionResult result = MatchesGoldenImage(frame, GamePalette(), name, leftOut);
    const std::filesystem::path actual = references / (name + ".actual.png");
    std::string message;
    // The read's message is ignored; callers that pass left look at the image's size and pixels
    // instead.
    if (left) ReadPng(actual.string(), *left, message);
    // When the check passed and left nothing, remove just returns false, so it is called without
    // first checking.
    std::filesystem::remove(actual);
    return result;
  }

  // Order matters: references is built from folder, and golden from references, so these three
  // must stay declared in this order.
  TempFolder folder;
  const std::filesystem::path references{folder.System()};
  ScopedGoldenFolder golden{references};
};

}  // namespace

TEST_F(ImageCheckTest, PassesOnTheStoredPicture) {
  SmallFrame frame;
  EXPECT_TRUE(CheckAndTidy(frame.View(), "image_check_small"));
  // The region takes columns 1 and 2 of both rows, so it is checked as a 2 by 2 picture against
  // its own reference.
  EXPECT_TRUE(CheckAndTidy(FrameRegion(frame.View(), {1, 0, 3, 2}), "image_check_region"));
}

TEST_F(ImageCheckTest, AMismatchWritesWhatWasDrawnAndNamesBoth) {
  SmallFrame frame;
  // Byte 5 is row 1 (offset 4) plus column 1, which is pixel (1, 1), the pixel the message must
  // name.
  frame.bits[5] = 255;
  RgbImage left;
  const testing::AssertionResult result = CheckAndTidy(frame.View(), "image_check_mismatch", &left);
  ASSERT_FALSE(result);
  const std::string message = result.message();
  EXPECT_NE(message.find("pixel (1, 1) differs"), std::string::npos) << message;
  EXPECT_NE(message.find("image_check_mismatch.png"), std::string::npos);
  EXPECT_NE(message.find("image_check_mismatch.actual.png"), std::string::npos);
  ASSERT_EQ(left.width, 3);
  // The left picture has 3 bytes per pixel, so pixel (1, 1) starts at (1 × 3 + 1) × 3 = 12.
  EXPECT_EQ(left.pixels[3 * 4 + 0], 255);  // white where 253 (blue) was
  EXPECT_EQ(left.pixels[3 * 4 + 1], 255);
}

TEST_F(ImageCheckTest, NoReferenceFailsAndWritesTheActualPicture) {
  SmallFrame frame;
  RgbImage left;
  // With no stored reference the check still writes the frame, here 3 by 2, as the actual picture.
  const testing::AssertionResult result = CheckAndTidy(frame.View(), "image_check_never_stored", &left);
  EXPECT_FALSE(result);
  EXPECT_EQ(left.height, 2);
}

TEST_F(ImageCheckTest, LeftOutRectanglesAreNotCompared) {
  SmallFrame frame;
  frame.bits[0] = 7;
  frame.bits[4] = 9;
  frame.bits[5] = 8;
  // {0, 0, 1, 2} covers column 0 of both rows (bytes 0 and 4), and {1, 1, 2, 2} covers pixel (1,
  // 1) (byte 5), so every change lies in a left-out area.
  EXPECT_TRUE(CheckAndTidy(frame.View(), "image_check_left_out", nullptr, {{0, 0, 1, 2}, {1, 1, 2, 2}}));
  // Byte 1 is pixel (1, 0), which neither rectangle covers, so the same check must now fail.
  frame.bits[1] = 1;
  EXPECT_FALSE(CheckAndTidy(frame.View(), "image_check_left_out", nullptr, {{0, 0, 1, 2}, {1, 1, 2, 2}}));
}

namespace {

// A 40 by 10 frame of index 0 with a "glyph" of index 255 (a 3 by 5 block) whose left
// column is at x; the reference holds it at x = 10 inside the text region 5..35 by 0..10.
struct TextFrame {
  std::vector<uint8_t> bits = std::vector<uint8_t>(400, 0);
  explicit TextFrame(int32_t x) {
    // Fills columns x to x + 2 of rows 2 to 6. With the stride of 40, row r starts at byte r × 40.
    for (int32_t row = 2; row < 7; ++row) std::fill_n(&bits[static_cast<size_t>(row * 40 + x)], 3, uint8_t{255});
  }
  FrameView View() { return {bits.data(), 40, 10, 40}; }
};

// The region runs from x 5 to 35 across all 10 rows, so a glyph at x 9 to 13 and the stray pixel
// at (20, 8) both lie inside it.
const std::vector<TextRegion> kTextRegion = {{"glyph", {5, 0, 35, 10}}};

}  // namespace

TEST_F(ImageCheckTest, TextRegionsTakeAFontUpdateButNotAnotherText) {
  {
    TextFrame reference(10);
    // No reference exists yet, so this check has to fail. The actual picture it leaves becomes the
    // reference on the next line.
    ASSERT_FALSE(MatchesGoldenImageWithText(reference.View(), GamePalette(), "image_check_text", kTextRegion));
    std::filesystem::rename(references / "image_check_text.actual.png", references / "image_check_text.png");
  }
  struct Case {
    const char* what;
    int32_t glyphX;
    bool strayPixel;  // one pixel changed beside the glyph
    bool matches;
  };
  // A glyph moved by one pixel, even together with a stray pixel inside the region, still matches;
  // a move of three pixels does not.
  const Case cases[] = {
      {"as stored", 10, false, true},
      {"moved a pixel right", 11, false, true},
      {"moved a pixel left with a stray pixel", 9, true, true},
      {"moved three pixels", 13, false, false},
  };
  for (const Case& c : cases) {
    TextFrame frame(c.glyphX);
    // Byte 8 × 40 + 20 is pixel (20, 8), below the glyph's rows 2 to 6 and inside the text region.
    if (c.strayPixel) frame.bits[8 * 40 + 20] = 255;
    const testing::AssertionResult result =
        MatchesGoldenImageWithText(frame.View(), GamePalette(), "image_check_text", kTextRegion);
    EXPECT_EQ(static_cast<bool>(result), c.matches) << c.what << ": " << result.message();
    if (!c.matches) {
      EXPECT_NE(std::string(result.message()).find("text \"glyph\""), std::string::npos) << c.what;
    }
    // Removed on every pass so that a picture left by one case cannot remain for the next.
    std::filesystem::remove(references / "image_check_text.actual.png");
  }
}

TEST_F(ImageCheckTest, OutsideTheTextRegionsEveryPixelCounts) {
  TextFrame reference(10);
  // The same bootstrap as above, under its own name, so this test does not depend on the other
  // test's reference.
  ASSERT_FALSE(MatchesGoldenImageWithText(reference.View(), GamePalette(), "image_check_text_edge", kTextRegion));
  std::filesystem::rename(references / "image_check_text_edge.actual.png", references / "image_check_text_edge.png");
  TextFrame frame(10);
  // Byte 5 × 40 + 36 is pixel (36, 5), one column past the region's right edge of 35, so it must
  // be compared exactly.
  frame.bits[5 * 40 + 36] = 255;
  const testing::AssertionResult result =
      MatchesGoldenImageWithText(frame.View(), GamePalette(), "image_check_text_edge", kTextRegion);
  EXPECT_FALSE(result);
  EXPECT_NE(std::string(result.message()).find("pixel (36, 5) differs"), std::string::npos) << result.message();
  std::filesystem::remove(references / "image_check_text_edge.actual.png");
}
