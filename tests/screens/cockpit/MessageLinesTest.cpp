/*
 * Checks MessageLines, a few text slots that AddMessage fills and DrawAndExpire draws from the top
 * left, emptying them one at a time as the fake clock passes. Frame advances the clock, clears a
 * 640 x 100 back buffer to 0 and draws, so InkBetween finds only that frame's ink. The scripts
 * interleave adds and frames, and after every step they check the shown lines, oldest first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Drovane/graphics/BackBuffer.h"
#include "game/career/EventLog.h"
#include "screens/ScreensFixture.h"
#include "screens/cockpit/MessageLines.h"

namespace {

class MessageLinesTest : public ScreensFixture {
protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    // Each test gets a new buffer, which TearDown frees before the base fixture ends.
    screenBuffer = std::make_unique<CBackBuffer>(640, 100);
  }
  void TearDown() override {
    screenBuffer.reset();
    ScreensFixture::TearDown();
  }
  // Whether the last draw left any ink in the rows from top to bottom.
  bool InkBetween(int32_t top, int32_t bottom) {
    // A buffer that fails to lock reads as having no ink.
    if (screen().Lock() == 0) return false;
    bool ink = false;
    for (int32_t y = top; y < bottom && !ink; ++y) {
      // Rows are mStride bytes apart, which may be more than mWidth.
      for (int32_t x = 0; x < screen().mWidth && !ink; ++x) ink = screen().mpBits[y * screen().mStride + x] != 0;
    }
    screen().Unlock();
    return ink;
  }
  void Frame(MessageLines& lines, uint32_t advanceMs) {
    clock.systemMs += advanceMs;
    // Clearing first means any ink found afterwards came from this draw.
    screen().FillRect(0, nullptr);
    lines.DrawAndExpire(&screen());
  }
  static std::vector<std::string> Shown(const MessageLines& lines) {
    std::vector<std::string> shown;
    for (int32_t i = 0; i < lines.Used(); ++i) shown.push_back(lines.Line(i));
    return shown;
  }

  std::unique_ptr<CBackBuffer> screenBuffer;
  CBackBuffer& screen() { return *screenBuffer; }
};

// A script of adds and frames; after each step the shown lines, oldest first, and for a
// frame whether it drew anything.
struct Step {
  const char* add;  // null for a frame
  // Clock advance for a frame; ignored for an add.
  uint32_t advanceMs;
  std::vector<std::string> shown;
  // Whether the frame left any nonzero pixel; ignored for an add.
  bool drawn;
};

struct Script {
  const char* name;
  std::vector<Step> steps;
};

TEST_F(MessageLinesTest, LinesComeAndGoByTheirTimer) {
  // In the first script, A and B are added and survive 3000 ms. C fills the third slot, and D
  // pushes out A and restarts the timer. So 5000 more ms keep B, C and D, and one more ms removes
  // B. A removal restarts the timer too: in the second script "second" survives 5000 ms past the
  // removal of "first" and goes at 5001.
  const Script scripts[] = {
      {"a fourth add drops the oldest and restarts the timer",
       {{"A", 0, {"A"}, false},
        {"B", 0, {"A", "B"}, false},
        {nullptr, 3000, {"A", "B"}, true},
        {"C", 0, {"A", "B", "C"}, false},
        {"D", 0, {"B", "C", "D"}, false},
        {nullptr, 5000, {"B", "C", "D"}, true},
        {nullptr, 1, {"C", "D"}, true}}},
      {"two adds go 5000 ms apart",
       {{"first", 0, {"first"}, false},
        {"second", 0, {"first", "second"}, false},
        {nullptr, 5001, {"second"}, true},
        {nullptr, 5000, {"second"}, true},
        {nullptr, 1, {}, false}}},
      {"exactly 5000 ms removes nothing, one more removes one line",
       {{"A", 0, {"A"}, false}, {"B", 0, {"A", "B"}, false}, {nullptr, 5000, {"A", "B"}, true},
        {nullptr, 1, {"B"}, true}}},
      {"the last expiry draws nothing and a later add starts afresh",
       {{"A", 0, {"A"}, false},
        {nullptr, 5001, {}, false},
        {nullptr, 9000, {}, false},
        {"B", 0, {"B"}, false},
        {nullptr, 4999, {"B"}, true},
        {nullptr, 2, {}, false}}},
      {"an empty text takes a slot",
       {{"", 0, {""}, false}, {"A", 0, {"", "A"}, false}, {nullptr, 5001, {"A"}, true}}},
  };
  // Each script runs on a fresh MessageLines.
  for (const Script& script : scripts) {
    SCOPED_TRACE(script.name);
    MessageLines lines;
    // The slots exist only after AllocateLines.
    lines.AllocateLines();
    for (size_t i = 0; i < script.steps.size(); ++i) {
      const Step& step = script.steps[i];
      if (step.add) {
        lines.AddMessage(std::string(step.add));
      } else {
        Frame(lines, step.advanceMs);
        // A frame with no lines left draws nothing, so drawn is false there.
        EXPECT_EQ(InkBetween(0, screen().mHeight), step.drawn) << "step " << i;
      }
      EXPECT_EQ(Shown(lines), step.shown) << "step " << i;
    }
  }
}

// Each line starts one line height below the one before, from (20, 20); an empty line
// keeps its place and draws nothing.
TEST_F(MessageLinesTest, LinesStandTwentyRowsApartFromTheTopLeft) {
  MessageLines lines;
  lines.AllocateLines();
  lines.AddMessage("");
  lines.AddMessage("Medevac!");
  lines.AddMessage("Mission started");
  Frame(lines, 10);
  EXPECT_FALSE(InkBetween(0, 40));
  EXPECT_TRUE(InkBetween(40, 60));
  EXPECT_TRUE(InkBetween(60, 80));
  EXPECT_FALSE(InkBetween(80, screen().mHeight));
  ASSERT_EQ(screen().Lock(), 1);
  // Columns 0 to 19 stay clear on every row, since the text starts at x = 20.
  for (int32_t y = 0; y < screen().mHeight; ++y) {
    for (int32_t x = 0; x < 20; ++x) EXPECT_EQ(screen().mpBits[y * screen().mStride + x], 0) << x << ", " << y;
  }
  screen().Unlock();
}

// Over a white sky or roof the white letters still read: each is ringed in black, and the
// ring keeps to the line's own rows.
TEST_F(MessageLinesTest, WhiteLettersReadOverAWhitePicture) {
  constexpr uint8_t kWhite = 255;
  constexpr uint8_t kBlack = 0;
  MessageLines lines;
  lines.AllocateLines();
  lines.AddMessage("TRAFFIC JAM 1 Started");
  clock.systemMs += 10;
  // A white fill means only the black rings and the white letters can appear.
  screen().FillRect(kWhite, nullptr);
  lines.DrawAndExpire(&screen());
  ASSERT_EQ(screen().Lock(), 1);
  int32_t ringed = 0;
  for (int32_t y = 0; y < screen().mHeight; ++y) {
    for (int32_t x = 0; x < screen().mWidth; ++x) {
      const uint8_t pixel = screen().mpBits[y * screen().mStride + x];
      EXPECT_TRUE(pixel == kWhite || pixel == kBlack) << x << ", " << y;
      if (pixel != kBlack) continue;
      ++ringed;
      // The ring reaches one pixel above and left of the text's (20, 20) origin, and no lower than
      // the line's own height below it.
      EXPECT_TRUE(y >= 19 && y <= 20 + lines.mLineHeight && x >= 19) << x << ", " << y;
    }
  }
  screen().Unlock();
  // At least 100 black pixels must appear, so the rings are really drawn.
  EXPECT_GT(ringed, 100) << "the letters' rings";
}

TEST_F(MessageLinesTest, AllocatingAgainDropsEveryLine) {
  MessageLines lines;
  lines.AllocateLines();
  lines.AddMessage("A");
  lines.AddMessage("B");
  // Allocating again empties every slot, and later adds start over.
  lines.AllocateLines();
  EXPECT_EQ(lines.Used(), 0);
  lines.AddMessage("C");
  EXPECT_EQ(Shown(lines), std::vector<std::string>{"C"});
}

TEST_F(MessageLinesTest, WithoutSlotsNothingHappens) {
  // With zero slots, adds are dropped and a frame past any timeout draws nothing.
  MessageLines lines(0);
  lines.AllocateLines();
  lines.AddMessage("A");
  lines.AddMessage(std::string("B"));
  Frame(lines, 6000);
  EXPECT_EQ(lines.Used(), 0);
  EXPECT_FALSE(InkBetween(0, screen().mHeight));
}

// The event log hands the undated text of an entry logged to be shown.
TEST_F(MessageLinesTest, TheEventLogShowsItsEntriesThroughTheSink) {
  MessageLines lines;
  lines.AllocateLines();
  SetEventMessageSink(&lines);
  // Only an entry logged with true reaches the sink.
  LogEvent(MakeEventLogEntry(kEventLogCity, "Shown"), true);
  LogEvent(MakeEventLogEntry(kEventLogCity, "Not shown"), false);
  // The sink is detached and the log cleared, so no later test sends entries to this stack object.
  SetEventMessageSink(nullptr);
  TheEventLog().Clear();
  ASSERT_EQ(lines.Used(), 1);
  // Looks for the text within the line instead of matching the whole line.
  EXPECT_NE(lines.Line(0).find("Shown"), std::string::npos);
}

}  // namespace
