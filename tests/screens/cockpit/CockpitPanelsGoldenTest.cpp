/*
 * Builds one cockpit scene: a helicopter with seven passengers, water and tear gas, a current
 * mission with a name, and a police car blip on the radar map. On a 640 x 480 root it then creates
 * an equipment panel for each kind, the radar panel and the passenger drawer. The drawer's slide
 * time is passed on the manual clock, and a press on the blip opens the pop-up menu. The root is
 * then compared with the golden cockpit_mouse_panels, with the mission name and the menu as named
 * regions. SetUp and TearDown reset the missions, radar map, game state and panel counters, and
 * TearDown also restores model 0 and clears the current helicopter and the police slot.
 */
#include <gtest/gtest.h>

#include "screens/DataSetScreenFixture.h"

#include <cstring>
#include <memory>

#include "Drovane/toolkit/ContainerWindow.h"
#include "game/career/GameState.h"
#include "game/city/CellRecords.h"
#include "game/heli/fleet/HeliModel.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/missions/MissionTable.h"
#include "game/radar/RadarBlips.h"
#include "game/radar/RadarMap.h"
#include "game/traffic/autos/Auto.h"
#include "game/traffic/autos/AutoTable.h"
#include "game/world/WorldGlobals.h"
#include "platform/input/VirtualKeys.h"
#include "screens/cockpit/EquipmentPanelLayout.h"
#include "screens/cockpit/EquipmentPanelWindow.h"
#include "screens/cockpit/MapButtonPanel.h"
#include "screens/cockpit/MapPanelLayout.h"
#include "screens/cockpit/PassengerSeatLayout.h"
#include "screens/cockpit/PassengerSeatWindow.h"
#include "screens/cockpit/PopupMenuWindow.h"

using platform::Rect;

namespace {

// The cockpit's mouse panels on the generated data set.
class CockpitPanelsGoldenTest : public DataSetScreenFixture {
protected:
  void SetUp() override {
    DataSetScreenFixture::SetUp();
    savedModel = gHeliModels[0];
    ResetGameState();
    MissionReset();
    RadarMapStart();
    ResetMapPanelCounter();
    ResetEquipmentPanelCounter();
  }
  void TearDown() override {
    // The police Auto is local to the test, so its slot in gAutoTable is emptied before that
    // object is gone.
    gAutoTable[kPoliceSlot] = nullptr;
    gCurrentHeli = nullptr;
    gHeliRecs[0] = HeliRec{};
    gHeliModels[0] = savedModel;
    RadarMapStart();
    MissionReset();
    ResetGameState();
    DataSetScreenFixture::TearDown();
  }

  // The auto table slot used for the police car, both in gAutoTable and as the blip's entry.
  static constexpr int32_t kPoliceSlot = 53;
  HeliModel savedModel;
};

// The four equipment panels down the right edge (water 6 of 11, 4 tear-gas rounds), the
// radar panel as the cockpit places it with a mission's name and a police car's menu open,
// and the drawer open with seven passengers, here moved left of the radar panel so that
// both show whole.
TEST_F(CockpitPanelsGoldenTest, DrawerRadarAndEquipment) {
  // Model 0's seats and water capacity change here, so SetUp keeps a copy to restore.
  gHeliModels[0].seats = 10;
  gHeliModels[0].waterCapacity = 110;
  HeliRec& heli = gHeliRecs[0];
  heli = HeliRec{};
  dyobj body;
  heli.parts[kHeliPartBody] = &body;
  heli.cellX = 10;
  heli.cellY = 10;
  heli.water = 60;
  // The cabin is reset to 10 seats, matching the model's seats, before seven passengers are added.
  heli.cabin.Reset(10);
  for (int32_t i = 0; i < 7; ++i) heli.cabin.AddPassenger(i, i % 2, 512, 100 + i);
  gCurrentHeli = &heli;
  SetTeargas(4);

  MissionTable& missions = GetMissionTable();
  missions.slots[0].flags = kMissionInUse;
  missions.slots[0].id = 1;
  missions.slots[0].placeX = 14;
  missions.slots[0].placeY = 6;
  std::strcpy(missions.slots[0].name, "Fire at Dock St");
  // currentId names slot 0's id, which makes that slot the current mission whose name the radar
  // panel shows.
  missions.currentId = 1;
  Auto police;
  police.model = kModelPoliceCar;
  gAutoTable[kPoliceSlot] = &police;
  // The 20, 240 pair here is passed to CellMiddle later to find where to press.
  AddMapBlip(kPoliceSlot, kBlipPoliceCar, 20, 240, 14, 6);
  // The radar map is drawn before the panels exist, so the radar panel has map content when it is
  // first drawn.
  RadarMapDraw({heli.cellX, heli.cellY}, &heli, false);

  screen->FillRect(58, nullptr);
  auto root = std::make_unique<ContainerWindow>(Rect{0, 0, 640, 480}, 0, screen, nullptr, 1);
  manager.SetRootWindow(root.get());
  for (int32_t kind = 0; kind < equipment_panel::kKinds; ++kind) {
    // The panels stack down the right edge from x 520 to 640, each kHeight below the one before.
    const int32_t top = kind * equipment_panel::kHeight;
    auto* panel = new EquipmentPanelWindow(equipment_panel::kPanelFiles[static_cast<size_t>(kind)],
                                           {520, top, 640, top + equipment_panel::kHeight}, kind, nullptr,
                                           root.get(), nullptr);
    ASSERT_EQ(panel->Initialize(), 1);
  }
  // The zero-size rect only gives the corner at 455, 290; the asserted width shows Initialize
  // sized the panel to the map panel's layout.
  auto* radar = new MapButtonPanel({455, 290, 455, 290}, 3, root.get(), nullptr, 1);
  ASSERT_EQ(radar->Initialize(), 1);
  ASSERT_EQ(radar->Width(), map_panel::kWidth);
  auto* drawer = new PassengerSeatWindow({200, 437, 386, 480}, 4, root.get(), nullptr, 1);
  ASSERT_EQ(drawer->Initialize(), 1);
  drawer->SlideOpen();
  // One draw starts the slide; after the clock moves on by kSlideMs, the further draws let the
  // drawer reach its full open height, asserted next.
  manager.DrawWindows();
  clock.systemMs += passenger_seat::kSlideMs;
  for (int i = 0; i < 8; ++i) manager.DrawWindows();
  ASSERT_EQ(drawer->ShownHeight(), passenger_seat::kOpenHeight);

  const RadarPixel blip = RadarMapFrame().CellMiddle(20, 240);
  // The screen point is the panel corner plus the map's offset in the panel plus the blip cell's
  // middle pixel.
  manager.OnMouseDown(455 + kRadarMapLeft + blip.x, 290 + kRadarMapTop + blip.y, 1);
  // The opened menu is found as the window holding the mouse capture; null means the press opened
  // nothing.
  auto* menu = dynamic_cast<PopupMenuWindow*>(GraphicWindow::captureWindow);
  ASSERT_NE(menu, nullptr);
  manager.DrawWindows();

  // The name rect is given relative to the panel and is turned into screen coordinates for the
  // golden region.
  const Rect name = OnScreen(*radar, map_panel::kNameRect);
  const Rect menuArea = menu->mRect;
  EXPECT_TRUE(MatchesWindowGolden(*root, "cockpit_mouse_panels", {{"mission", name}, {"menu", menuArea}}));
  // Escape goes to the manager while the menu still holds the mouse, before the root is detached.
  manager.OnKeyDown(platform::VK_ESCAPE, 0);
  manager.SetRootWindow(nullptr);
}

}  // namespace
