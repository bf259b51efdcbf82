#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Drovane/text/StringTable.h"
#include "Drovane/toolkit/ScrollBarWindow.h"
#include "Drovane/toolkit/TextListWindow.h"
#include "StringIds.h"
#include "game/career/EventLog.h"
#include "screens/ScreensFixture.h"
#include "screens/hangar/MissionLogWindow.h"

namespace {

// The mission log over a 640 x 480 root with plain pictures, on a log the test fills.
class MissionLogWindowTest : public ScreensFixture {
protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    WritePlainBitmap("mssnlog.bmp", 640, 480, 20);
    WritePlainBitmap("msnlog_b.bmp", 24, 290, 21);
    WriteNumberedStrip("msnlog_s.bmp", 16, 16, 12, 40);
    WriteNumberedStrip("mssn_btn.bmp", 120, 40, 3, 100);
    for (uint32_t id : {kStringLogByDate, kStringLogByType, kStringLogDone})
      gStringTable.Add(id, "Button " + std::to_string(id));
    TheEventLog().Clear();
    MakeRoot(640, 480);
  }
  void TearDown() override {
    TheEventLog().Clear();
    ScreensFixture::TearDown();
  }

  // An entry logged at the second, for a mission of the type bits.
  static void Log(int64_t time, int32_t type, const char* text) {
    EventLogEntry entry = MakeEventLogEntry(kEventLogText, text, type);
    entry.time = time;
    TheEventLog().Add(entry);
  }
  static std::string Dated(int64_t time, int32_t type, const char* text) {
    EventLogEntry entry = MakeEventLogEntry(kEventLogText, text, type);
    entry.time = time;
    return EventLog::FormatEntry(entry, true);
  }
  MissionLogWindow* Open() {
    auto* log = new MissionLogWindow(rootWindow, kMissionLogWindowId, &owner, 1);
    log->Initialize();
    return log;
  }
  void Press(int32_t left) {
    manager.OnMouseDown(left + 10, 390, 1);
    manager.OnMouseUp(left + 10, 390, 1);
  }

  RecordingReceiver owner;
};

constexpr int64_t kMonday = 3'900'000'000;

TEST_F(MissionLogWindowTest, ItOpensInDateOrderEachLineLedByItsDate) {
  Log(kMonday + 300, 4, "Third");
  Log(kMonday + 100, 1, "First");
  Log(kMonday + 200, 4, "Second");
  MissionLogWindow* log = Open();
  EXPECT_EQ(log->mSortMode, MissionLogWindow::kByDate);
  const std::vector<std::string> expected = {Dated(kMonday + 100, 1, "First"), Dated(kMonday + 200, 4, "Second"),
                                             Dated(kMonday + 300, 4, "Third")};
  EXPECT_EQ(log->mpList->mItems, expected);
  EXPECT_NE(expected[0], "First");
  EXPECT_EQ(log->mpList->GetCount(), 3);
  log->Close();
}

TEST_F(MissionLogWindowTest, ByTypeGroupsWithOneEmptyLineBetweenGroups) {
  struct Case {
    std::vector<int32_t> types;  // logged one second apart
    std::vector<std::string> lines;  // the texts, "" for a gap
  } const cases[] = {
      {{}, {}},
      {{2}, {"2"}},
      {{8, 2, 8, 2}, {"2", "2", "", "8", "8"}},
      {{1, 4, 16}, {"1", "", "4", "", "16"}},
  };
  for (const Case& c : cases) {
    TheEventLog().Clear();
    for (size_t i = 0; i < c.types.size(); ++i) {
      const std::string text = std::to_string(c.types[i]);
      Log(kMonday + static_cast<int64_t>(i), c.types[i], text.c_str());
    }
    MissionLogWindow* log = Open();
    Press(280);
    EXPECT_EQ(log->mSortMode, MissionLogWindow::kByType);
    std::vector<std::string> texts;
    for (const std::string& item : log->mpList->mItems)
      texts.push_back(item.empty() ? "" : item.substr(item.rfind(' ') + 1));
    EXPECT_EQ(texts, c.lines) << c.types.size();
    log->Close();
  }
}

TEST_F(MissionLogWindowTest, TheButtonOfTheOrderShownDoesNotRefill) {
  Log(kMonday + 2, 8, "Later");
  Log(kMonday + 1, 2, "Earlier");
  MissionLogWindow* log = Open();
  log->mpList->InsertItem("marker", -1);
  Press(80);
  EXPECT_EQ(log->mpList->GetCount(), 3);
  Press(280);
  EXPECT_EQ(log->mpList->GetCount(), 3);  // two groups: a gap between them
  log->mpList->InsertItem("marker", -1);
  Press(280);
  EXPECT_EQ(log->mpList->GetCount(), 4);
  // Back to dates: the log is sorted by date again and the gaps go.
  Log(kMonday, 8, "Earliest");
  Press(80);
  EXPECT_EQ(log->mpList->mItems.front(), Dated(kMonday, 8, "Earliest"));
  EXPECT_EQ(log->mpList->GetCount(), 3);
  EXPECT_TRUE(owner.commands.empty());
  log->Close();
}

TEST_F(MissionLogWindowTest, DoneReportsCodeOne) {
  MissionLogWindow* log = Open();
  EXPECT_EQ(log->mpList->GetCount(), 0);
  Press(480);
  ASSERT_EQ(owner.commands.size(), 1u);
  EXPECT_EQ(owner.commands[0].sender, log);
  EXPECT_EQ(owner.commands[0].id, kMissionLogWindowId);
  EXPECT_EQ(owner.commands[0].code, kMissionLogDoneCode);
  log->Close();
}

// The list draws no background: the strip's tiles lie under its lines, and its scroll
// bar is the mission log's own strip.
TEST_F(MissionLogWindowTest, TheBackdropStripShowsUnderTheList) {
  MissionLogWindow* log = Open();
  manager.DrawWindows();
  EXPECT_EQ(PixelAt(*rootImage, 70, 300), 21);
  EXPECT_EQ(PixelAt(*rootImage, 66 + 24 * 20 + 10, 81), 21);
  EXPECT_EQ(PixelAt(*rootImage, 30, 30), 20);
  ASSERT_NE(log->mpList->mpVerticalScrollBar, nullptr);
  EXPECT_EQ(PixelAt(*rootImage, 584, 90), 46);  // the strip's up arrow
  log->Close();
}

// A line long enough to reach the scroll bar, then a short one drawn in its place: nothing
// of the long line is left between the end of the short one and the scroll bar.
TEST_F(MissionLogWindowTest, AShortLineDrawnOverALongOneLeavesNothingOfItBehind) {
  Log(kMonday, 1, "MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM");
  MissionLogWindow* log = Open();
  manager.DrawWindows();
  log->mpList->RemoveAllItems();
  log->mpList->InsertItem("short", -1);
  manager.DrawWindows();
  ASSERT_NE(log->mpList->mpVerticalScrollBar, nullptr);
  const int32_t linesRight = 592 - log->mpList->mpVerticalScrollBar->Width();
  for (int32_t x = 66 + 24 * 20; x < linesRight; ++x) {
    for (int32_t y = 84; y < 84 + log->mpList->LineHeight(); ++y) {
      ASSERT_EQ(PixelAt(*rootImage, x, y), 21) << "at " << x << ", " << y;
    }
  }
  log->Close();
}

}  // namespace
