/*
 * Checks the memory surface's Blt against a reference copy computed one pixel at a time. Each
 * CopyCase builds patterned source and destination surfaces, or a single surface for a blit onto
 * itself, and may add a clip rectangle on the destination and a colour key on the source. After
 * the blit, the whole destination is compared with ReferenceCopy. The reference reads only the
 * unchanged source pattern, so overlapping cases also check that the blit reads pixels before it
 * overwrites them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/display/MemoryDisplay.h"

using namespace platform;

namespace {

using Pixels = std::vector<std::vector<uint8_t>>;

// A blit between two surfaces, or within one (the destination's size and pattern are then
// the source's), with an optional clip rectangle on the destination and source colour key.
struct CopyCase {
  const char* name;
  Point sourceSize;
  Point destSize;
  Rect destRect;
  Rect srcRect;
  std::optional<Rect> clip;
  std::optional<ColorKey> key;
  bool withinOneSurface;
};

// Makes gtest print a failing case by its name instead of its bytes.
void PrintTo(const CopyCase& c, std::ostream* os) { *os << c.name; }

Pixels Pattern(Point size, int32_t seed) {
  Pixels rows(static_cast<size_t>(size.y), std::vector<uint8_t>(static_cast<size_t>(size.x)));
  for (int32_t y = 0; y < size.y; ++y) {
    // Values wrap at 256. With seed 1, pixel (2, 1) holds 1 + 14 + 13 = 28. The destination uses
    // seed 200, so its pixels differ from the source at the same points.
    for (int32_t x = 0; x < size.x; ++x) rows[y][x] = static_cast<uint8_t>(seed + 7 * x + 13 * y);
  }
  return rows;
}

// The copy as its rule says, one pixel at a time: destination pixel (x, y) of destRect takes
// source pixel (srcRect.left + dx x source width / dest width, likewise down), unless the
// key holds it back or it lies outside the surface or the clip.
Pixels ReferenceCopy(const CopyCase& c, const Pixels& source, Pixels dest) {
  // These are 64-bit so that products such as (x - left) × sw cannot overflow.
  const int64_t dw = c.destRect.Width(), dh = c.destRect.Height();
  const int64_t sw = c.srcRect.Width(), sh = c.srcRect.Height();
  for (int32_t y = c.destRect.top; y < c.destRect.bottom; ++y) {
    for (int32_t x = c.destRect.left; x < c.destRect.right; ++x) {
      // Destination points off the surface are skipped, and the reference does no bounds check on
      // the source. The cases keep srcRect inside their sources.
      if (x < 0 || y < 0 || x >= c.destSize.x || y >= c.destSize.y) continue;
      if (c.clip && (x < c.clip->left || x >= c.clip->right || y < c.clip->top || y >= c.clip->bottom)) continue;
      // Integer division picks the source column. In "Doubled", dw 6 and sw 3 give x 5 → 5 × 3 / 6
      // = 2. In "EnlargedUnevenly", x 4 gives (4 − 1) × 3 / 7 = 1.
      const int64_t sx = c.srcRect.left + (x - c.destRect.left) * sw / dw;
      const int64_t sy = c.srcRect.top + (y - c.destRect.top) * sh / dh;
      const uint8_t pixel = source[static_cast<size_t>(sy)][static_cast<size_t>(sx)];
      // The key range includes both ends. An inverted range such as {40, 10} keys nothing, and
      // {256, 300} matches no byte.
      if (c.key && pixel >= c.key->low && pixel <= c.key->high) continue;
      dest[y][x] = pixel;
    }
  }
  return dest;
}

class MemorySurfaceCopyTest : public testing::TestWithParam<CopyCase> {
protected:
  void SetUp() override { ASSERT_EQ(DirectDrawCreate(&device), kResultOk); }
  void TearDown() override {
    for (DisplaySurface* surface : surfaces) surface->Release();
    device->Release();
  }

  MemorySurface* MakeSurface(const Pixels& rows) {
    DisplaySurface* surface = nullptr;
    // rows must hold at least one row, since the width is read from rows[0].
    const auto width = static_cast<int32_t>(rows[0].size()), height = static_cast<int32_t>(rows.size());
    EXPECT_EQ(device->CreateSurface(width, height, kSurfaceOffscreenPlain, &surface), kResultOk);
    SurfaceDesc desc;
    surface->Lock(desc);
    for (int32_t y = 0; y < height; ++y) {
      for (int32_t x = 0; x < width; ++x) desc.bits[y * desc.pitch + x] = rows[y][x];
    }
    surface->Unlock(desc.bits);
    surfaces.push_back(surface);
    return static_cast<MemorySurface*>(surface);
  }

  static Pixels Rows(const MemorySurface* surface) {
    int32_t width = 0, height = 0;
    surface->GetSize(width, height);
    Pixels rows(static_cast<size_t>(height));
    for (int32_t y = 0; y < height; ++y) {
      // Copies width bytes per row, leaving out the padding up to Pitch().
      rows[y].assign(surface->Pixels() + y * surface->Pitch(), surface->Pixels() + y * surface->Pitch() + width);
    }
    return rows;
  }

  void Clip(MemorySurface* surface, const std::optional<Rect>& rect) {
    // A case with no clip leaves the surface without a clipper, so hanging rectangles are refused.
    if (!rect) return;
    DisplayClipper* clipper = nullptr;
    ASSERT_EQ(device->CreateClipper(&clipper), kResultOk);
    clipper->SetClipRect(&*rect);
    // The test's own reference is released once the clipper is set on the surface.
    surface->SetClipper(clipper);
    clipper->Release();
  }

  DisplayDevice* device = nullptr;
  std::vector<DisplaySurface*> surfaces;
};

}  // namespace

TEST_P(MemorySurfaceCopyTest, CopiesAsThePlainRuleDoes) {
  const CopyCase& c = GetParam();
  const Pixels sourcePixels = Pattern(c.sourceSize, 1);
  // A case within one surface reuses the source pattern as the destination's starting pixels,
  // matching the single surface made below.
  const Pixels destPixels = c.withinOneSurface ? sourcePixels : Pattern(c.destSize, 200);
  MemorySurface* source = MakeSurface(sourcePixels);
  MemorySurface* dest = c.withinOneSurface ? source : MakeSurface(destPixels);
  Clip(dest, c.clip);
  // The key goes on the source, whose pixels it tests.
  if (c.key) source->SetColorKey(&*c.key);

  // kBltKeySrc is set only when a key exists, so unkeyed cases copy every pixel.
  const uint32_t flags = kBltWait | (c.key ? kBltKeySrc : 0);
  ASSERT_EQ(dest->Blt(&c.destRect, source, &c.srcRect, flags, nullptr), kResultOk);
  // The whole destination is compared, so pixels outside destRect and the clip must keep their
  // starting pattern.
  EXPECT_EQ(Rows(dest), ReferenceCopy(c, sourcePixels, destPixels));
}

// Sizes with rows that are not whole words and rows long enough for the vector loops' tails;
// enlarged, shrunk and stretched one way; clipped on every side; keyed by one index, a
// range, an inverted range (nothing keyed) and a range past the byte; within one surface
// onto itself overlapping.
INSTANTIATE_TEST_SUITE_P(
    Blits, MemorySurfaceCopyTest,
    testing::Values(
        CopyCase{"Whole", {8, 6}, {8, 6}, {0, 0, 8, 6}, {0, 0, 8, 6}, std::nullopt, std::nullopt, false},
        CopyCase{"OffsetPart", {9, 7}, {13, 9}, {3, 2, 8, 5}, {1, 1, 6, 4}, std::nullopt, std::nullopt, false},
        CopyCase{"LongRows", {70, 3}, {75, 4}, {5, 1, 75, 4}, {0, 0, 70, 3}, std::nullopt, std::nullopt, false},
        CopyCase{"Doubled", {3, 2}, {6, 4}, {0, 0, 6, 4}, {0, 0, 3, 2}, std::nullopt, std::nullopt, false},
        CopyCase{"EnlargedUnevenly", {3, 3}, {9, 7}, {1, 1, 8, 6}, {0, 0, 3, 3}, std::nullopt, std::nullopt, false},
        CopyCase{"Shrunk", {9, 7}, {5, 4}, {0, 0, 4, 3}, {0, 0, 9, 7}, std::nullopt, std::nullopt, false},
        CopyCase{"StretchedDownOnly", {5, 3}, {5, 7}, {0, 0, 5, 7}, {0, 0, 5, 3}, std::nullopt, std::nullopt, false},
        CopyCase{"StretchedAcrossOnly", {5, 3}, {11, 3}, {0, 0, 11, 3}, {0, 0, 5, 3}, std::nullopt, std::nullopt, false},
        CopyCase{"HalfSizeViewDoubled", {35, 25}, {70, 50}, {0, 0, 70, 50}, {0, 0, 35, 25}, std::nullopt, std::nullopt, false},
        CopyCase{"ClippedLeftAndTop", {4, 4}, {6, 5}, {-3, -2, 5, 6}, {0, 0, 4, 4}, Rect{-10, -10, 20, 20}, std::nullopt, false},
        CopyCase{"ClippedRightAndBottom", {6, 5}, {5, 4}, {2, 1, 8, 6}, {0, 0, 6, 5}, Rect{0, 0, 100, 100}, std::nullopt, false},
        CopyCase{"ClippedInside", {4, 4}, {7, 6}, {0, 0, 7, 6}, {0, 0, 4, 4}, Rect{2, 1, 5, 4}, std::nullopt, false},
        CopyCase{"ClippedUnscaled", {10, 8}, {10, 8}, {-2, 3, 8, 11}, {0, 0, 10, 8}, Rect{1, 0, 9, 7}, std::nullopt, false},
        CopyCase{"KeyedIndex", {8, 6}, {8, 6}, {0, 0, 8, 6}, {0, 0, 8, 6}, std::nullopt, ColorKey{22, 22}, false},
        CopyCase{"KeyedRange", {40, 5}, {40, 5}, {0, 0, 40, 5}, {0, 0, 40, 5}, std::nullopt, ColorKey{30, 120}, false},
        CopyCase{"KeyedFromZeroPastTheVectors", {45, 4}, {47, 4}, {1, 0, 46, 4}, {0, 0, 45, 4}, std::nullopt, ColorKey{0, 60}, false},
        CopyCase{"KeyedEveryByte", {45, 3}, {45, 3}, {0, 0, 45, 3}, {0, 0, 45, 3}, std::nullopt, ColorKey{0, 255}, false},
        CopyCase{"KeyedEnlarged", {5, 4}, {13, 9}, {1, 0, 12, 9}, {0, 0, 5, 4}, std::nullopt, ColorKey{10, 40}, false},
        CopyCase{"KeyedClipped", {6, 6}, {6, 6}, {-2, -1, 4, 5}, {0, 0, 6, 6}, Rect{0, 0, 3, 6}, ColorKey{1, 30}, false},
        CopyCase{"KeyInverted", {6, 4}, {6, 4}, {0, 0, 6, 4}, {0, 0, 6, 4}, std::nullopt, ColorKey{40, 10}, false},
        CopyCase{"KeyPastTheByte", {40, 8}, {40, 8}, {0, 0, 40, 8}, {0, 0, 40, 8}, std::nullopt, ColorKey{250, 300}, false},
        CopyCase{"KeyBeyondEveryByte", {6, 4}, {6, 4}, {0, 0, 6, 4}, {0, 0, 6, 4}, std::nullopt, ColorKey{256, 300}, false},
        CopyCase{"OntoItselfDownRight", {9, 7}, {9, 7}, {2, 1, 9, 7}, {0, 0, 7, 6}, std::nullopt, std::nullopt, true},
        CopyCase{"OntoItselfUpLeft", {9, 7}, {9, 7}, {0, 0, 7, 6}, {2, 1, 9, 7}, std::nullopt, std::nullopt, true},
        CopyCase{"OntoItselfEnlarged", {9, 7}, {9, 7}, {1, 1, 9, 7}, {0, 0, 4, 3}, std::nullopt, std::nullopt, true},
        CopyCase{"OntoItselfKeyed", {9, 7}, {9, 7}, {1, 0, 9, 6}, {0, 1, 8, 7}, std::nullopt, ColorKey{50, 90}, true}),
    [](const testing::TestParamInfo<CopyCase>& info) { return std::string(info.param.name); });
