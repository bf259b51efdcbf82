#include <gtest/gtest.h>

#include "platform/text/TextFont.h"

namespace {

// The lowest inked row of a rendered text; -1 without ink.
int32_t LowestInkRow(const platform::InkMask& mask) {
  int32_t lowest = -1;
  for (int32_t y = 0; y < mask.height; ++y) {
    for (int32_t x = 0; x < mask.width; ++x)
      if (mask.ink[static_cast<size_t>(y * mask.width + x)]) lowest = y;
  }
  return lowest;
}

// A line is clipped to its cell, so a hinted underscore that fell below it would show as a
// blank ("old_town.hvu" as "old town.hvu").
TEST(TextFont, TheUnderscoreLiesWithinTheCellAtEveryHeight) {
  for (int32_t height = 8; height <= 40; ++height) {
    platform::FontRequest request;
    request.face = "arial";
    request.height = height;
    const auto font = platform::TextFont::Create(request);
    ASSERT_TRUE(font) << height;
    EXPECT_LE(font->CellHeight(), height) << height;
    const int32_t lowest = LowestInkRow(font->Render("a_a"));
    EXPECT_GE(lowest, 0) << height;
    EXPECT_LT(lowest, font->CellHeight()) << "height " << height;
  }
}

}  // namespace
