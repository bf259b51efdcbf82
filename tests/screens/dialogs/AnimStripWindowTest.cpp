/*
 * Checks AnimStripWindow, which copies one frame of a horizontal strip bitmap into its parent's
 * image and moves on once its delay has passed, in once, loop or ping-pong mode. Each frame is a
 * plain colour counting up from 130, so ShownFrame reads the frame index from one parent pixel. A
 * parameterized test traces the frame shown at each draw, and the other tests check timing, size
 * and strips that yield no frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Drovane/graphics/BackBuffer.h"
#include "screens/ScreensFixture.h"
#include "screens/dialogs/AnimStripWindow.h"

namespace {

constexpr uint8_t kFirstFrameColour = 130;

struct StripCase {
  const char* name;
  int32_t mode;
  int32_t frames;
  // Milliseconds between draws: just past the delay, or far past it.
  uint32_t drawEveryMs;
  std::vector<int32_t> shown;
};

// Lets gtest print a case by its name.
void PrintTo(const StripCase& c, std::ostream* os) { *os << c.name; }

class AnimStripWindowTest : public ScreensFixture, public testing::WithParamInterface<StripCase> {
protected:
  // A strip of frames 4 x 3 numbered by colour, at (2, 1) of a plain window that it draws into.
  AnimStripWindow* MakeStrip(GraphicWindow& parent, int32_t frames) {
    WriteNumberedStrip("strip.bmp", 4, 3, frames, kFirstFrameColour);
    // Frames are 4 x 3 and sit at (2, 1) of the parent; the rect's own 1 x 1 size gives way to a
    // frame's.
    return new AnimStripWindow("strip.bmp", {2, 1, 3, 2}, 4, 0, &parent, nullptr, 1, -1);
  }
  int32_t ShownFrame(GraphicWindow& parent) { return PixelAt(*parent.mpImage, 2, 1) - kFirstFrameColour; }
};

TEST_P(AnimStripWindowTest, ShowsItsSequenceOneFramePerDraw) {
  WritePlainBitmap("panel.bmp", 20, 10, 1);
  // A 20 x 10 parent filled with 1, so an untouched pixel reads 1.
  GraphicWindow panel("panel.bmp", {0, 0, 1, 1}, 1, nullptr, nullptr, 0, -1);
  AnimStripWindow* strip = MakeStrip(panel, GetParam().frames);
  // With a 55 ms delay and draws 56 ms apart, every draw is due for a new frame.
  strip->SetFrameDelay(55);
  strip->SetMode(GetParam().mode);
  strip->Start();
  std::vector<int32_t> shown;
  for (size_t draw = 0; draw < GetParam().shown.size(); ++draw) {
    strip->Draw();
    shown.push_back(ShownFrame(panel));
    // The clock advances after the draw, so the first draw shows frame 0.
    clock.systemMs += GetParam().drawEveryMs;
  }
  EXPECT_EQ(shown, GetParam().shown);
}

// Ping-pong shows each end twice before turning, giving 3, 3 and 0, 0. Even 5000 or 100000 ms
// late, a draw moves only one frame and never skips.
INSTANTIATE_TEST_SUITE_P(
    Modes, AnimStripWindowTest,
    testing::Values(StripCase{"Once", kStripPlayOnce, 4, 56, {0, 1, 2, 3, 3, 3, 3}},
                    StripCase{"Loop", kStripLoop, 3, 56, {0, 1, 2, 0, 1, 2, 0}},
                    StripCase{"PingPong", kStripPingPong, 4, 56, {0, 1, 2, 3, 3, 2, 1, 0, 0, 1}},
                    StripCase{"PingPongLate", kStripPingPong, 4, 5000, {0, 1, 2, 3, 3, 2, 1, 0, 0, 1}},
                    StripCase{"LoopLate", kStripLoop, 3, 100000, {0, 1, 2, 0, 1}},
                    StripCase{"OneFrameOnce", kStripPlayOnce, 1, 56, {0, 0, 0}},
                    StripCase{"OneFrameLoop", kStripLoop, 1, 56, {0, 0, 0}},
                    StripCase{"OneFramePingPong", kStripPingPong, 1, 56, {0, 0, 0, 0}}),
    [](const testing::TestParamInfo<StripCase>& info) { return std::string(info.param.name); });

TEST_F(AnimStripWindowTest, WaitsForItsDelayAndIsOneFrameWide) {
  WritePlainBitmap("panel.bmp", 20, 10, 1);
  GraphicWindow panel("panel.bmp", {0, 0, 1, 1}, 1, nullptr, nullptr, 0, -1);
  AnimStripWindow* strip = MakeStrip(panel, 3);
  // The width and mAbsRect.right follow the 4-wide frame: 2 + 4 = 6.
  EXPECT_EQ(strip->Width(), 4);
  EXPECT_EQ(strip->mAbsRect.right, 6);
  // Without SetFrameDelay the delay is 83 ms, and the frame count stays -1 until Start reads the
  // strip.
  EXPECT_EQ(strip->mFrameDelayMs, 83u);
  EXPECT_EQ(strip->mFrameCount, -1);
  strip->Start();
  EXPECT_EQ(strip->mFrameCount, 3);
  EXPECT_EQ(strip->Draw(), 1) << "a strip that never changed frame is late";
  EXPECT_FALSE(strip->NeedsRedraw());
  // Exactly 83 ms is not yet due; 84 ms is.
  clock.systemMs += 83;
  EXPECT_FALSE(strip->NeedsRedraw());
  EXPECT_EQ(strip->Draw(), 0);
  clock.systemMs += 1;
  EXPECT_TRUE(strip->NeedsRedraw());
  EXPECT_EQ(strip->Draw(), 1);
  // After the two draws that returned 1, mFrame is 2.
  EXPECT_EQ(strip->mFrame, 2);
}

TEST_F(AnimStripWindowTest, AStripNarrowerThanAFrameOrMissingDrawsNothing) {
  WritePlainBitmap("panel.bmp", 20, 10, 1);
  // Only 3 pixels wide, narrower than one 4-wide frame.
  WritePlainBitmap("narrow.bmp", 3, 3, 9);
  GraphicWindow panel("panel.bmp", {0, 0, 1, 1}, 1, nullptr, nullptr, 0, -1);
  for (const char* name : {"narrow.bmp", "missing.bmp"}) {
    auto* strip = new AnimStripWindow(name, {2, 1, 3, 2}, 4, 0, &panel, nullptr, 1, -1);
    strip->Start();
    // Neither file gives a frame, so a draw long past the delay returns 0 and leaves the parent's
    // pixel at 1.
    EXPECT_EQ(strip->mFrameCount, 0);
    clock.systemMs += 1000;
    EXPECT_EQ(strip->Draw(), 0);
    EXPECT_EQ(PixelAt(*panel.mpImage, 2, 1), 1);
    // Removes the strip before the next name builds another strip in the same place.
    panel.DeleteChild(strip);
  }
}

}  // namespace
