/*
 * Tests FontDescription parsing and BitmapFont. BitmapFont loads a glyph picture and a
 * profile-style description, and from them builds ink boxes and advance widths for each glyph. It
 * then measures text, finds line breaks, and draws single runs, aligned lines and wrapped
 * paragraphs in clipped and unclipped forms. Each fixture test writes the font through
 * BitmapFontFixture, loads it, renders a 20 x 11 back buffer as characters, and compares it with
 * where "AB" should land. Damaged descriptions go through every drawing path to show the font
 * draws what it can and that wrapping returns.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Drovane/text/BitmapFont.h"
#include "BitmapFontFixture.h"
#include "Drovane/text/FontDescription.h"
#include "platform/files/ProfileFile.h"

using platform::Rect;

namespace {

// The paper index differs from the inks 5 and 6 and from the glyph picture's transparent 0, so any
// pixel the font writes stands out.
constexpr uint8_t kFontPaper = 9;

class BitmapFontTest : public BitmapFontFixture {
protected:
  // Font and buffer are released before the base class's teardown runs.
  void TearDown() override {
    font.reset();
    dest.reset();
    BitmapFontFixture::TearDown();
  }

  // Each detail line replaces or adds a description key. The constructor's 3 is overridden by the
  // description's Language on Load.
  void Load(const std::vector<std::string>& detail = {}) {
    font = std::make_unique<BitmapFont>(WriteFont(Description(detail)), 3);
    font->Load();
    // 20 x 11 holds two 5-row lines plus a spare row, and five glyphs across.
    dest = std::make_unique<CBackBuffer>(20, 11);
    dest->FillRect(kFontPaper, nullptr);
  }

  // The destination as rows of '.' (paper), 'a' (5), 'b' (6).
  std::vector<std::string> Picture() {
    std::vector<std::string> picture;
    for (const auto& row : PixelRows(*dest)) {
      std::string line;
      // '?' flags any other index, for example a transparent 0 copied through.
      for (uint8_t pixel : row) line += pixel == kFontPaper ? '.' : pixel == 5 ? 'a' : pixel == 6 ? 'b' : '?';
      picture.push_back(line);
    }
    return picture;
  }

  // An empty picture with "AB" drawn with its top-left at (x, y).
  static std::vector<std::string> ExpectedAB(int32_t x, int32_t y) {
    std::vector<std::string> picture(11, std::string(20, '.'));
    const char* glyphs[] = {"aa......", "a....b..", "aa...bb."};
    for (int32_t row = 0; row < 3; ++row) {
      for (int32_t col = 0; col < 8; ++col) {
        const int32_t px = x + 1 + col, py = y + 1 + row;
        if (glyphs[row][col] != '.' && px >= 0 && px < 20 && py >= 0 && py < 11) picture[py][px] = glyphs[row][col];
      }
    }
    return picture;
  }

  std::unique_ptr<BitmapFont> font;
  std::unique_ptr<CBackBuffer> dest;
};

// Groups are separated by one space or by several spaces.
TEST(FontDescriptionTest, ReadsEveryKeyAndSplitsGroupsAtAnyRunOfSpaces) {
  platform::ProfileFile profile;
  profile.Parse(
      "[Header]\nPitch=7\n[Detail 1]\nHeight=12\nLanguage=2\nCharacterSet=3\nStartCharacter=48\n"
      "CharacterCount=3\nRectChars=0,0,5,9    5,0,10,9 10,0,14,9\nFontImageFileName=digits.bmp\n");
  const FontDescription description = ReadFontDescription(profile);
  EXPECT_EQ(description.pitch, 7);
  EXPECT_EQ(description.height, 12);
  EXPECT_EQ(description.language, 2);
  EXPECT_EQ(description.characterSet, 3);
  EXPECT_EQ(description.startCharacter, 48);
  EXPECT_EQ(description.characterCount, 3);
  EXPECT_EQ(description.imageFileName, "digits.bmp");
  EXPECT_EQ(description.cells, (std::vector<Rect>{{0, 0, 5, 9}, {5, 0, 10, 9}, {10, 0, 14, 9}}));
}

TEST(FontDescriptionTest, MissingKeysReadAsTheProfileDefaults) {
  // With no keys at all, numbers read as the profile default -9999, the name reads empty, and
  // there are no cells.
  const FontDescription description = ReadFontDescription(platform::ProfileFile{});
  EXPECT_EQ(description.height, -9999);
  EXPECT_EQ(description.startCharacter, -9999);
  EXPECT_EQ(description.imageFileName, "");
  EXPECT_TRUE(description.cells.empty());
}

TEST(FontDescriptionTest, GroupsStopAtTheTextsEndAndAtTheFirstBadGroup) {
  struct Case {
    const char* text;
    int32_t count;
    size_t parsed;
  };
  // The count caps the groups (asking 5 of 2 gives 2), and a non-positive count gives none.
  // Parsing stops at the first group with a non-number, three fields or an out-of-range value,
  // without skipping to later groups. Leading and trailing spaces are ignored.
  for (const Case& c : {Case{"1,2,3,4 5,6,7,8", 5, 2}, Case{"1,2,3,4 5,6,x,8 9,9,9,9", 3, 1},
                        Case{"1,2,3,4", -9999, 0}, Case{"1,2,3", 1, 0}, Case{"1,2,3,99999999999", 1, 0},
                        Case{"", 100, 0}, Case{" 1,2,3,4  ", 1, 1}}) {
    EXPECT_EQ(ParseRectChars(c.text, c.count).size(), c.parsed) << c.text;
  }
}

TEST_F(BitmapFontTest, LoadReadsTheTablesAndTheInkBoxes) {
  Load();
  EXPECT_EQ(font->mLanguage, 1);  // the description's, not the constructor's 3
  EXPECT_EQ(font->mHeight, 5);
  ASSERT_EQ(font->mCellRects.size(), 95u);
  // An ink box is the tight bounding box of the glyph's non-zero pixels, measured within its cell.
  // A's ink covers columns 1 to 2 and rows 1 to 3, giving (1, 1, 3, 4). B's ink covers picture
  // columns 6 and 7 in a cell starting at 4, giving (2, 2, 4, 4).
  EXPECT_EQ(font->mInkRects[font->GlyphIndex('A')], (Rect{1, 1, 3, 4}));
  EXPECT_EQ(font->mInkRects[font->GlyphIndex('B')], (Rect{2, 2, 4, 4}));
  // An empty cell has an empty ink box but still advances by its width.
  EXPECT_EQ(font->mInkRects[font->GlyphIndex(' ')], (Rect{0, 0, 0, 0}));
  // The advance is the cell's width: 12 - 8 = 4.
  EXPECT_EQ(font->mAdvanceWidths[font->GlyphIndex(' ')], 4);
  ASSERT_NE(font->mpGlyphBuffer, nullptr);
  // Index 0 is transparent, so a glyph's blank pixels leave the destination as it was.
  EXPECT_TRUE(font->mpGlyphBuffer->mTransparent);
  EXPECT_EQ(font->mpGlyphBuffer->mTransparentIndex, 0);
  font->Unload();
  EXPECT_EQ(font->mpGlyphBuffer, nullptr);
  // Unload frees the picture but keeps the tables.
  EXPECT_EQ(font->mCellRects.size(), 95u);
}

TEST_F(BitmapFontTest, MeasuresWithoutTrailingSpacesOrCharactersOutsideTheFont) {
  Load();
  struct Case {
    const char* text;
    int32_t length;
    int32_t width;
    int32_t count;
  };
  // Width and count end at the last character that is neither a space nor without a glyph. In
  // "A\xE9 B", é adds no width, so the width is 4 + 0 + 4 + 4 = 12, but é still counts inside the
  // run. As a trailing character it is dropped like a space.
  for (const Case& c : {Case{"AB", 2, 8, 2}, Case{"AB  ", 4, 8, 2}, Case{"A B ", 4, 12, 3}, Case{"   ", 3, 0, 0},
                        Case{"", 0, 0, 0}, Case{"A\xE9", 2, 4, 1}, Case{"A\xE9 B", 4, 12, 4}}) {
    int32_t count = -1;
    EXPECT_EQ(font->MeasureText(c.text, c.length, count), c.width) << c.text;
    EXPECT_EQ(count, c.count) << c.text;
  }
  EXPECT_EQ(font->MeasureRun("A\xE9" "B", 3), 8);  // é (233) has no glyph and no width
  EXPECT_EQ(font->MeasureRun("AB\0AB", 5), 8);      // a NUL ends the run
}

TEST_F(BitmapFontTest, FindsLineBreaks) {
  Load();
  struct Case {
    const char* text;
    int32_t width;
    int32_t count;
  };
  // Every character is 4 pixels wide.
  for (const Case& c : {Case{"ab cd", 16, 3}, Case{"abcdef", 8, 6}, Case{"a\nb", 100, 2}, Case{"ab  cd", 12, 4},
                        Case{"abcdef gh", 8, 7}, Case{"abcdef   gh", 8, 9}, Case{"abc-def", 8, 4},
                        Case{"abcdef\ngh", 8, 7}, Case{"ab cd", 100, 5}, Case{"", 100, 0}}) {
    // A break goes after a space, a hyphen or a newline, which each stay on the line. Spaces after
    // a line's last word are taken even past the width (12 pixels take "ab  ", 16 pixels' worth).
    // A word wider than the line is kept whole, e.g. "abcdef" in 8 gives 6.
    const int32_t length = static_cast<int32_t>(std::string(c.text).size());
    EXPECT_EQ(font->FindLineBreak(c.text, length, c.width), c.count) << c.text << " in " << c.width;
  }
  // The run's length ends the line as a NUL would.
  EXPECT_EQ(font->FindLineBreak("abcdef", 2, 100), 2);
  // A run of length 3 cuts the overlong word "abcdef" at the run's end, giving 3.
  EXPECT_EQ(font->FindLineBreak("abcdef", 3, 4), 3);
  // "ab " fills 12 pixels exactly, so each pair of letters takes its own line.
  EXPECT_EQ(font->CountLines("ab cd ef", 8, 12), 3);
  EXPECT_EQ(font->FindWrapWidth("ab cd ef gh", 11, 10), 30);  // two lines of two words
}

TEST_F(BitmapFontTest, DrawsARunPixelExactInBothForms) {
  Load();
  font->DrawRun(dest.get(), 2, 1, "AB", 2);
  EXPECT_EQ(Picture(), ExpectedAB(2, 1));
  dest->FillRect(kFontPaper, nullptr);
  font->DrawRunUnclipped(dest.get(), 2, 1, "AB", 2);
  EXPECT_EQ(Picture(), ExpectedAB(2, 1));
  // Past the left edge the clipped form draws what is inside; the unclipped form refuses
  // the glyph that would leave the buffer and draws the next one.
  dest->FillRect(kFontPaper, nullptr);
  // The clipped form draws only the on-buffer columns of A.
  font->DrawRun(dest.get(), -2, 0, "AB", 2);
  EXPECT_EQ(Picture(), ExpectedAB(-2, 0));
  dest->FillRect(kFontPaper, nullptr);
  // A's cell would start at x = -2, so the unclipped form skips A. B is still drawn at its
  // advanced position, x = 2.
  font->DrawRunUnclipped(dest.get(), -2, 0, "AB", 2);
  std::vector<std::string> onlyB = ExpectedAB(-2, 0);
  for (std::string& row : onlyB) std::replace(row.begin(), row.end(), 'a', '.');
  EXPECT_EQ(Picture(), onlyB);
}

TEST_F(BitmapFontTest, AlignsALineInItsRectangle) {
  Load();
  struct Case {
    const char* name;
    uint32_t flags;
    int32_t x;
  };
  // "AB  " measures 8 because trailing spaces are dropped. In 20 pixels, centred gives (20 - 8) /
  // 2 = 6 and right gives 20 - 8 = 12. With both flags set, centring wins.
  for (const Case& c : {Case{"left", 0, 0}, Case{"centred", kTextCenter, 6}, Case{"right", kTextRight, 12},
                        Case{"centred over right", kTextCenter | kTextRight, 6}}) {
    for (bool clipped : {true, false}) {
      dest->FillRect(kFontPaper, nullptr);
      if (clipped) {
        font->DrawTextInRect(dest.get(), {0, 2, 20, 7}, "AB  ", 4, c.flags);
      } else {
        font->DrawTextInRectUnclipped(dest.get(), {0, 2, 20, 7}, "AB  ", 4, c.flags);
      }
      EXPECT_EQ(Picture(), ExpectedAB(c.x, 2)) << c.name << (clipped ? " clipped" : " unclipped");
    }
  }
  dest->FillRect(kFontPaper, nullptr);
  // Text of only spaces and text of length 0 both draw nothing. ExpectedAB(100, 100) is the empty
  // picture because every pixel falls outside.
  font->DrawTextInRect(dest.get(), {0, 0, 20, 5}, "   ", 3, kTextCenter);
  font->DrawTextInRect(dest.get(), {0, 0, 20, 5}, "AB", 0, 0);
  EXPECT_EQ(Picture(), ExpectedAB(100, 100));
}

TEST_F(BitmapFontTest, WrapsLinesDownToTheRectanglesBottom) {
  Load();
  // "AB " fills the 12-pixel line with its space; "AB" goes to the next line.
  for (bool clipped : {true, false}) {
    dest->FillRect(kFontPaper, nullptr);
    const int32_t below = clipped ? font->DrawWrapped(dest.get(), {0, 0, 12, 11}, "AB AB", 5)
                                  : font->DrawWrappedUnclipped(dest.get(), {0, 0, 12, 11}, "AB AB", 5);
    // Lines start at y 0, 5 and 10, and the third still begins above the bottom at 11, so the
    // return is 3 * 5 = 15.
    EXPECT_EQ(below, 15);  // lines go on past the text until the bottom
    std::vector<std::string> expected = ExpectedAB(0, 0);
    const std::vector<std::string> second = ExpectedAB(0, 5);
    // Rows 0 to 4 come from the first line and rows from 5 on from the second.
    for (size_t y = 5; y < expected.size(); ++y) expected[y] = second[y];
    EXPECT_EQ(Picture(), expected) << (clipped ? "clipped" : "unclipped");
  }
  for (bool clipped : {true, false}) {
    dest->FillRect(kFontPaper, nullptr);
    const int32_t below = clipped ? font->DrawWrappedInRect(dest.get(), {0, 0, 20, 5}, "AB", 2, kTextRight)
                                  : font->DrawWrappedInRectUnclipped(dest.get(), {0, 0, 20, 5}, "AB", 2, kTextRight);
    // One line right-aligned in 20 pixels starts at 20 - 8 = 12, and its bottom is at 5.
    EXPECT_EQ(below, 5);
    EXPECT_EQ(Picture(), ExpectedAB(12, 0)) << (clipped ? "clipped" : "unclipped");
  }
}

struct BadFontCase {
  const char* name;
  std::vector<std::string> detail;
  // What "AB" drawn at (0, 0) and wrapped in (0, 0, 20, 11) gives.
  bool drawsA;
  bool drawsB;
  bool wraps;
};

void PrintTo(const BadFontCase& c, std::ostream* os) { *os << c.name; }

// Reuses the fixture's Load and Picture with a parameter per damaged description.
class BadFontTest : public BitmapFontTest, public testing::WithParamInterface<BadFontCase> {};

TEST_P(BadFontTest, DrawsWhatItCanAndNeverLoops) {
  Load(GetParam().detail);
  font->DrawRun(dest.get(), 0, 0, "AB", 2);
  font->DrawRunUnclipped(dest.get(), 0, 0, "AB", 2);
  std::vector<std::string> expected = ExpectedAB(0, 0);
  for (std::string& row : expected) {
    for (char& c : row) {
      if ((c == 'a' && !GetParam().drawsA) || (c == 'b' && !GetParam().drawsB)) c = '.';
    }
  }
  EXPECT_EQ(Picture(), expected);
  // That wrapping returns at all is the check. With no usable height it returns 0 and
  // FindWrapWidth returns 1.
  const int32_t below = font->DrawWrapped(dest.get(), {0, 0, 20, 11}, "AB AB", 5);
  const int32_t belowInRect = font->DrawWrappedInRectUnclipped(dest.get(), {0, 0, 20, 11}, "AB AB", 5, kTextCenter);
  if (!GetParam().wraps) {
    EXPECT_EQ(below, 0);
    EXPECT_EQ(belowInRect, 0);
    EXPECT_EQ(font->FindWrapWidth("AB AB", 5, 100), 1);
  }
  int32_t count = 0;
  // The result is not checked; the call only has to return.
  font->MeasureText("AB", 2, count);
}

// A cell reaching past the 12-pixel picture, starting above it or inverted loses only that glyph.
// Missing or broken groups leave B without a cell. A range running past 255, or a missing picture,
// draws nothing but still wraps. A height of 0 or a missing height neither draws nor wraps.
INSTANTIATE_TEST_SUITE_P(
    Descriptions, BadFontTest,
    testing::Values(BadFontCase{"HeightZero", {"Height=0"}, false, false, false},
                    BadFontCase{"HeightMissing", {"Height="}, false, false, false},
                    BadFontCase{"CellOutsideTheImage", {"StartCharacter=65", "CharacterCount=2", "RectChars=0,0,4,5 4,0,40,5"},
                                true, false, true},
                    BadFontCase{"CellAboveTheImage", {"StartCharacter=65", "CharacterCount=2", "RectChars=0,-3,4,5 4,0,8,5"},
                                false, true, true},
                    BadFontCase{"InvertedCell", {"StartCharacter=65", "CharacterCount=2", "RectChars=0,5,4,0 4,0,8,5"},
                                false, true, true},
                    BadFontCase{"FewerGroupsThanTheCount", {"StartCharacter=65", "CharacterCount=60", "RectChars=0,0,4,5"},
                                true, false, true},
                    BadFontCase{"BrokenGroup", {"StartCharacter=65", "CharacterCount=2", "RectChars=0,0,4,5 4,0,8"},
                                true, false, true},
                    BadFontCase{"RangePast255", {"StartCharacter=250", "CharacterCount=100"}, false, false, true},
                    BadFontCase{"NoImage", {"FontImageFileName=missing.bmp"}, false, false, true},
                    BadFontCase{"NoImageName", {"FontImageFileName="}, false, false, true},
                    BadFontCase{"NoDescription", {"StartCharacter=", "CharacterCount=", "RectChars="}, false, false,
                                true}),
    [](const testing::TestParamInfo<BadFontCase>& info) { return std::string(info.param.name); });

// The range is tested unsigned: a font reaching past code 127 still draws.
TEST_F(BitmapFontTest, CodesFrom128OnDraw) {
  std::string rects;
  // Of codes 120 to 129, only 128 gets A's cell; the rest get the empty cell.
  for (int code = 120; code < 130; ++code) rects += code == 128 ? "0,0,4,5 " : "8,0,12,5 ";
  Load({"StartCharacter=120", "CharacterCount=10", "RectChars=" + rects});
  // "\x80" is a negative char where char is signed, yet it must find code 128.
  font->DrawRun(dest.get(), 0, 0, "\x80", 1);
  std::vector<std::string> expected = ExpectedAB(0, 0);
  // Only A's ink is expected; B's cell is not used here.
  for (std::string& row : expected) std::replace(row.begin(), row.end(), 'b', '.');
  EXPECT_EQ(Picture(), expected);
  // Both codes advance by their cells' width: 4 + 4 = 8.
  EXPECT_EQ(font->MeasureRun("\x80\x81", 2), 8);
}

}  // namespace
