/*
 * Checks CBackBuffer surfaces: nested locking, the global count of surface memory, behaviour
 * without a surface, clipped and colour-keyed composing, stretched copies and fills. It also
 * checks composing into a window's back buffer, creation through CApplication, and palette setup
 * from colour words. Most cases paint a source with known values, compose it into a destination
 * cleared to a background, and compare the destination's rows pixel by pixel.
 */
#include <gtest/gtest.h>

#include "Drovane/app/Application.h"
#include "Drovane/graphics/BackBuffer.h"
#include "Drovane/graphics/DirectDrawObject.h"
#include "Drovane/app/WinWindow.h"
#include "Drovane/DisplayFixture.h"

using platform::Rect;
using Pixels = std::vector<std::vector<uint8_t>>;

namespace {

class BackBufferTest : public DisplayFixture {};

// 1 + x + 10 y is never 0, so any 0 left in a destination was untouched; (2, 1), for example,
// gives 13.
uint8_t Counting(int32_t x, int32_t y) { return static_cast<uint8_t>(1 + x + 10 * y); }

}  // namespace

TEST_F(BackBufferTest, NestedLocksLockTheSurfaceOnce) {
  CBackBuffer buffer(5, 3);
  const int32_t before = gLockCount;
  const int locksBefore = Surface(buffer)->lockCalls;
  // Lock returns the nesting depth and gLockCount rises with every call, but the surface itself is
  // locked only by the first call.
  EXPECT_EQ(buffer.Lock(), 1);
  EXPECT_EQ(buffer.Lock(), 2);
  EXPECT_EQ(gLockCount, before + 2);
  EXPECT_EQ(buffer.Unlock(), 1);
  EXPECT_NE(buffer.mpBits, nullptr);
  EXPECT_EQ(buffer.Unlock(), 0);
  EXPECT_EQ(buffer.mpBits, nullptr);
  // A buffer 5 pixels wide has a stride of 8.
  EXPECT_EQ(buffer.mStride, 8);
  EXPECT_EQ(gLockCount, before);
  EXPECT_EQ(Surface(buffer)->lockCalls - locksBefore, 1);
  EXPECT_EQ(Surface(buffer)->unlockCalls, Surface(buffer)->lockCalls);
  // Unlocking at depth zero stays at zero and leaves the global count alone.
  EXPECT_EQ(buffer.Unlock(), 0);
  EXPECT_EQ(gLockCount, before);
}

TEST_F(BackBufferTest, CountsTheMemoryOfItsSurfaces) {
  {
    CBackBuffer a(10, 4);
    CBackBuffer b(3, 3);
    // 10 * 4 + 3 * 3 = 49, one byte per pixel; destroying the buffers gives it all back.
    EXPECT_EQ(gSurfaceMemory, 49);
  }
  EXPECT_EQ(gSurfaceMemory, 0);
}

TEST_F(BackBufferTest, AFailedSurfaceLeavesAnEmptyBuffer) {
  // A width of zero gets no surface, and every later call reports kNoSurface or 0 instead of
  // drawing.
  CBackBuffer buffer(0, 10);
  EXPECT_EQ(buffer.GetSurface(), nullptr);
  EXPECT_EQ(gSurfaceMemory, 0);
  EXPECT_EQ(buffer.Lock(), 0);
  EXPECT_EQ(buffer.FillRect(1, nullptr), kNoSurface);
  CBackBuffer dest(4, 4);
  EXPECT_EQ(buffer.Compose(&dest, 0, 0, 0, 0, 1, 1), kNoSurface);
}

TEST_F(BackBufferTest, ComposeClipsAtEveryEdge) {
  CBackBuffer source(3, 3);
  Paint(source, Counting);
  const struct {
    int32_t x, y;
    Pixels expected;
  } cases[] = {
      {-1, 0, {{2, 3, 0, 0}, {12, 13, 0, 0}, {22, 23, 0, 0}, {0, 0, 0, 0}}},
      {2, 0, {{0, 0, 1, 2}, {0, 0, 11, 12}, {0, 0, 21, 22}, {0, 0, 0, 0}}},
      {0, -2, {{21, 22, 23, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
      {1, 3, {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 1, 2, 3}}},
      {-2, -2, {{23, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
      {3, 3, {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 1}}},
  };
  // Compose takes the destination point, then the source rectangle as left, top, right, bottom
  // with right and bottom exclusive. At (-1, 0) the first source column falls off, so the top row
  // reads 2, 3. At (3, 3) only source pixel 1 lands, in the corner.
  for (const auto& c : cases) {
    CBackBuffer dest(4, 4);
    dest.FillRect(0, nullptr);
    EXPECT_EQ(source.Compose(&dest, c.x, c.y, 0, 0, 3, 3), 0u);
    EXPECT_EQ(PixelRows(dest), c.expected) << "at " << c.x << ", " << c.y;
  }
}

TEST_F(BackBufferTest, ComposeOutsideTheDestinationDrawsNothing) {
  CBackBuffer source(3, 3);
  Paint(source, Counting);
  CBackBuffer dest(4, 4);
  dest.FillRect(0, nullptr);
  const int32_t places[][2] = {{4, 0}, {0, 4}, {-3, 0}, {0, -3}, {-4, 0}};
  // A place fully outside still returns success, with nothing drawn.
  for (const auto& at : places) EXPECT_EQ(source.Compose(&dest, at[0], at[1], 0, 0, 3, 3), 0u);
  EXPECT_EQ(PixelRows(dest), Pixels(4, std::vector<uint8_t>(4, 0)));
}

TEST_F(BackBufferTest, ComposeUsesTheColourKeyOnlyWhileTransparent) {
  CBackBuffer sprite(2, 2);
  Paint(sprite, [](int32_t x, int32_t y) -> uint8_t { return x == y ? 254 : 7; });
  CBackBuffer dest(2, 2);
  dest.FillRect(1, nullptr);
  // Pixels of the key 254, on the diagonal, are skipped, so the 1 beneath them shows.
  sprite.SetTransparentColor(true, 254);
  EXPECT_EQ(sprite.Compose(&dest, 0, 0, 0, 0, 2, 2), 0u);
  EXPECT_EQ(PixelRows(dest), (Pixels{{1, 7}, {7, 1}}));
  sprite.SetTransparentColor(false, 0);
  // Turning transparency off keeps the stored key, but those pixels are then composed like any
  // other.
  EXPECT_EQ(sprite.mTransparentIndex, 254);
  sprite.Compose(&dest, 0, 0, 0, 0, 2, 2);
  EXPECT_EQ(PixelRows(dest), (Pixels{{254, 7}, {7, 254}}));
}

TEST_F(BackBufferTest, ASourceRectangleOutsideItsSurfaceIsRefused) {
  CBackBuffer source(3, 3);
  CBackBuffer dest(4, 4);
  dest.FillRect(0, nullptr);
  // Right 4 is past the 3-pixel width and left -1 is before it. Both are refused with nothing
  // drawn, whereas overflow on the destination side is clipped.
  EXPECT_EQ(source.Compose(&dest, 0, 0, 1, 1, 4, 3), platform::kDisplayInvalidRect);
  EXPECT_EQ(source.Compose(&dest, 0, 0, -1, 0, 2, 2), platform::kDisplayInvalidRect);
  EXPECT_EQ(PixelRows(dest), Pixels(4, std::vector<uint8_t>(4, 0)));
}

TEST_F(BackBufferTest, ComposeStretchedScalesNearestNeighbour) {
  CBackBuffer source(2, 1);
  Paint(source, [](int32_t x, int32_t) { return static_cast<uint8_t>(x + 1); });
  CBackBuffer dest(4, 2);
  dest.FillRect(0, nullptr);
  // Each source pixel covers two columns and two rows.
  EXPECT_EQ(source.ComposeStretched(&dest, {0, 0, 4, 2}, {0, 0, 2, 1}), 0u);
  EXPECT_EQ(PixelRows(dest), (Pixels{{1, 1, 2, 2}, {1, 1, 2, 2}}));
  // Destination (1, 0)-(3, 1) is filled from source (1, 0)-(2, 1), the single pixel 2 stretched
  // across two columns.
  EXPECT_EQ(source.CopyTo(&dest, 1, 0, 3, 1, 1, 0, 2, 1), 0u);
  EXPECT_EQ(PixelRows(dest), (Pixels{{1, 2, 2, 2}, {1, 1, 2, 2}}));
}

TEST_F(BackBufferTest, ComposeAllAndUnclipped) {
  CBackBuffer sprite(2, 2);
  Paint(sprite, [](int32_t x, int32_t y) -> uint8_t { return x == y ? 254 : 7; });
  sprite.SetTransparentColor(true, 254);
  CBackBuffer dest(3, 3);
  dest.FillRect(1, nullptr);
  // With false, the keyed 254 pixels are copied even though the key is set.
  EXPECT_EQ(sprite.ComposeAll(&dest, false), 0u);
  EXPECT_EQ(PixelRows(dest), (Pixels{{254, 7, 1}, {7, 254, 1}, {1, 1, 1}}));
  // Here the key applies: destination (1, 1) keeps its 254, and only the sprite's two 7s land.
  EXPECT_EQ(sprite.ComposeUnclipped(&dest, 1, 1, 0, 0, 2, 2), 1u);
  EXPECT_EQ(PixelRows(dest), (Pixels{{254, 7, 1}, {7, 254, 7}, {1, 7, 1}}));
  // The one-pixel source rectangle at column 0, row 1, a 7, goes to (2, 0).
  EXPECT_EQ(sprite.ComposeAtPoint(&dest, {2, 0}, {0, 1, 1, 2}), 0u);
  EXPECT_EQ(PixelRows(dest)[0], (std::vector<uint8_t>{254, 7, 7}));
}

TEST_F(BackBufferTest, FillRectIsClampedToTheBuffer) {
  CBackBuffer buffer(4, 3);
  EXPECT_EQ(buffer.FillRect(2, nullptr), 0u);
  EXPECT_EQ(PixelRows(buffer), Pixels(3, std::vector<uint8_t>(4, 2)));
  const Rect beyond{-3, -3, 14, 13};
  buffer.FillRect(5, &beyond);
  EXPECT_EQ(PixelRows(buffer), Pixels(3, std::vector<uint8_t>(4, 5)));
  const Rect corner{-5, -5, 2, 1};
  // Right and bottom are exclusive, so -5..2 by -5..1 fills only columns 0 and 1 of row 0.
  buffer.FillRect(6, &corner);
  EXPECT_EQ(PixelRows(buffer), (Pixels{{6, 6, 5, 5}, {5, 5, 5, 5}, {5, 5, 5, 5}}));
  const Rect inverted{3, 2, 1, 1};
  // An inverted rectangle returns 0 and changes nothing.
  EXPECT_EQ(buffer.FillRect(9, &inverted), 0u);
  EXPECT_EQ(PixelRows(buffer)[0], (std::vector<uint8_t>{6, 6, 5, 5}));
}

TEST_F(BackBufferTest, ComposesIntoTheWindowsBackBufferClippedToIt) {
  CBackBuffer screen(4, 2);
  screen.FillRect(0, nullptr);
  CBackBuffer panel(2, 1);
  Paint(panel, [](int32_t x, int32_t) { return static_cast<uint8_t>(x + 1); });
  WinWindow window;
  // SetBackBuffer returns the buffer it replaces, which is null the first time.
  EXPECT_EQ(window.SetBackBuffer(&screen), nullptr);
  // CBackBuffer's own Swap reports no flip hardware, while the ImageBuffer version below composes
  // the panel at (1, 0).
  EXPECT_EQ(panel.Swap(&window, 0, 0), platform::kDisplayNoFlipHardware);
  // Source (0, 0)-(2, 1) is placed at (3, 1), and only its first pixel, 1, fits in the 4-wide
  // screen.
  EXPECT_EQ(panel.ComposeToWindow(&window, 0, 0, 2, 1, 3, 1), 0u);
  EXPECT_EQ(panel.ImageBuffer::Swap(&window, 1, 0), 0u);
  EXPECT_EQ(PixelRows(screen), (Pixels{{0, 1, 2, 0}, {0, 0, 0, 1}}));
  EXPECT_EQ(window.SetBackBuffer(nullptr), &screen);
  // With the back buffer detached, there is nothing to compose into.
  EXPECT_EQ(panel.ComposeToWindow(&window, 0, 0, 2, 1, 0, 0), kNoSurface);
}

TEST_F(BackBufferTest, TheApplicationMakesBuffers) {
  // Each of the four hooks returns 0; the test uses only the application's buffer creation.
  class Bare : public CApplication {
    uint32_t Startup() override { return 0; }
    uint32_t PrepareGame() override { return 0; }
    uint32_t RunFrame() override { return 0; }
    uint32_t FinishGame() override { return 0; }
  } application;
  CBackBuffer* sized = application.CreateBackBuffer(6, 5, nullptr);
  ASSERT_NE(sized, nullptr);
  EXPECT_EQ(sized->GetWidth(), 6);
  EXPECT_NE(sized->GetSurface(), nullptr);
  // A missing file still yields an object, with width 0 and no surface; the caller deletes both
  // buffers.
  CBackBuffer* missing = application.CreateBackBufferFromFile("no-such-file.bmp");
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ(missing->GetWidth(), 0);
  EXPECT_EQ(missing->GetSurface(), nullptr);
  delete sized;
  delete missing;
}

TEST_F(BackBufferTest, SetsPaletteEntriesFromColourWords) {
  CBackBuffer buffer;
  platform::PaletteEntry entries[256] = {};
  ASSERT_EQ(lpDD->CreatePalette(platform::kPalette8Bit, entries, &buffer.mpPalette), 0u);
  const uint32_t colours[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00112233, 0x00445566};
  // Colours are read from the array at the palette index, so entries 10 and 11 take colours[10]
  // and colours[11]. Each word 0x00112233 becomes the bytes 0x11, 0x22, 0x33 in that order, and
  // entry 12 stays zero.
  buffer.SetPaletteEntries(10, 2, colours);
  buffer.SetPaletteEntries(255, 2, colours);
  platform::PaletteEntry read[3];
  buffer.mpPalette->GetEntries(10, 3, read);
  EXPECT_EQ(read[0], (platform::PaletteEntry{0x11, 0x22, 0x33, 5}));
  EXPECT_EQ(read[1], (platform::PaletteEntry{0x44, 0x55, 0x66, 5}));
  EXPECT_EQ(read[2], platform::PaletteEntry{});
  buffer.mpPalette->Release();
}
