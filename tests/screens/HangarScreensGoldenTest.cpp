/*
 * Draws the hangar by day and by night, the mission log and the inventory, with the data set's
 * pictures and the program's resource file. Each one is compared with a golden image and text
 * checksums. Tests change world and career globals (night flag, event log, game mode, owned
 * helicopters and equipment). TearDown resets them, so no test sees state left by an earlier one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "DataSetScreenFixture.h"
#include "Drovane/files/ProgramResourceTable.h"
#include "Drovane/StringTableFixture.h"
#include "Drovane/toolkit/ContainerWindow.h"
#include "Drovane/toolkit/TextWindow.h"
#include "game/career/EventLog.h"
#include "game/career/GameState.h"
#include "game/career/GameStateData.h"
#include "game/heli/HeliEquipment.h"
#include "game/world/WorldGlobals.h"
#include "screens/HangarWindow.h"
#include "screens/InventoryWindow.h"
#include "screens/MissionLogWindow.h"

using platform::Rect;

namespace {

// The hangar, the mission log and the inventory drawn from the generated data set and the
// program's generated hot spots, as the player sees them.
class HangarScreensGoldenTest : public DataSetScreenFixture {
protected:
  void SetUp() override {
    DataSetScreenFixture::SetUp();
    // The hangar and the other screens load hot spots from the program's resource file, so it must
    // be set before any window is built. TearDown sets it back to empty.
    SetResourceFile(platform::ToGamePath(HALVORINE_RESOURCES));
    root = std::make_unique<ContainerWindow>(Rect{0, 0, 640, 480}, 0, screen, nullptr, 1);
    manager.SetRootWindow(root.get());
  }
  void TearDown() override {
    // The manager lets go of the root before the root is freed. After that, the globals the tests
    // changed are reset.
    manager.SetRootWindow(nullptr);
    root.reset();
    gNightFlag = 0;
    TheEventLog().Clear();
    ResetGameState();
    SetResourceFile("");
    DataSetScreenFixture::TearDown();
  }

  // Sets the night flag before building the window, so Initialize sees the chosen time of day.
  // Sound is turned off before Initialize as well.
  HangarWindow* OpenHangar(int32_t night) {
    gNightFlag = night;
    auto* hangar = new HangarWindow({0, 0, 640, 480}, kHangarWindowId, root.get(), nullptr);
    hangar->mSoundOn = 0;
    hangar->Initialize();
    return hangar;
  }

  ScopedStringTable strings{{{107, "Twin 212 Helicopter"}, {125, "Catalog"}, {126, "Mission Log"},
                             {127, "Inventory"}, {128, "Done"}, {401, "Scout 500"}, {405, "Swift"},
                             {410, "Rescue Harness"}, {411, "Water Bucket"}, {412, "Water Hose"},
                             {413, "Megaphone"}, {414, "Teargas"}, {420, "Rotorco"},
                             {421, "Sales Office\n14 Hangar Row\nHalvorine"},
                             {422, "Service Depot\n2 Beacon Lane\nHalvorine"},
                             {530, "By Date"}, {531, "By Type"}, {532, "Done"}}};
  // Parent of every window in these tests.
  std::unique_ptr<ContainerWindow> root;
};

// The hangar's button strip in window coordinates, shared by the day and night goldens.
constexpr Rect kHangarButtons{22, 426, 624, 466};

TEST_F(HangarScreensGoldenTest, TheHangarByDayNamingTheHelicopter) {
  HangarWindow* hangar = OpenHangar(0);
  // Moves the pointer over the hangar. The manual clock is then moved forward by exactly the label
  // delay, so the helicopter's name label is shown on the next draw.
  manager.OnMouseMove(300, 300);
  clock.systemMs += HangarWindow::kLabelDelayMs;
  manager.DrawWindows();
  // Checks that the hangar has scrolled to 338 and that the label is visible before comparing. The
  // label's own rectangle is then used as its text row.
  ASSERT_EQ(hangar->mScrollOffset, 338);
  ASSERT_EQ(hangar->mpLabel->mVisible, 1);
  EXPECT_TRUE(MatchesWindowGolden(*hangar, "hangar_day", {
      {"label", hangar->mpLabel->mRect, 0x1E4EBF54},
      {"buttons", kHangarButtons, 0xE8C3449A},
  }));
}

TEST_F(HangarScreensGoldenTest, TheHangarByNight) {
  HangarWindow* hangar = OpenHangar(1);
  manager.DrawWindows();
  EXPECT_TRUE(MatchesWindowGolden(*hangar, "hangar_night", {{"buttons", kHangarButtons, 0x4F22D3C0}}));
}

TEST_F(HangarScreensGoldenTest, TheMissionLogInTwoGroups) {
  // The three entries are 600 apart in time (morning, +600, +1200). Types 1 and 32 put the two
  // fire entries in one group and the medevac in the other once the log is sorted by type.
  constexpr int64_t kMorning = 3'900'000'000;
  const char* texts[] = {"Fire at the harbour: put out", "Medevac from the stadium", "Fire at the mill: put out"};
  const int32_t types[] = {1, 32, 1};
  for (int32_t i = 0; i < 3; ++i) {
    EventLogEntry entry = MakeEventLogEntry(kEventLogText, texts[i], types[i]);
    entry.time = kMorning + 600 * i;
    TheEventLog().Add(entry);
  }
  auto* log = new MissionLogWindow(root.get(), kMissionLogWindowId, nullptr, 1);
  log->Initialize();
  // Chooses the by-type listing before drawing. This ordering is what the golden shows.
  log->FillByType();
  manager.DrawWindows();
  EXPECT_TRUE(MatchesWindowGolden(*log, "mission_log", {
      {"lines", {66, 84, 570, 180}, 0x48D50E93},
      {"buttons", {80, 380, 600, 420}, 0x41C9C919},
  }));
}

TEST_F(HangarScreensGoldenTest, TheInventoryWithTwoModelsAndTheBucket) {
  // Puts the game in user mode first, so TheUserGame's record is the one the inventory reads.
  SetGameMode(kGameModeUser);
  // Bits 1 and 5 make two owned models. Equipment holds just the bucket.
  TheUserGame().record.ownedHelis = 1u << 1 | 1u << 5;
  TheUserGame().record.equipment = kEquipmentBucket;
  auto* inventory = new InventoryWindow({0, 0, 640, 480}, kInventoryWindowId, root.get(), nullptr);
  inventory->Initialize();
  manager.DrawWindows();
  EXPECT_TRUE(MatchesWindowGolden(*inventory, "inventory", {
      {"headings", {174, 104, 468, 162}, 0xFC8888E0},
      {"column_heads", {333, 166, 520, 245}, 0x422BED79},
      {"names", {174, 241, 296, 276}, 0xD38C7494},
  }));
}

}  // namespace
