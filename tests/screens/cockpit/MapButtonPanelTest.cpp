/*
 * Checks the radar panel's buttons, blip labels, blip menus, mission name box and map copy, mostly
 * by reading single pixels of the panel's image or the root. SetUp writes a plain panel bitmap and
 * a button sheet whose colours encode button and pressed state. It then resets the radar map and
 * missions and builds and initializes the panel, so each test starts at zoom 1 with no blips and
 * no current mission. The fixture owns the vehicles it puts in the global traffic table, and
 * TearDown clears their slots.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "CockpitPanelsFixture.h"
#include "game/missions/MissionTable.h"
#include "game/radar/RadarBlips.h"
#include "game/radar/RadarMap.h"
#include "game/traffic/autos/Auto.h"
#include "game/traffic/autos/AutoTable.h"
#include "screens/cockpit/MapButtonPanel.h"
#include "screens/cockpit/MapPanelLayout.h"

using namespace map_panel;

namespace {

// Fill colour of the plain panel bitmap, below every face colour, which starts at 150.
constexpr uint8_t kMapPanel = 40;
// Button b's face is colour 150 + 2b, pressed or on 151 + 2b.
constexpr uint8_t FaceColour(int32_t button, bool pressed) { return static_cast<uint8_t>(150 + 2 * button + (pressed ? 1 : 0)); }

// The radar panel at (455, 290) over a 640 x 480 root, the radar map started (zoom 1, no
// blips) and no missions.
class MapButtonPanelTest : public CockpitPanelsFixture {
protected:
  static constexpr int32_t kLeft = 455;
  static constexpr int32_t kTop = 290;

  void SetUp() override {
    CockpitPanelsFixture::SetUp();
    WritePlainBitmap("dash5.bmp", map_panel::kWidth, map_panel::kHeight, kMapPanel);
    std::vector<uint8_t> faces;
    // The sheet has 16-pixel cells, two to a row in each half, with the pressed faces in the right
    // half from x 32. For pixel (40, 20), (40 % 32) / 16 = 0 plus 2 * (20 / 16) = 2 gives button
    // 2, pressed, which is colour 155.
    for (int32_t y = 0; y < kButtonImageHeight; ++y) {
      for (int32_t x = 0; x < kButtonImageWidth; ++x) faces.push_back(FaceColour((x % 32) / 16 + 2 * (y / 16), x >= 32));
    }
    WriteBitmap("mapbttn.bmp", kButtonImageWidth, kButtonImageHeight, faces);
    // The radar map and missions are reset before the panel is built, so the panel starts over
    // zoom 1, no blips and no missions.
    RadarMapStart();
    MissionReset();
    ResetMapPanelCounter();
    MakeRoot(640, 480);
    panel = new MapButtonPanel({kLeft, kTop, kLeft, kTop}, 3, rootWindow, nullptr, 1);
    // A fatal failure in SetUp skips the test body, so no test runs on a panel that failed to
    // initialize.
    ASSERT_EQ(panel->Initialize(), 1);
  }
  void TearDown() override {
    // Nulls the filled slots while the fixture's vehicles still exist, so no later test finds a
    // pointer to a freed Auto in the global table. A slot listed twice is simply cleared twice.
    for (int32_t slot : usedSlots) gAutoTable[static_cast<size_t>(slot)] = nullptr;
    RadarMapStart();
    MissionReset();
    CockpitPanelsFixture::TearDown();
  }

  uint8_t FaceOf(int32_t button) {
    const platform::Rect& r = map_panel::kButtons[static_cast<size_t>(button)];
    // Samples 5 pixels in from the button's top left, clear of its edge, in the panel's own image.
    return PixelAt(*panel->mpImage, r.left + 5, r.top + 5);
  }
  platform::Point ButtonPoint(int32_t button) {
    const platform::Rect& r = map_panel::kButtons[static_cast<size_t>(button)];
    // The same point in root coordinates, the panel's origin plus the button's offset, for Press
    // and Release.
    return {kLeft + r.left + 5, kTop + r.top + 5};
  }
  // A vehicle of the model in the traffic table's slot, for the test.
  Auto& PutVehicle(int32_t slot, int32_t model, uint32_t flags) {
    // Each vehicle lives until the fixture ends, even after a later call puts another vehicle in
    // the same slot.
    vehicles.push_back(std::make_unique<Auto>());
    Auto& vehicle = *vehicles.back();
    vehicle.model = model;
    vehicle.flags = flags;
    gAutoTable[static_cast<size_t>(slot)] = &vehicle;
    usedSlots.push_back(slot);
    return vehicle;
  }
  void Draws(int32_t count) {
    for (int32_t i = 0; i < count; ++i) manager.DrawWindows();
  }
  // The pixels of the name box that are not its fill.
  int32_t NameInk() {
    int32_t ink = 0;
    for (int32_t y = kNameRect.top; y < kNameRect.bottom; ++y) {
      // Counts the differing pixels rather than stopping at the first, so any ink at all in the
      // box is seen.
      for (int32_t x = kNameRect.left; x < kNameRect.right; ++x) ink += PixelAt(*panel->mpImage, x, y) != kNameFill;
    }
    return ink;
  }

  MapButtonPanel* panel = nullptr;
  std::vector<std::unique_ptr<Auto>> vehicles;
  std::vector<int32_t> usedSlots;
};

TEST_F(MapButtonPanelTest, StartsWithEveryFaceUpButToggleA) {
  // Only kToggleA starts with its pressed face showing.
  for (int32_t button = 0; button < kButtonCount; ++button) EXPECT_EQ(FaceOf(button), FaceColour(button, button == kToggleA));
}

// A push button shows pressed while held and acts only when released over it.
TEST_F(MapButtonPanelTest, PushButtonsActWhenReleasedInside) {
  struct Case {
    int32_t button;
    bool releaseInside;
    int32_t zoom;
  };
  // From zoom 1, a release inside button 0 gives zoom 0 and a release inside button 1 gives 2. A
  // release outside either button leaves zoom 1. RadarMapStart restores zoom 1 before each case.
  for (const Case& c : {Case{0, true, 0}, Case{0, false, 1}, Case{1, true, 2}, Case{1, false, 1}}) {
    RadarMapStart();
    const platform::Point at = ButtonPoint(c.button);
    Press(at.x, at.y);
    EXPECT_EQ(FaceOf(c.button), FaceColour(c.button, true));
    // A point 60 pixels right of the button's sample point counts as outside it.
    Release(c.releaseInside ? at.x : at.x + 60, at.y);
    EXPECT_EQ(RadarMapZoom(), c.zoom) << "button " << c.button << (c.releaseInside ? " inside" : " outside");
    EXPECT_EQ(FaceOf(c.button), FaceColour(c.button, false));
    // After the release no window holds the pointer capture.
    EXPECT_EQ(GraphicWindow::captureWindow, nullptr);
  }
}

TEST_F(MapButtonPanelTest, MissionButtonsStepThroughTheMissions) {
  MissionTable& table = GetMissionTable();
  // Three missions are in use, ids 10 to 12, with 10 current.
  for (int32_t slot = 0; slot < 3; ++slot) {
    table.slots[slot].flags = kMissionInUse;
    table.slots[slot].id = 10 + slot;
  }
  table.currentId = 10;
  const platform::Point next = ButtonPoint(3);
  const platform::Point previous = ButtonPoint(2);
  Press(next.x, next.y);
  Release(next.x, next.y);
  EXPECT_EQ(table.currentId, 11);
  // The first previous steps from 11 to 10, and the second wraps from the first mission to the
  // last, 12.
  Press(previous.x, previous.y);
  Release(previous.x, previous.y);
  Press(previous.x, previous.y);
  Release(previous.x, previous.y);
  EXPECT_EQ(table.currentId, 12);
}

// The toggles flip their faces on the press and change nothing else.
TEST_F(MapButtonPanelTest, TogglesChangeOnlyTheirFaces) {
  const platform::Point a = ButtonPoint(kToggleA);
  const platform::Point b = ButtonPoint(kToggleB);
  // kToggleA starts on, so one press turns it off, while one press turns kToggleB on. No capture
  // is taken and the zoom keeps its start value.
  Press(a.x, a.y);
  Press(b.x, b.y);
  EXPECT_EQ(panel->mToggleA, 0);
  EXPECT_EQ(panel->mToggleB, 1);
  EXPECT_EQ(FaceOf(kToggleA), FaceColour(kToggleA, false));
  EXPECT_EQ(FaceOf(kToggleB), FaceColour(kToggleB, true));
  EXPECT_EQ(GraphicWindow::captureWindow, nullptr);
  EXPECT_EQ(RadarMapZoom(), kRadarZoomStart);
  // The release does not undo the toggle's press.
  Release(b.x, b.y);
  EXPECT_EQ(FaceOf(kToggleB), FaceColour(kToggleB, true));
}

TEST_F(MapButtonPanelTest, BlipLabelsByModelAndFlag) {
  struct Case {
    int32_t model;
    uint32_t flags;
    int32_t label;
  };
  // Models 122 and 300 get label 90, and with kAutoMissionCar models 125 and 298 get 91. Models
  // 284 to 287 each get their own label, and 286 keeps 92 even with the flag. Model 123 gets 0.
  const Case cases[] = {{122, 0, 90},   {300, 0, 90},   {125, kAutoMissionCar, 91}, {298, kAutoMissionCar, 91},
                        {286, 0, 92},   {287, 0, 94},   {284, 0, 95},              {285, 0, 93},
                        {286, kAutoMissionCar, 92}, {123, 0, 0}};
  for (const Case& c : cases) {
    // Slot 7 is reused. Each case overwrites the table entry, while the earlier vehicle stays
    // owned by the fixture.
    PutVehicle(7, c.model, c.flags);
    EXPECT_EQ(panel->GetBlipLabelId(7), c.label) << "model " << c.model;
  }
  // Slots holding no vehicle, and a negative slot, give 0.
  EXPECT_EQ(panel->GetBlipLabelId(8), 0);
  EXPECT_EQ(panel->GetBlipLabelId(70), 0);
  EXPECT_EQ(panel->GetBlipLabelId(-1), 0);
}

// A press on a blip opens its menu; "Undispatch" changes no vehicle, and a release outside
// the menu chooses nothing.
TEST_F(MapButtonPanelTest, ABlipOpensItsMenu) {
  Auto& police = PutVehicle(53, kModelPoliceCar, kAutoRightOfWay);
  AddMapBlip(53, kBlipPoliceCar, 3, 2, 9, 9);
  // The blip's press point is the panel origin plus the map's offset in the panel plus the middle
  // of cell (3, 2).
  const RadarPixel blip = RadarMapFrame().CellMiddle(3, 2);
  const int32_t x = kLeft + kRadarMapLeft + blip.x;
  const int32_t y = kTop + kRadarMapTop + blip.y;
  // The second pass reopens the menu on the same blip after the first pass closed it.
  for (const bool choose : {true, false}) {
    Press(x, y);
    EXPECT_EQ(panel->mClickedBlip, 53);
    EXPECT_EQ(MenuItems(), (std::vector<std::string>{"Police Car", "Undispatch"}));
    if (choose) {
      ChooseMenuLine(1);
    } else {
      Release(x - 100, y);
    }
    EXPECT_EQ(OpenMenu(), nullptr);
    EXPECT_EQ(police.flags, kAutoRightOfWay);
    EXPECT_EQ(police.model, kModelPoliceCar);
  }
}

TEST_F(MapButtonPanelTest, APressBesideTheBlipsOpensNoMenu) {
  AddMapBlip(53, kBlipPoliceCar, 3, 2, 9, 9);
  // Two pixels into the map's corner, well away from cell (3, 2).
  Press(kLeft + kRadarMapLeft + 2, kTop + kRadarMapTop + 2);
  EXPECT_EQ(panel->mClickedBlip, -1);
  EXPECT_EQ(OpenMenu(), nullptr);
}

// The current mission's name shows within eight draws, and its box is cleared when no
// mission is selected.
TEST_F(MapButtonPanelTest, TheMissionNameFollowsTheCurrentMission) {
  MissionTable& table = GetMissionTable();
  table.slots[4].flags = kMissionInUse;
  table.slots[4].id = 21;
  // A name long enough to leave ink in the name box.
  std::strcpy(table.slots[4].name, "WWWWWWWWWWWW");
  table.currentId = 21;
  // Eight draws give the name box time to catch up with the current mission.
  Draws(8);
  EXPECT_EQ(panel->mShownMission, 21);
  EXPECT_GT(NameInk(), 0);
  // No mission in use has id 0, so none is selected.
  table.currentId = 0;
  Draws(8);
  EXPECT_EQ(panel->mShownMission, -1);
  EXPECT_EQ(NameInk(), 0);
}

// The map is copied into its place on every second draw.
TEST_F(MapButtonPanelTest, TheMapIsDrawnIntoItsPlace) {
  // The first draw already copies the map.
  manager.DrawWindows();
  // The map's first pixel lands at the map's top left in the panel image.
  EXPECT_EQ(PixelAt(*panel->mpImage, kRadarMapLeft, kRadarMapTop), RadarMapImage()[0]);
  // The map's last pixel lands at (kRadarMapRight, kRadarMapBottom) in the root, so those edges
  // lie inside the map.
  EXPECT_EQ(PixelAt(*rootImage, kLeft + kRadarMapRight, kTop + kRadarMapBottom), RadarMapImage().back());
}

}  // namespace
