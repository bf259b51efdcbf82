/*
 * Tests DrawSprite and DrawSpriteFog, which fill a screen-aligned rectangle from exactly two
 * vertices. The first vertex holds the centre, the depth and the texture start u0, v0; the second
 * holds the half width and half height with the texture end u1, v1. SpriteTest clears a 128 x 64
 * view of pitch 136 to 255 and fills a 16 x 8 texture whose texels encode their own column and
 * row. SampleAt can therefore read back which texel a pixel shows, and Drawn finds the box of
 * written pixels. The translucency and shade tables are set through global setters, and the tests
 * that set a translucency table reset it to null before ending.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "pel3d/DrawFixture.h"
#include "pel3d/bodies/Body.h"
#include "pel3d/draw/DrawBlock.h"
#include "pel3d/files/Bitmap.h"
#include "pel3d/raster/FogLevel.h"
#include "pel3d/raster/SpriteFills.h"
#include "support/GuardedFrameBuffer.h"

namespace sprite_fill_test {

constexpr int32_t kWidth = 128;
constexpr int32_t kHeight = 64;
constexpr int32_t kPitch = 136;
// Texel values run from 1 to 1 + 16 * 7 + 15 = 128, so 255 can only mean a pixel no sprite wrote.
constexpr uint8_t kBackground = 255;
constexpr int32_t kTextureColumns = 16;
constexpr int32_t kTextureRows = 8;

// Texel (column c, row r) of the sprite bitmap is 1 + 16 r + c: a pixel tells what it sampled.
constexpr uint8_t TexelAt(int32_t column, int32_t row) { return static_cast<uint8_t>(1 + kTextureColumns * row + column); }

struct Sample {
  int32_t column;
  int32_t row;
};

class SpriteTest : public DrawTest {
protected:
  void SetUp() override {
    DrawTest::SetUp();
    frame.Install();
    frame.Clear(kBackground);
    for (int32_t r = 0; r < kTextureRows; ++r) {
      for (int32_t c = 0; c < kTextureColumns; ++c) texels[static_cast<std::size_t>(r * kTextureColumns + c)] = TexelAt(c, r);
    }
  }
  void TearDown() override {
    EXPECT_TRUE(frame.BorderUntouched());
    DrawTest::TearDown();
  }

  // A sprite of centre (x, y) and half-size (hw, hh) in pixels over the texture rectangle
  // u0..u1, v0..v1 (texels).
  static std::vector<ScreenVertex> Sprite(double x, double y, double hw, double hh, double u0 = 0, double u1 = 16,
                                          double v0 = 0, double v1 = 8, Fixedpoint z = Fix(10)) {
    // The second vertex carries half sizes in its position fields, not a corner; its depth field
    // is unused here and left 0.
    return {{Px(x), Px(y), z, Fix(u0), Fix(v0)}, {Px(hw), Px(hh), 0, Fix(u1), Fix(v1)}};
  }

  // The face's flags are set anew on every call, so a variant chosen by one draw never carries
  // into the next.
  void Draw(std::vector<ScreenVertex> vertices, uint32_t flags = 0, void (*routine)(const DrawBlock&) = DrawSprite) {
    face.flags = flags;
    const DrawBlock block{static_cast<int32_t>(vertices.size()), vertices.data(), 0, &texture, nullptr, &face};
    routine(block);
  }

  Sample SampleAt(int32_t x, int32_t y) const {
    // This undoes TexelAt: pixel 36 gives texel 35, which is column 3, row 2.
    const int32_t texel = frame.At(x, y) - 1;
    return {texel % kTextureColumns, texel / kTextureColumns};
  }

  // The columns and rows written, as first and last (-1 when none).
  struct Box {
    int32_t left = -1, right = -1, top = -1, bottom = -1;
    bool operator==(const Box&) const = default;
  };
  // Rows are scanned top down, so top is fixed at the first written row and bottom ends at the
  // last. A view with nothing written returns all -1.
  Box Drawn() const {
    Box box;
    for (int32_t y = 0; y < kHeight; ++y) {
      for (int32_t x = 0; x < kWidth; ++x) {
        if (frame.At(x, y) == kBackground) continue;
        if (box.left < 0 || x < box.left) box.left = x;
        if (x > box.right) box.right = x;
        if (box.top < 0) box.top = y;
        box.bottom = y;
      }
    }
    return box;
  }

  std::vector<uint8_t> texels = std::vector<uint8_t>(kTextureColumns * kTextureRows);
  Bitmap texture{kTextureColumns, kTextureRows, 0, texels.data(), nullptr};
  Face face;
  GuardedFrameBuffer frame{kWidth, kHeight, kPitch};
};

// EXPECT_EQ on Sample values needs this printer and the equality below.
std::ostream& operator<<(std::ostream& out, const Sample& s) { return out << "(" << s.column << ", " << s.row << ")"; }
bool operator==(const Sample& a, const Sample& b) { return a.column == b.column && a.row == b.row; }

struct RectangleCase {
  std::string name;
  double x, y, hw, hh;
  int32_t left, right, top, bottom;  // pixels written, inclusive
  Sample first;  // what the top-left pixel sampled
  Sample last;  // what the bottom-right pixel sampled
};

// Parameterised runs are named and printed by the case name alone.
void PrintTo(const RectangleCase& c, std::ostream* out) { *out << c.name; }

class SpriteRectangleTest : public SpriteTest, public ::testing::WithParamInterface<RectangleCase> {};

TEST_P(SpriteRectangleTest, CoversItsRectangleSteppingTheTexture) {
  const RectangleCase& c = GetParam();
  Draw(Sprite(c.x, c.y, c.hw, c.hh));
  const Box box = Drawn();
  EXPECT_EQ(box, (Box{c.left, c.right, c.top, c.bottom}));
  // Cases that draw nothing have no pixels to sample.
  if (c.left < 0) return;
  EXPECT_EQ(SampleAt(c.left, c.top), c.first);
  EXPECT_EQ(SampleAt(c.right, c.bottom), c.last);
}

INSTANTIATE_TEST_SUITE_P(
    Sprites, SpriteRectangleTest,
    ::testing::Values(RectangleCase{"OneTexelPerPixel", 100, 50, 8, 4, 92, 107, 46, 53, {0, 0}, {15, 7}},
                      // Twice as wide: each texel column twice.
                      RectangleCase{"HalfWidthSixteen", 100, 50, 16, 4, 84, 115, 46, 53, {0, 0}, {15, 7}},
                      // The left edge 10 pixels left of the clip rectangle: u starts 10 steps on.
                      RectangleCase{"ClippedOnTheLeft", -2, 50, 8, 4, 0, 5, 46, 53, {10, 0}, {15, 7}},
                      RectangleCase{"ClippedOnTop", 20, 1, 8, 4, 12, 27, 0, 4, {0, 3}, {15, 7}},
                      RectangleCase{"ClippedRightAndBottom", 124, 62, 8, 4, 116, 127, 58, 63, {0, 0}, {11, 5}},
                      RectangleCase{"HalfPixelWideIsNothing", 0.5, 50, 0.25, 4, -1, -1, -1, -1, {-1, 0}, {-1, 0}},
                      RectangleCase{"NoHeightIsNothing", 50, 50, 8, 0, -1, -1, -1, -1, {-1, 0}, {-1, 0}},
                      RectangleCase{"WhollyOutsideIsNothing", 200, 50, 8, 4, -1, -1, -1, -1, {-1, 0}, {-1, 0}}),
    CaseName<RectangleCase>);

TEST_F(SpriteTest, DoublesEachTexelColumnAtHalfWidthSixteen) {
  Draw(Sprite(100, 50, 16, 4));
  // 16 texels over 32 pixels step u by 0.5, so pixel k shows column k / 2.
  for (int32_t k = 0; k < 32; ++k) EXPECT_EQ(SampleAt(84 + k, 46).column, k / 2) << k;
}

TEST_F(SpriteTest, ClippedOnTheLeftSamplesFromTheTenthStep) {
  Draw(Sprite(-2, 50, 8, 4));
  for (int32_t x = 0; x < 6; ++x) EXPECT_EQ(SampleAt(x, 46).column, 10 + x) << x;
}

TEST_F(SpriteTest, FractionalLeftEdgeShiftsAllButTheFirstPixel) {
  // Left edge at 92.5, two texels per pixel: the first pixel samples u start, the others the
  // texel at their left edge within the sprite.
  Draw(Sprite(96.5, 50, 4, 4));
  std::vector<int32_t> columns;
  for (int32_t x = 92; x < 100; ++x) columns.push_back(SampleAt(x, 46).column);
  // The sprite spans 92.5 to 100.5. Pixel 93 begins 0.5 pixels in, which is texel 1 at two texels
  // a pixel; pixel 94 begins 1.5 pixels in, which is texel 3.
  EXPECT_EQ(columns, (std::vector<int32_t>{0, 1, 3, 5, 7, 9, 11, 13}));
}

struct VariantCase {
  std::string name;
  uint32_t flags;
  uint8_t overZero;  // the pixel under texel 0
  uint8_t overFive;  // the pixel under texel 5 (over colour 200)
};

void PrintTo(const VariantCase& c, std::ostream* out) { *out << c.name; }

class SpriteVariantTest : public SpriteTest, public ::testing::WithParamInterface<VariantCase> {};

TEST_P(SpriteVariantTest, WritesByTheFlagsRule) {
  // Translucency row L maps colour c to (L + c) % 256.
  std::vector<uint8_t> table(kTranslucencyRows * 256);
  // Entry i lies in row i / 256 at colour i % 256, so row 5 turns the cleared 200 into 205.
  for (std::size_t i = 0; i < table.size(); ++i) table[i] = static_cast<uint8_t>(i / 256 + i % 256);
  SetTranslucencyTable(table.data(), kTranslucencyRows);
  texels.assign(texels.size(), 5);
  texels[0] = 0;
  frame.Clear(200);
  // Pixel (0, 0) shows texel 0 and pixel (1, 0) shows texel 5, one texel per pixel. Opaque writes
  // 0 there, while the transparent and translucent variants both leave 200 under texel 0.
  Draw(Sprite(8, 4, 8, 4), GetParam().flags);
  EXPECT_EQ(frame.At(0, 0), GetParam().overZero);
  EXPECT_EQ(frame.At(1, 0), GetParam().overFive);
  SetTranslucencyTable(nullptr, 0);
}

INSTANTIATE_TEST_SUITE_P(Flags, SpriteVariantTest,
                         ::testing::Values(VariantCase{"Opaque", 0, 0, 5}, VariantCase{"Transparent", 0x10, 200, 5},
                                           VariantCase{"Translucent", 0x1, 200, 205},
                                           // The translucent variant wins over the transparent one.
                                           VariantCase{"TranslucentAndTransparent", 0x11, 200, 205}),
                         CaseName<VariantCase>);

TEST_F(SpriteTest, TranslucentTexelsPickTheirRowByTheLowFiveBits) {
  std::vector<uint8_t> table(kTranslucencyRows * 256);
  table[5 * 256 + 200] = 77;
  table[0 * 256 + 200] = 66;
  SetTranslucencyTable(table.data(), kTranslucencyRows);
  frame.Clear(200);
  texels.assign(texels.size(), 37);
  texels[1] = 5;
  texels[2] = 64;
  // Texel 37 keeps its low five bits, 5, and picks row 5, which maps 200 to 77. Texel 64 keeps 0
  // and picks row 0, which gives 66.
  Draw(Sprite(8, 4, 8, 4), 0x1);
  EXPECT_EQ(frame.At(0, 0), 77);  // 37 as 5
  EXPECT_EQ(frame.At(1, 0), 77);
  EXPECT_EQ(frame.At(2, 0), 66);  // 64 as row 0
  SetTranslucencyTable(nullptr, 0);
}

TEST_F(SpriteTest, TranslucentSpriteNeedsAWholeTable) {
  std::vector<uint8_t> table(31 * 256, 9);
  // A null table and a 31-row table are both refused, so neither translucent draw writes a pixel.
  for (int32_t rows : {0, 31}) {
    SetTranslucencyTable(rows ? table.data() : nullptr, rows);
    Draw(Sprite(8, 4, 8, 4), 0x1);
  }
  EXPECT_EQ(frame.CountOf(kBackground), kWidth * kHeight);
  SetTranslucencyTable(nullptr, 0);
}

TEST_F(SpriteTest, DrawsOnlyFromExactlyTwoVertices) {
  for (std::size_t count : {std::size_t{1}, std::size_t{3}}) {
    std::vector<ScreenVertex> vertices = Sprite(50, 30, 8, 4);
    // A count of 1 drops the half-size vertex, and a count of 3 adds a copy of the first. Neither
    // routine draws from either list.
    vertices.resize(count, vertices[0]);
    Draw(vertices);
    Draw(vertices, 0, DrawSpriteFog);
  }
  EXPECT_EQ(frame.CountOf(kBackground), kWidth * kHeight);
}

TEST_F(SpriteTest, TextureCoordinatesOutsideTheBitmapAreHeldInside) {
  // The sprite covers 42 to 57 and 26 to 33. Its corner pixels must show the texture's first and
  // last texels whatever the out-of-range u and v.
  Draw(Sprite(50, 30, 8, 4, -40, 900, -3, 70));
  EXPECT_EQ(SampleAt(42, 26), (Sample{0, 0}));
  EXPECT_EQ(SampleAt(57, 33), (Sample{15, 7}));
}

TEST_F(SpriteTest, SamplesRowsBeyondTheFirst64KilobytesOfPixels) {
  // 256 x 300: rows from 256 on start past 65536 bytes.
  std::vector<uint8_t> big(256 * 300);
  // Each byte holds its row modulo 200 plus the column's parity, so a pixel shows both which row
  // it read and whether its column was even.
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<uint8_t>(i / 256 % 200 + i % 2);
  texture = {256, 300, 0, big.data(), nullptr};
  // v 290 to 298 over 8 pixel rows steps one texture row per pixel, and row 290 starts at byte 290
  // * 256, well past 65536.
  Draw(Sprite(8, 4, 8, 4, 0, 16, 290, 298));
  for (int32_t y = 0; y < 8; ++y) {
    EXPECT_EQ(frame.At(0, y), (290 + y) % 200) << y;
    EXPECT_EQ(frame.At(1, y), (290 + y) % 200 + 1) << y;
  }
}

// Shade row L maps colour c to 100 + L; the far band's threshold 100.0, range 64.0.
class FarSpriteTest : public SpriteTest {
protected:
  void SetUp() override {
    SpriteTest::SetUp();
    for (std::size_t i = 0; i < shade.size(); ++i) shade[i] = static_cast<uint8_t>(100 + i / 256);
    SetShadeTable(shade.data(), kShadeRows);
    SetFogThreshold(Fix(100));
    SetFogRange(Fix(64));
    // Texel 1 becomes 0, so pixel (1, 0) tests that texel zero is left out.
    texels[1] = 0;
  }
  std::vector<uint8_t> shade = std::vector<uint8_t>(kShadeRows * kShadeRowBytes);
};

TEST_F(FarSpriteTest, UsesTheShadeRowOfTheCentresDepthLeavingTexelZero) {
  struct Case {
    Fixedpoint depth;
    uint8_t colour;
  };
  // The expected colours step half a shade row per unit of depth past the threshold. Depth 132 is
  // 32 past it and takes row 16, so 116; depth 163.9 takes 31.95, truncated to row 31, so 131.
  for (const Case& c : {Case{Fix(100), 100}, Case{Fix(163.9), 131}, Case{Fix(132), 116}}) {
    frame.Clear(kBackground);
    // Opaque and translucent faces alike are drawn transparent.
    Draw(Sprite(8, 4, 8, 4, 0, 16, 0, 8, c.depth), 0x1, DrawSpriteFog);
    EXPECT_EQ(frame.At(0, 0), c.colour);
    EXPECT_EQ(frame.At(1, 0), kBackground);
  }
}

TEST_F(FarSpriteTest, DrawsNothingWithoutAWholeShadeTable) {
  // A 31-row shade table is refused, so the fog sprite leaves every pixel background.
  SetShadeTable(shade.data(), 31);
  Draw(Sprite(8, 4, 8, 4), 0, DrawSpriteFog);
  EXPECT_EQ(frame.CountOf(kBackground), kWidth * kHeight);
}

}  // namespace sprite_fill_test
