/*
 * Tests GdiFont, which holds a face, height, width and style flags. It makes a platform TextFont
 * in mhFont only when its last constructor argument asks for one or when Create is called.
 * SetAttributes changes the description and the made font, copies make their own font only if the
 * source has one, and MeasureText sizes a block of lines through the made font. The static
 * AddFontFile and RemoveFontFile register a font file's family in the platform registry and take
 * it out again. These tests depend on the named faces and font file being installed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Drovane/text/GdiFont.h"
#include "platform/text/FontRegistry.h"

namespace {

// A monospaced font file expected on the machine.
constexpr const char* kMonoFile = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";

TEST(GdiFontTest, DefaultDescribesArial12AndMakesNothing) {
  GdiFont font;
  EXPECT_EQ(font.mFace, "arial");
  EXPECT_EQ(font.mHeight, 12);
  EXPECT_EQ(font.mWidth, 0);
  EXPECT_EQ(font.mFlags, 0u);
  EXPECT_FALSE(font.mhFont);
}

TEST(GdiFontTest, MakesTheFontOnlyWhenAskedAndNeverForAnEmptyFace) {
  EXPECT_TRUE(GdiFont("Arial", 16, 0, 0, 1).mhFont);
  // A last argument of 0 only describes the font and makes nothing.
  EXPECT_FALSE(GdiFont("Arial", 16, 0, 0, 0).mhFont);
  GdiFont empty("", 16, 0, 0, 1);
  EXPECT_FALSE(empty.mhFont);
  // Create refuses an empty face and returns 0.
  EXPECT_EQ(empty.Create(), 0);
}

TEST(GdiFontTest, StyleFlagsGiveTheStyle) {
  GdiFont boldItalic("Arial", 16, 0, kFontBold | kFontItalic, 1);
  ASSERT_TRUE(boldItalic.mhFont);
  EXPECT_TRUE(boldItalic.mhFont->Request().bold);
  EXPECT_TRUE(boldItalic.mhFont->Request().italic);
  GdiFont regular("Arial", 16, 0, 0, 1);
  ASSERT_TRUE(regular.mhFont);
  EXPECT_FALSE(regular.mhFont->Request().bold);
  EXPECT_FALSE(regular.mhFont->Request().italic);
  // The bold italic font measures wider than the regular one.
  EXPECT_GT(boldItalic.mhFont->Measure("Heli"), regular.mhFont->Measure("Heli"));
}

TEST(GdiFontTest, SetAttributesWithZerosKeepsTheFont) {
  GdiFont font("Arial", 16, 0, 0, 1);
  const platform::TextFont* before = font.mhFont.get();
  // Zeros keep the same font object; a non-zero height is stored and requested from the made font.
  font.SetAttributes(0, 0, 0);
  EXPECT_EQ(font.mhFont.get(), before);
  font.SetAttributes(28, 0, 0);
  EXPECT_EQ(font.mHeight, 28);
  ASSERT_TRUE(font.mhFont);
  EXPECT_EQ(font.mhFont->Request().height, 28);
}

TEST(GdiFontTest, HeightIsTheCellAboveZeroAndTheCharacterBelow) {
  for (int32_t height : {12, 16, 28}) {
    GdiFont cell("Arial", height, 0, 0, 1);
    ASSERT_TRUE(cell.mhFont);
    // A positive height is the cell height, coming out at most 2 pixels short. A negative height
    // sets the character height, so the cell comes out taller.
    EXPECT_LE(cell.mhFont->CellHeight(), height);
    EXPECT_GE(cell.mhFont->CellHeight(), height - 2);
    GdiFont character("Arial", -height, 0, 0, 1);
    ASSERT_TRUE(character.mhFont);
    EXPECT_GT(character.mhFont->CellHeight(), height);
  }
  GdiFont zero("Arial", 0, 0, 0, 1);
  GdiFont twelve("Arial", 12, 0, 0, 1);
  // A height of 0 gives the same cell as the default 12.
  EXPECT_EQ(zero.mhFont->CellHeight(), twelve.mhFont->CellHeight());
}

TEST(GdiFontTest, WidthScalesTheGlyphsToTheAverageWidth) {
  GdiFont wide("Arial", 16, 20, 0, 1);
  ASSERT_TRUE(wide.mhFont);
  // A width of 20 makes ten average glyphs measure about 200 pixels without changing the cell
  // height.
  EXPECT_NEAR(wide.mhFont->Measure("xxxxxxxxxx"), 200, 10);
  GdiFont own("Arial", 16, 0, 0, 1);
  EXPECT_EQ(wide.mhFont->CellHeight(), own.mhFont->CellHeight());
}

TEST(GdiFontTest, MeasuringANullTextGivesOneLine) {
  GdiFont font("Arial", 16, 0, 0, 1);
  int32_t width = -1, height = -1;
  // Null text measures as one cell-high line as wide as "X", and the call returns 1.
  ASSERT_EQ(font.MeasureText(nullptr, &width, &height), 1);
  EXPECT_EQ(height, font.mhFont->CellHeight());
  EXPECT_EQ(width, font.mhFont->Measure("X"));
  // CRLF splits the lines. The height is two cells and the width is that of "one two", the longer
  // line.
  ASSERT_EQ(font.MeasureText("one two\r\nthree", &width, &height), 1);
  EXPECT_EQ(height, 2 * font.mhFont->CellHeight());
  EXPECT_EQ(width, font.mhFont->Measure("one two"));
}

TEST(GdiFontTest, MeasuringWithoutAFontLeavesTheOutputs) {
  GdiFont font("Arial", 16, 0, 0, 0);
  int32_t width = -1, height = -1;
  // Without a made font the call returns 0 and leaves both outputs untouched.
  EXPECT_EQ(font.MeasureText("x", &width, &height), 0);
  EXPECT_EQ(width, -1);
  EXPECT_EQ(height, -1);
}

TEST(GdiFontTest, CopiesMakeAFontOnlyWhenTheSourceHasOne) {
  GdiFont described("MS Sans Serif", 16, 0, kFontBold, 0);
  GdiFont copy(described);
  EXPECT_EQ(copy.mFace, "MS Sans Serif");
  EXPECT_EQ(copy.mFlags, kFontBold);
  EXPECT_FALSE(copy.mhFont);
  GdiFont made("Arial", 12, 0, 0, 1);
  copy = made;
  ASSERT_TRUE(copy.mhFont);
  // Assigning from a font that has one makes a separate object; assigning to itself keeps the same
  // one.
  EXPECT_NE(copy.mhFont.get(), made.mhFont.get());
  const platform::TextFont* before = copy.mhFont.get();
  GdiFont& self = copy;
  copy = self;
  EXPECT_EQ(copy.mhFont.get(), before);
}

TEST(GdiFontTest, AnAddedFileServesItsFamilyUntilRemoved) {
  const auto has = [](const std::string& name) {
    const std::vector<std::string> names = platform::FontFamilyNames();
    return std::find(names.begin(), names.end(), name) != names.end();
  };
  EXPECT_TRUE(has("Arial"));
  EXPECT_TRUE(has("Bulgarian Ariel"));
  // Adding returns 1, and the family then resolves from a lower-case face name.
  ASSERT_EQ(GdiFont::AddFontFile(kMonoFile), 1);
  EXPECT_TRUE(has("DejaVu Sans Mono"));
  GdiFont mono("dejavu sans mono", 16, 0, 0, 1);
  ASSERT_TRUE(mono.mhFont);
  // A monospaced face gives narrow and wide letters the same width.
  EXPECT_EQ(mono.mhFont->Measure("iiii"), mono.mhFont->Measure("mmmm"));
  EXPECT_EQ(GdiFont::RemoveFontFile(kMonoFile), 1);
  EXPECT_FALSE(has("DejaVu Sans Mono"));
  // A second removal returns 0, as does adding a file that does not exist.
  EXPECT_EQ(GdiFont::RemoveFontFile(kMonoFile), 0);
  EXPECT_EQ(GdiFont::AddFontFile("/nonexistent/font.ttf"), 0);
}

}  // namespace
