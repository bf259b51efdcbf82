/*
 * Tests an 8-bit memory image whose pixels can be reached only between Lock and Unlock. Lock
 * answers the nesting depth, or 0 when there are no pixels, and rows start mStride bytes apart
 * from mpBits; the last Unlock sets mpBits back to null. The helpers read and write pixels through
 * that pair. The tests cover row padding, copies of sub-rectangles, scaled copies, clipped
 * composition and clamped fills, and check each one by reading the rows back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Drovane/graphics/MemoryImage.h"

using platform::Rect;
using Pixels = std::vector<std::vector<uint8_t>>;

namespace {

Pixels RowsOf(MemoryImage& image) {
  Pixels rows;
  // A lock count of 0 means there are no pixels, so the image reads as no rows and no Unlock is
  // owed.
  if (image.Lock() == 0) return rows;
  for (int32_t y = 0; y < image.mHeight; ++y) {
    const uint8_t* row = image.mpBits + y * image.mStride;
    // Only mWidth bytes of each row are taken, so the padding up to mStride never enters a
    // comparison.
    rows.emplace_back(row, row + image.mWidth);
  }
  image.Unlock();
  return rows;
}

void Paint(MemoryImage& image, const Pixels& rows) {
  ASSERT_GT(image.Lock(), 0);
  for (size_t y = 0; y < rows.size(); ++y) {
    std::copy(rows[y].begin(), rows[y].end(), image.mpBits + y * image.mStride);
  }
  image.Unlock();
}

}  // namespace

TEST(MemoryImageTest, RowsAreWholeWords) {
  // Each pair is a width and the stride it must get: 13 rounds up to 16 and 1 to 4, so every row
  // fills whole four-byte words.
  const int32_t widths[][2] = {{13, 16}, {16, 16}, {1, 4}};
  for (const auto& w : widths) {
    MemoryImage image(w[0], 2, 0);
    ASSERT_EQ(image.Lock(), 1);
    EXPECT_EQ(image.mStride, w[1]);
    image.Unlock();
  }
}

TEST(MemoryImageTest, NestedLocksLockTheBlockOnce) {
  // Only the low byte of the fill value 0x105 is kept, which is why the first pixel reads 5.
  MemoryImage image(3, 3, 0x105);
  // gLockCount is a global tally, so it is compared against its value before this test.
  const int32_t before = gLockCount;
  EXPECT_EQ(image.Lock(), 1);
  EXPECT_EQ(image.Lock(), 2);
  EXPECT_EQ(gLockCount, before + 2);
  EXPECT_EQ(image.mpBits[0], 5);
  // The depth falls by one with each Unlock, and only the last one drops mpBits; the memory block
  // saw one lock for the nested pair, besides the one made at construction.
  EXPECT_EQ(image.Unlock(), 1);
  EXPECT_EQ(image.Unlock(), 0);
  EXPECT_EQ(image.mpBits, nullptr);
  EXPECT_EQ(gLockCount, before);
  EXPECT_EQ(image.GetMemory().lockCalls, 2);  // one to fill it at construction
  EXPECT_EQ(image.GetMemory().unlockCalls, 2);
  // An Unlock past zero stays at 0 and leaves the global tally alone.
  EXPECT_EQ(image.Unlock(), 0);
  EXPECT_EQ(gLockCount, before);
}

TEST(MemoryImageTest, AnEmptySizeGivesAnImageWithoutPixels) {
  MemoryImage image(0, 4, 1);
  EXPECT_EQ(image.GetWidth(), 0);
  EXPECT_EQ(image.Lock(), 0);
}

TEST(MemoryImageTest, CopiesARectangleOfALockedImage) {
  MemoryImage source(4, 3, 0);
  Paint(source, {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}});
  ASSERT_GT(source.Lock(), 0);
  // The constructor takes left, top, right and bottom from the locked source: 1,1 to 3,3 picks
  // rows 1-2 and columns 1-2, the values 6, 7, 10 and 11.
  MemoryImage copy(&source, 1, 1, 3, 3);
  // A right edge of 5, past the source width of 4, gives an empty image rather than a clipped one.
  MemoryImage outside(&source, 2, 0, 5, 2);
  source.Unlock();
  EXPECT_EQ(RowsOf(copy), (Pixels{{6, 7}, {10, 11}}));
  EXPECT_EQ(outside.GetWidth(), 0);
}

TEST(MemoryImageTest, CopyScaledWritesEachSourcePixelAsABlock) {
  MemoryImage source(2, 2, 0);
  Paint(source, {{1, 2}, {3, 4}});
  MemoryImage dest(5, 5, 9);
  // The source rectangle comes as x, y, width and height, then the destination one. Copying 2 by 2
  // into 4 by 4 at column 1 doubles every pixel and leaves column 0 and row 4 at the fill value 9.
  EXPECT_EQ(source.CopyScaled(&dest, 0, 0, 2, 2, 1, 0, 4, 4), 0u);
  EXPECT_EQ(RowsOf(dest), (Pixels{{9, 1, 1, 2, 2}, {9, 1, 1, 2, 2}, {9, 3, 3, 4, 4}, {9, 3, 3, 4, 4}, {9, 9, 9, 9, 9}}));
  // The destination comes first here as left, top, right and bottom, then the source: pixel 1,1,
  // value 4, is stretched across the whole bottom row.
  EXPECT_EQ(source.CopyRectTo(&dest, 0, 4, 5, 5, 1, 1, 2, 2), 0u);
  EXPECT_EQ(RowsOf(dest)[4], (std::vector<uint8_t>{4, 4, 4, 4, 4}));
}

TEST(MemoryImageTest, CopyScaledRefusesWhatDoesNotFit) {
  MemoryImage source(3, 3, 1);
  MemoryImage dest(4, 4, 0);
  const struct {
    int32_t srcX, srcY, srcW, srcH, destX, destY, destW, destH;
  } cases[] = {
      {0, 0, 3, 3, 2, 0, 3, 3},  {0, 0, 3, 3, 0, -1, 3, 3}, {1, 0, 3, 3, 0, 0, 3, 3},
      {0, -1, 2, 2, 0, 0, 2, 2}, {0, 0, 3, 3, 0, 0, 2, 4},  {0, 0, 3, 3, 0, 0, 4, 2},
      {0, 0, 0, 2, 0, 0, 2, 2},
  };
  // Each case places the destination outside, starts or runs past the source, shrinks an axis, or
  // has a zero width, and every one answers 0x80000000.
  for (const auto& c : cases) {
    EXPECT_EQ(source.CopyScaled(&dest, c.srcX, c.srcY, c.srcW, c.srcH, c.destX, c.destY, c.destW, c.destH),
              0x80000000u);
  }
  EXPECT_EQ(source.CopyScaled(nullptr, 0, 0, 1, 1, 0, 0, 1, 1), 0x80000000u);
  // Refused copies draw nothing and leave no lock held.
  EXPECT_EQ(RowsOf(dest), Pixels(4, std::vector<uint8_t>(4, 0)));
  EXPECT_EQ(gLockCount, 0);
}

TEST(MemoryImageTest, ComposeClippedStaysInsideTheClipAndTheDestination) {
  MemoryImage source(3, 2, 0);
  Paint(source, {{1, 2, 3}, {4, 5, 6}});
  const struct {
    int32_t x, y;
    Rect clip;
    Pixels expected;
  } cases[] = {
      {0, 0, {0, 0, 4, 3}, {{1, 2, 3, 0}, {4, 5, 6, 0}, {0, 0, 0, 0}}},
      {2, 2, {0, 0, 4, 3}, {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 1, 2}}},
      {-1, -1, {0, 0, 100, 100}, {{5, 6, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
      {0, 0, {1, 1, 3, 2}, {{0, 0, 0, 0}, {0, 5, 6, 0}, {0, 0, 0, 0}}},
      {1, 0, {0, 0, 1, 3}, {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
      {4, 0, {0, 0, 8, 8}, {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
  };
  for (const auto& c : cases) {
    MemoryImage dest(4, 3, 0);
    // The position in the destination comes first, then the clip as left, top, right and bottom. A
    // source placed at -1,-1 loses its first row and column. A clip or position that misses the
    // destination still answers 0 and draws nothing.
    EXPECT_EQ(source.ComposeClipped(&dest, c.x, c.y, c.clip.left, c.clip.top, c.clip.right, c.clip.bottom), 0u);
    EXPECT_EQ(RowsOf(dest), c.expected) << c.x << ", " << c.y;
  }
}

TEST(MemoryImageTest, FillPixelsIsClampedAndNeedsARectangle) {
  MemoryImage image(4, 4, 0);
  const Rect corner{-5, -5, 3, 3};
  // Only the low byte 2 of 0x102 is written, and the rectangle from -5,-5 is clamped to the image,
  // so rows and columns 0 to 2 are filled.
  image.FillPixels(0x102, &corner);
  // A null rectangle fills nothing, and neither does an inverted one.
  image.FillPixels(7, nullptr);
  const Rect inverted{3, 3, 1, 1};
  image.FillPixels(7, &inverted);
  EXPECT_EQ(RowsOf(image), (Pixels{{2, 2, 2, 0}, {2, 2, 2, 0}, {2, 2, 2, 0}, {0, 0, 0, 0}}));
}
