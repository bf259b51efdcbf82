/*
 * Golden-image tests of hangar screens drawn from the generated data set: the hangar by day with a
 * hot-spot label showing, the hangar by night, the mission log with three entries, and the
 * inventory with two models and the bucket. SetUp points the resource file at the program's
 * resources and installs a 640 x 480 container as the manager's root. TearDown unsets that root in
 * the manager before freeing the container. It then resets the night flag, the event log, the game
 * state and the resource file so later tests start from defaults.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Drovane/files/ProgramResourceTable.h"
#include "Drovane/time/DateTime.h"
#include "Drovane/toolkit/ContainerWindow.h"
#include "Drovane/toolkit/TextWindow.h"
#include "game/career/EventLog.h"
#include "game/career/GameState.h"
#include "game/career/GameStateData.h"
#include "game/heli/fleet/HeliEquipment.h"
#include "game/world/WorldGlobals.h"
#include "screens/DataSetScreenFixture.h"
#include "screens/hangar/HangarWindow.h"
#include "screens/hangar/InventoryWindow.h"
#include "screens/hangar/MissionLogWindow.h"

using platform::Rect;

namespace {

// The hangar, the mission log and the inventory drawn from the generated data set and the
// program's generated hot spots, as the player sees them.
class HangarScreensGoldenTest : public DataSetScreenFixture {
protected:
  void SetUp() override {
    DataSetScreenFixture::SetUp();
    SetResourceFile(platform::ToGamePath(HALVORINE_RESOURCES));
    root = std::make_unique<ContainerWindow>(Rect{0, 0, 640, 480}, 0, screen, nullptr, 1);
    manager.SetRootWindow(root.get());
  }
  void TearDown() override {
    manager.SetRootWindow(nullptr);
    root.reset();
    gNightFlag = 0;
    TheEventLog().Clear();
    ResetGameState();
    SetResourceFile("");
    DataSetScreenFixture::TearDown();
  }

  HangarWindow* OpenHangar(int32_t night) {
    // The night flag is set before construction, because the hangar reads it to choose its day or
    // night pictures.
    gNightFlag = night;
    auto* hangar = new HangarWindow({0, 0, 640, 480}, kHangarWindowId, root.get(), nullptr);
    hangar->mSoundOn = 0;
    hangar->Initialize();
    return hangar;
  }

  std::unique_ptr<ContainerWindow> root;
};

constexpr Rect kHangarButtons{22, 426, 624, 466};

TEST_F(HangarScreensGoldenTest, TheHangarByDayNamingTheHelicopter) {
  HangarWindow* hangar = OpenHangar(0);
  // The pointer rests over the helicopter at window point (300, 300). Advancing the fake clock by
  // the label delay makes the next draw show its label without any real waiting.
  manager.OnMouseMove(300, 300);
  clock.systemMs += HangarWindow::kLabelDelayMs;
  manager.DrawWindows();
  // 338 is the hangar's start offset, so the view has not scrolled.
  ASSERT_EQ(hangar->mScrollOffset, 338);
  ASSERT_EQ(hangar->mpLabel->mVisible, 1);
  EXPECT_TRUE(MatchesWindowGolden(*hangar, "hangar_day", {
      {"label", hangar->mpLabel->mRect},
      {"buttons", kHangarButtons},
  }));
}

TEST_F(HangarScreensGoldenTest, TheHangarByNight) {
  HangarWindow* hangar = OpenHangar(1);
  manager.DrawWindows();
  EXPECT_TRUE(MatchesWindowGolden(*hangar, "hangar_night", {{"buttons", kHangarButtons}}));
}

TEST_F(HangarScreensGoldenTest, TheMissionLogInTwoGroups) {
  // The log shows each entry's local date and time: stamped at a local hour, the lines read
  // alike in every time zone.
  const int64_t evening = DateTime(CalendarDate(1u, 8u, 2024u), 21, 20, 0).Seconds();
  // Lines as the missions write them when they end.
  const char* texts[] = {"FIRE 1:  Ended  Bonus award  150 Points  900 Dollars",
                         "MEDEVAC 2:  Ended  Bonus award  80 Points  400 Dollars", "FIRE 3:  Canceled."};
  const int32_t types[] = {1, 32, 1};
  for (int32_t i = 0; i < 3; ++i) {
    EventLogEntry entry = MakeEventLogEntry(kEventLogText, texts[i], types[i]);
    // The entries are ten minutes apart from 21:20 on one evening, so the dates and times drawn
    // stay fixed.
    entry.time = evening + 600 * i;
    TheEventLog().Add(entry);
  }
  auto* log = new MissionLogWindow(root.get(), kMissionLogWindowId, nullptr, 1);
  log->Initialize();
  // Two entries share type 1 and one has type 32, and FillByType lists them so that the golden
  // shows two groups.
  log->FillByType();
  manager.DrawWindows();
  EXPECT_TRUE(MatchesWindowGolden(*log, "mission_log", {
      {"lines", {66, 84, 592, 180}},
      {"buttons", {80, 380, 600, 420}},
  }));
}

TEST_F(HangarScreensGoldenTest, TheInventoryWithTwoModelsAndTheBucket) {
  // The inventory reads the record of the game mode being played, so the user game is chosen
  // before its record is filled.
  SetGameMode(kGameModeUser);
  TheUserGame().record.ownedHelis = 1u << 1 | 1u << 5;
  TheUserGame().record.equipment = kEquipmentBucket;
  auto* inventory = new InventoryWindow({0, 0, 640, 480}, kInventoryWindowId, root.get(), nullptr);
  inventory->Initialize();
  manager.DrawWindows();
  EXPECT_TRUE(MatchesWindowGolden(*inventory, "inventory", {
      {"headings", {174, 104, 468, 162}},
      {"column_heads", {333, 166, 520, 245}},
      {"names", {174, 241, 296, 276}},
  }));
}

}  // namespace
