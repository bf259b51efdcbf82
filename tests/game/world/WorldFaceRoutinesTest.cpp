/*
 * Checks the routines that draw a one-vertex draw block into an 8-bit frame buffer as a pixel, a
 * blinking light or a particle sprite. Before each test the fixture sets a 560 by 400 render
 * surface with unit pixel aspect, installs a guarded buffer cleared to 0, and resets the draw
 * frame counter. After each test it checks that no write went past the buffer. Blocks place their
 * vertex by whole pixels, so results are read back per pixel or as a count of non-background
 * pixels. ParticleSprites adds the world bitmaps that particle sprites draw from.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "WorldBitmaps.h"
#include "game/world/WorldFrameTime.h"
#include "game/world/ParticleWord.h"
#include "game/world/WorldFaceRoutines.h"
#include "pel3d/bodies/ScreenVertex.h"
#include "pel3d/draw/DrawBlock.h"
#include "pel3d/math/Projection.h"
#include "pel3d/math/View.h"
#include "support/GuardedFrameBuffer.h"

namespace {

constexpr int32_t kWidth = 560;
constexpr int32_t kHeight = 400;
constexpr uint8_t kBackground = 0;

// The world's view surface over a guarded buffer, cleared to 0.
class WorldFaceRoutines : public testing::Test {
protected:
  void SetUp() override {
    RenderSurface surface{0, 0, kWidth, kHeight, 0, 640, 480};
    SetRenderSurface(surface);
    SetPixelAspect(kFixedOne);
    frame.Install();
    // Blinking lights choose their frames from this counter, so each test starts at frame 0.
    gDrawFrameCounter = 0;
  }
  // A draw that wrote outside the buffer fails the test here, even if every other expectation
  // passed.
  void TearDown() override { EXPECT_TRUE(frame.BorderUntouched()); }

  // A block of one screen vertex at pixel (x, y) and depth z.
  DrawBlock Block(int32_t x, int32_t y, uint32_t word, Fixedpoint z = 100 * kFixedOne) {
    // Pixels become 20.12 screen coordinates: pixel 10 is 40960.
    vertex = {x * 4096, y * 4096, z, 0, 0};
    DrawBlock block;
    block.vertexCount = 1;
    // The block points at the fixture's single vertex, so the next Block call changes it; each
    // block is drawn before another is built.
    block.vertices = &vertex;
    block.word = word;
    return block;
  }
  // Only non-background pixels count, so anything drawn in colour 0 would not show up here.
  int32_t Written() const { return kWidth * kHeight - frame.CountOf(kBackground); }

  GuardedFrameBuffer frame{kWidth, kHeight, 640};
  ScreenVertex vertex;
};

TEST_F(WorldFaceRoutines, APointIsOnePixelInTheColoursLowByte) {
  // The byte buffer keeps only the low byte of the word: 0x1234 is written as 0x34.
  DrawPixelPrimitive(Block(10, 20, 0x1234));
  EXPECT_EQ(frame.At(10, 20), 0x34);
  EXPECT_EQ(Written(), 1);
}

TEST_F(WorldFaceRoutines, PointsOutsideTheClipRectangleDrawNothing) {
  struct Case {
    int32_t x, y;
    bool drawn;
  } cases[] = {{0, 0, true},  {kWidth - 1, kHeight - 1, true}, {-1, 5, false}, {5, -1, false},
               {kWidth, 5, false}, {5, kHeight, false}, {100000, 100000, false}, {-100000, 3, false}};
  // Both edges are inclusive: pixels 0 and kWidth - 1 draw, and one step past either edge does
  // not.
  for (const Case& c : cases) {
    frame.Clear(kBackground);
    DrawPixelPrimitive(Block(c.x, c.y, 9));
    EXPECT_EQ(Written(), c.drawn ? 1 : 0) << c.x << ", " << c.y;
  }
  // Inside the buffer but outside a smaller clip rectangle.
  gView.clip = {4096 * 10, 4096 * 10, 4096 * 20, 4096 * 20};
  frame.Clear(kBackground);
  DrawPixelPrimitive(Block(25, 15, 9));
  DrawPixelPrimitive(Block(15, 5, 9));
  EXPECT_EQ(Written(), 0);
}

TEST_F(WorldFaceRoutines, ABlockWithoutVerticesDrawsNothing) {
  DrawBlock block = Block(10, 10, 7);
  // The vertex pointer is still set, so each routine must stop because the count is zero.
  block.vertexCount = 0;
  DrawPixelPrimitive(block);
  DrawBlinkingLight(block);
  DrawParticleSprite(block);
  EXPECT_EQ(Written(), 0);
}

TEST_F(WorldFaceRoutines, BlinkingLightsShowOnTheirColoursPhase) {
  struct Case {
    uint32_t colour, phase;
  } cases[] = {{246, 0}, {249, 1}, {250, 2}, {251, 3}, {252, 4}, {247, 5}, {248, 5}, {253, 5}, {30, 5}};
  for (const Case& c : cases) {
    EXPECT_EQ(BlinkPhase(c.colour), c.phase) << c.colour;
    for (uint32_t counter = 0; counter < 16; ++counter) {
      frame.Clear(kBackground);
      gDrawFrameCounter = counter;
      DrawBlinkingLight(Block(30, 40, c.colour));
      // A light shows when the counter modulo 8 equals its phase, so each colour shows on 2 of the
      // 16 frames.
      const bool shown = (counter & 7) == c.phase;
      // A shown light covers 2 by 2 pixels from (x, y), so (31, 41) is its far corner.
      EXPECT_EQ(Written(), shown ? 4 : 0) << c.colour << " on frame " << counter;
      if (shown) {
        EXPECT_EQ(frame.At(31, 41), c.colour);
      }
    }
  }
}

TEST_F(WorldFaceRoutines, BlinkingLightsAreClippedAtTheEdges) {
  gDrawFrameCounter = 5;
  // At (kWidth - 1, kHeight - 1) only the top-left pixel of the 2 by 2 square fits. At (-1, -1)
  // only the far corner (0, 0) fits. That makes 2 pixels in all.
  DrawBlinkingLight(Block(kWidth - 1, kHeight - 1, 30));
  DrawBlinkingLight(Block(-1, -1, 30));
  EXPECT_EQ(Written(), 2);
  EXPECT_EQ(frame.At(kWidth - 1, kHeight - 1), 30);
  EXPECT_EQ(frame.At(0, 0), 30);
}

class ParticleSprites : public WorldFaceRoutines {
protected:
  WorldBitmaps bitmaps;
};

TEST_F(ParticleSprites, AParticleIsASquareOfItsProjectedSize) {
  // The bitmaps member must have loaded the world group, or no sprite could draw.
  ASSERT_NE(WorldBitmapGroup, nullptr);
  const Fixedpoint depth = 300 * kFixedOne;
  const int32_t size = ProjectLength(kPlainParticleSide, depth);
  ASSERT_GT(size, 8);
  DrawParticleSprite(Block(200, 100, 3, depth));
  // The square is centred on the vertex, so its top-left corner is half a side up and to the left.
  const int32_t left = 200 - size / 2, top = 100 - size / 2;
  const uint8_t colour = WorldBitmaps::ParticleColour(3);
  EXPECT_EQ(frame.At(left, top), colour);
  EXPECT_EQ(frame.At(left + size / 2, top + size - 1), colour);
  // The last texel is transparent: the square's bottom-right corner keeps the background.
  EXPECT_EQ(frame.At(left + size - 1, top + size - 1), kBackground);
  EXPECT_EQ(frame.At(left - 1, top + 4), kBackground);
  EXPECT_EQ(frame.At(left + size, top + 4), kBackground);
  EXPECT_EQ(frame.At(left + 4, top - 1), kBackground);
  EXPECT_EQ(frame.At(left + 4, top + size), kBackground);
  // The transparent part is the rows and columns past ceil(7 * size / 8). For example, size 16
  // gives (119 / 8) = 14 and clear 2, so 256 - 4 = 252 pixels.
  const int32_t clear = size - (7 * size + 7) / 8;
  EXPECT_EQ(frame.CountOf(colour), size * size - clear * clear);
}

TEST_F(ParticleSprites, NothingFromTheFarDepthOn) {
  struct Case {
    Fixedpoint depth;
    bool drawn;
  } cases[] = {{kParticleFarDepth - 1, true}, {kParticleFarDepth, false}, {kParticleFarDepth + kFixedOne, false}};
  for (const Case& c : cases) {
    frame.Clear(kBackground);
    DrawParticleSprite(Block(50, 50, 0, c.depth));
    EXPECT_EQ(Written() > 0, c.drawn) << c.depth;
  }
}

TEST_F(ParticleSprites, AFarParticleIsStillAPixel) {
  // Even when the projected side rounds to zero, the sprite must still draw a single pixel.
  gView.scaleX = 4096;  // one pixel per unit of x/z: 16.0 at 1000.0 rounds to nothing
  DrawParticleSprite(Block(50, 50, 5, 1000 * kFixedOne));
  EXPECT_EQ(Written(), 1);
  EXPECT_EQ(frame.At(50, 50), WorldBitmaps::ParticleColour(5));
}

TEST_F(ParticleSprites, UnknownKindsAndWordsOfNoParticleDrawNothing) {
  const uint32_t words[] = {kParticleKinds, 100u, 0xFFFFFFFFu, 0x01000001u, 0x00100001u, 0x00FF2001u};
  // All words are drawn at the same spot, so a single stray draw would make the count non-zero.
  for (uint32_t word : words) DrawParticleSprite(Block(50, 50, word));
  EXPECT_EQ(Written(), 0);
}

TEST_F(ParticleSprites, AParticlesWordGivesItsSide) {
  const Fixedpoint depth = 300 * kFixedOne;
  // A side of 5.5 checks that a fractional side in the word projects like a whole one.
  for (Fixedpoint side : {4 * kFixedOne, 11 * kFixedOne / 2, 40 * kFixedOne}) {
    frame.Clear(kBackground);
    DrawParticleSprite(Block(200, 150, ParticleWord({2, side, 0}), depth));
    const int32_t size = ProjectLength(side, depth);
    // The square less its transparent last texel, an eighth of its side each way.
    const int32_t clear = size - (7 * size + 7) / 8;
    EXPECT_EQ(frame.CountOf(WorldBitmaps::ParticleColour(2)), size * size - clear * clear) << side;
  }
}

// A thinned particle is drawn in a share of the pixels its solid square covers, spread over
// the square: the thinner, the fewer, down to about one in sixteen.
TEST_F(ParticleSprites, AThinnedParticleLeavesOutItsShareOfPixels) {
  const Fixedpoint depth = 100 * kFixedOne;
  const uint8_t colour = WorldBitmaps::ParticleColour(1);
  // Returns a mask of the whole buffer marking the pixels in the particle's colour, so the masks
  // of two draws can be compared pixel by pixel.
  const auto draw = [&](uint32_t thinning) {
    frame.Clear(kBackground);
    DrawParticleSprite(Block(200, 150, ParticleWord({1, 40 * kFixedOne, thinning}), depth));
    std::vector<bool> drawn;
    for (int32_t y = 0; y < kHeight; ++y) {
      for (int32_t x = 0; x < kWidth; ++x) drawn.push_back(frame.At(x, y) == colour);
    }
    return drawn;
  };
  // Thinning 0 is the solid square that the thinned draws are measured against.
  const std::vector<bool> solid = draw(0);
  const auto solidCount = static_cast<double>(std::count(solid.begin(), solid.end(), true));
  ASSERT_GT(solidCount, 1000);
  struct Case {
    uint32_t thinning;
    double least, most;  // shares of the solid square's pixels
  } cases[] = {{4, 0.70, 0.80}, {8, 0.45, 0.55}, {12, 0.20, 0.30}, {15, 0.04, 0.09}};
  for (const Case& c : cases) {
    const std::vector<bool> thin = draw(c.thinning);
    double count = 0;
    for (std::size_t i = 0; i < thin.size(); ++i) {
      if (!thin[i]) continue;
      ++count;
      // A thinned draw may only leave pixels out of the solid square and never add new ones.
      ASSERT_TRUE(solid[i]) << "only where the solid particle is: " << c.thinning;
    }
    EXPECT_GE(count / solidCount, c.least) << c.thinning;
    EXPECT_LE(count / solidCount, c.most) << c.thinning;
    // Spread evenly: each quarter of the square keeps about its share.
    double topLeft = 0;
    for (std::size_t i = 0; i < thin.size(); ++i) {
      const auto x = static_cast<int32_t>(i % kWidth), y = static_cast<int32_t>(i / kWidth);
      // The square is centred at (200, 150), so this region is its top-left quarter.
      if (thin[i] && x < 200 && y < 150) ++topLeft;
    }
    EXPECT_NEAR(topLeft / count, 0.25, 0.05) << c.thinning;
  }
}

TEST_F(ParticleSprites, NearParticlesAreClippedToTheView) {
  // Depths down to 0 and centres off both sides test near, oversized sprites. TearDown's border
  // check is the main assertion here.
  for (Fixedpoint depth : {kFixedOne, 5 * kFixedOne, 0}) {
    for (int32_t x : {-200, 0, kWidth / 2, kWidth + 50}) DrawParticleSprite(Block(x, kHeight - 2, 1, depth));
  }
  EXPECT_GT(Written(), 0);
}

}  // namespace
