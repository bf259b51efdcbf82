// Checks the money gauge's bitmap font in the data set the build generated.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Drovane/graphics/BackBuffer.h"
#include "Drovane/text/BitmapFont.h"
#include "Drovane/graphics/DirectDrawObject.h"
#include "dataset/MoneyGaugeFont.h"
#include "platform/system/Process.h"

namespace {

// The font is built during fixture construction, before SetUp calls DDEnable.
class GeneratedMoneyFontTest : public testing::Test {
protected:
  void SetUp() override { ASSERT_EQ(DDEnable(), 0u); }
  void TearDown() override {
    // Releasing the font before DDDisable frees its glyph buffer while drawing is still enabled.
    font.reset();
    DDDisable();
  }
  std::unique_ptr<BitmapFont> font =
      std::make_unique<BitmapFont>(platform::ToGamePath(HALVORINE_DATA_SET "/fonts/moneygge.def"), 0);
};

TEST_F(GeneratedMoneyFontTest, LoadsWithAGlyphForEveryPrintableCode) {
  // Load returns null on failure, and the glyph surface exists only after Load.
  ASSERT_NE(font->Load(), nullptr);
  ASSERT_NE(font->mpGlyphBuffer->GetSurface(), nullptr);
  EXPECT_EQ(font->mLanguage, 1);
  EXPECT_EQ(font->mStartCharacter, 32);
  EXPECT_EQ(font->mCharacterCount, 95);
  // A start of 32 with 95 characters covers codes 32 through 126, one cell each.
  ASSERT_EQ(font->mCellRects.size(), 95u);
  EXPECT_GE(font->mHeight, 1);
  EXPECT_LE(font->mHeight, 14);
  EXPECT_EQ(font->mpGlyphBuffer->mTransparentIndex, kMoneyFontBackground);
  // GlyphIndex maps a code to its slot, so code 33 maps to slot 1 when the start is 32. Every
  // printable code except the space must have ink no lower than row 14.
  for (int code = 33; code <= 126; ++code) {
    const platform::Rect& ink = font->mInkRects[font->GlyphIndex(static_cast<uint8_t>(code))];
    EXPECT_GT(ink.right, ink.left) << "code " << code << " has no ink";
    EXPECT_LE(ink.bottom, 14) << code;
  }
  EXPECT_EQ(font->mInkRects[0], (platform::Rect{}));  // the space
  EXPECT_GT(font->mAdvanceWidths[0], 0);
}

// The gauge draws the money right-aligned into its 74 x 14 box without clipping.
TEST_F(GeneratedMoneyFontTest, TheMoneyFitsTheGaugesBox) {
  font->Load();
  CBackBuffer dash(120, 40);
  // Every pixel is filled with index 1, so any pixel that is not 1 afterwards was drawn by the
  // font.
  dash.FillRect(1, nullptr);
  // The box spans 74 x 14; right and bottom are exclusive, as the bounds test below shows.
  const platform::Rect box{20, 12, 94, 26};
  // 8 is the length of "-1234567".
  font->DrawTextInRectUnclipped(&dash, box, "-1234567", 8, kTextRight);
  ASSERT_GT(dash.Lock(), 0);
  int32_t inked = 0;
  for (int32_t y = 0; y < dash.mHeight; ++y) {
    for (int32_t x = 0; x < dash.mWidth; ++x) {
      const uint8_t pixel = dash.mpBits[y * dash.mStride + x];
      if (pixel == 1) continue;
      ++inked;
      EXPECT_EQ(pixel, kMoneyFontInk);
      EXPECT_TRUE(x >= box.left && x < box.right && y >= box.top && y < box.bottom) << x << ", " << y;
    }
  }
  dash.Unlock();
  // More than 50 inked pixels rules out a draw that wrote nothing.
  EXPECT_GT(inked, 50);
}

}  // namespace
