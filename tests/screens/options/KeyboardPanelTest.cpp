/*
 * Tests the on-screen keyboard panel. This covers its key regions from resource chunks 201, 301
 * and 401, its Num Lock lamp, key colours and symbol pieces, and what it reports to its owner for
 * clicks, mouse moves and real keys. Open builds the panel. The last two tests write their own
 * resource file of overlapping regions.
 */
#include "screens/options/KeyboardPanel.h"

#include <gtest/gtest.h>

#include <list>
#include <string>

#include "Drovane/files/RecordFile.h"
#include "Drovane/text/StringTable.h"
#include "StringIds.h"
#include "hotspots/HotSpotWriter.h"
#include "platform/files/ProgramResources.h"
#include "screens/ControlsFixture.h"

using namespace platform;

namespace {

constexpr int32_t kKeyboardPanelId = 5;
// Palette indices of the Num Lock lamp drawn lit and dark.
constexpr uint8_t kLampLit = 156, kLampDark = 146;
constexpr Point kNumLockLamp{454, 33};

class KeyboardPanelTest : public ControlsFixture {
protected:
  KeyboardPanel* Open() {
    auto* panel = new KeyboardPanel({40, 26, 41, 27}, kKeyboardPanelId, root.get(), &owner, 1);
    panel->Initialize();
    return panel;
  }
  // Draws the windows with the panel marked dirty.
  void Draw(KeyboardPanel& panel) {
    panel.SetDirty(1, 1);
    manager.DrawWindows();
  }

  PanelReports owner;
};

// Switching the lock makes the panel want a redraw before anything is drawn. After the draw, the
// same point on the pad reads VK_UP instead of 104, the lamp is dark, and key 12 is present while
// key 101 is not.
TEST_F(KeyboardPanelTest, NumLockSwitchesThePadAndItsLampAtTheNextDraw) {
  SetLocks(true);
  KeyboardPanel* panel = Open();
  manager.DrawWindows();
  const Point pad8 = KeyCentre(301, 104);
  int32_t key = 0;
  ASSERT_TRUE(panel->KeyAtPoint(pad8.x, pad8.y, key));
  EXPECT_EQ(key, 104);
  EXPECT_EQ(PixelOf(*panel, kNumLockLamp), kLampLit);
  EXPECT_FALSE(panel->NeedsRedraw());

  SetLocks(false);
  EXPECT_TRUE(panel->NeedsRedraw()) << "the lamp no longer shows the keyboard";
  manager.DrawWindows();
  ASSERT_TRUE(panel->KeyAtPoint(pad8.x, pad8.y, key));
  EXPECT_EQ(key, VK_UP);
  EXPECT_EQ(PixelOf(*panel, kNumLockLamp), kLampDark);
  EXPECT_TRUE(panel->HasKey(12)) << "Clear, the pad's 5";
  EXPECT_FALSE(panel->HasKey(101));
}

TEST_F(KeyboardPanelTest, ClicksOnKeysAreReportedAndClicksBetweenKeysAreNot) {
  KeyboardPanel* panel = Open();
  const Point a = KeyCentre(201, 'A');
  Click(*panel, {a.x, a.y});
  // The gap right of A: its region's right edge is the last column that belongs to it.
  std::list<HotSpot> regions;
  LoadHotSpots(regions, 201);
  Rect bounds;
  for (const HotSpot& region : regions)
    if (region.GetId() == 'A') region.GetBounds(bounds);
  // One column past A's inclusive right edge lies in no key, so the press and release there send
  // nothing.
  Click(*panel, {bounds.right + 1, a.y});
  manager.OnMouseMove(ScreenPoint(*panel, a).x, ScreenPoint(*panel, a).y);
  // The click on A reports a click and a mouse-up, both with 1, and moving over A afterwards
  // reports a move with 0.
  EXPECT_EQ(owner.reports, (std::vector<PanelReports::Report>{{kKeyboardPanelId, kPanelKeyClicked, 'A', 1},
                                                                {kKeyboardPanelId, kPanelKeyMouseUp, 'A', 1},
                                                                {kKeyboardPanelId, kPanelKeyMouseMove, 'A', 0}}));
}

TEST_F(KeyboardPanelTest, AClickTakesTheRealKeyboardWhoseKeysAreReportedWhileShown) {
  KeyboardPanel* panel = Open();
  // Another window is put on the input list first, so finding the panel at the front shows that
  // the click moved it there.
  auto* other = new GraphicWindow({0, 0, 10, 10}, 9, root.get(), nullptr, 1);
  GraphicWindow::AddToInputList(other);
  const Point esc = KeyCentre(201, VK_ESCAPE);
  Click(*panel, esc);
  EXPECT_EQ(GraphicWindow::listInputWindows.front(), panel);
  owner.reports.clear();
  EXPECT_EQ(manager.OnKeyDown('Q', 0), 1);
  EXPECT_EQ(manager.OnKeyUp('Q', 0), 1);
  // Hidden, the panel returns 0 for a key and reports nothing.
  panel->mVisible = 0;
  EXPECT_EQ(panel->OnKeyDown('W', 0), 0);
  EXPECT_EQ(owner.reports, (std::vector<PanelReports::Report>{{kKeyboardPanelId, kPanelKeyPressed, 'Q', 0},
                                                                {kKeyboardPanelId, kPanelKeyReleased, 'Q', 0}}));
}

TEST_F(KeyboardPanelTest, AKeyTakesTheColourOfItsFirstEntry) {
  KeyboardPanel* panel = Open();
  // There are two entries for A, and the first, 157, is the colour drawn.
  panel->mKeyColors = {{'A', 157}, {'A', 100}, {VK_ESCAPE, 54}};
  Draw(*panel);
  // The bottom right of a face, clear of its label.
  const Point a = KeyCentre(201, 'A');
  const Point esc = KeyCentre(201, VK_ESCAPE);
  EXPECT_EQ(PixelOf(*panel, {a.x + 6, a.y + 8}), 157);
  EXPECT_EQ(PixelOf(*panel, {esc.x + 6, esc.y + 8}), 54);
  const Point b = KeyCentre(201, 'B');
  EXPECT_EQ(PixelOf(*panel, {b.x + 6, b.y + 8}), 61) << "a key without an entry keeps its face";
}

// Symbol pieces are 13 by 10, side by side in one strip, with Shift sharing Up's piece and Back
// sharing Left's. Space has a symbol but an empty 1 by 1 rect, while A and Num Lock have text
// labels instead.
TEST_F(KeyboardPanelTest, SymbolKeysHaveTheirPieceAndSpaceAnEmptyOne) {
  KeyboardPanel* panel = Open();
  struct Case {
    int32_t key;
    bool text;
    bool symbol;
    Rect rect;
  } cases[] = {
      {VK_TAB, false, true, {0, 0, 13, 10}},      {VK_SHIFT, false, true, {13, 0, 26, 10}},
      {VK_UP, false, true, {13, 0, 26, 10}},      {VK_BACK, false, true, {26, 0, 39, 10}},
      {VK_LEFT, false, true, {26, 0, 39, 10}},    {VK_RETURN, false, true, {39, 0, 52, 10}},
      {VK_DOWN, false, true, {52, 0, 65, 10}},    {VK_RIGHT, false, true, {65, 0, 78, 10}},
      {VK_DIVIDE, false, true, {78, 0, 91, 10}},  {VK_MULTIPLY, false, true, {91, 0, 104, 10}},
      {VK_SUBTRACT, false, true, {104, 0, 117, 10}}, {VK_ADD, false, true, {117, 0, 130, 10}},
      {VK_SPACE, false, true, {0, 0, 1, 1}},      {'A', true, false, {}},
      {VK_NUMLOCK, true, false, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(panel->HasTextLabel(c.key), c.text) << c.key;
    Rect rect{};
    EXPECT_EQ(panel->GetSymbolRect(c.key, rect), c.symbol) << c.key;
    if (c.symbol) {
      EXPECT_EQ(rect, c.rect) << c.key;
    }
  }
}

TEST_F(KeyboardPanelTest, EveryRegionsKeyHasAName) {
  KeyboardPanel* panel = Open();
  // Every region in chunks 201, 301 and 401 must load and name a key without the "(!)" mark; the
  // region counts are 90, 11 and 11.
  size_t counts[3] = {};
  const uint32_t resources[3] = {201, 301, 401};
  for (size_t i = 0; i < 3; ++i) {
    std::list<HotSpot> regions;
    ASSERT_EQ(LoadHotSpots(regions, resources[i]), 1);
    counts[i] = regions.size();
    for (const HotSpot& region : regions) {
      const std::string name = panel->GetKeyName(0, static_cast<int32_t>(region.GetId()));
      EXPECT_FALSE(name.empty()) << region.GetId();
      EXPECT_EQ(name.find("(!)"), std::string::npos) << region.GetId() << " " << name;
    }
  }
  EXPECT_EQ(counts[0], 90u);
  EXPECT_EQ(counts[1], 11u);
  EXPECT_EQ(counts[2], 11u);
}

// Key regions of the test's own: two overlapping keys, main block and pad.
class OwnKeyRegionsTest : public KeyboardPanelTest {
protected:
  // Writes a resource file with chunk 201 holding A at (0, 0, 10, 10) and chunk 401 holding key 96
  // at (5, 5, 15, 15), so the two overlap from 5 to 10, and makes it the resource file.
  void SetUp() override {
    KeyboardPanelTest::SetUp();
    RecordFile file(folder.Game("keys.res").c_str());
    ASSERT_TRUE(file.OpenForWrite(kResourceCreator, kResourceFileType, kResourceTypeVersion));
    const std::vector<uint8_t> main = WriteHotSpots({HotSpot('A', Rect{0, 0, 10, 10})});
    const std::vector<uint8_t> pad = WriteHotSpots({HotSpot(96, Rect{5, 5, 15, 15})});
    file.WriteChunk(201, main.data(), static_cast<uint32_t>(main.size()));
    file.WriteChunk(401, pad.data(), static_cast<uint32_t>(pad.size()));
    ASSERT_TRUE(file.Close());
    SetResourceFile(folder.Game("keys.res"));
  }
};

TEST_F(OwnKeyRegionsTest, TheMainBlockIsHitBeforeThePad) {
  KeyboardPanel* panel = Open();
  int32_t key = 0;
  // (7, 7) lies in both regions, and the main block's A wins; (12, 12) is in the pad's region
  // only, and (16, 16) is past both.
  ASSERT_TRUE(panel->KeyAtPoint(7, 7, key));
  EXPECT_EQ(key, 'A');
  ASSERT_TRUE(panel->KeyAtPoint(12, 12, key));
  EXPECT_EQ(key, 96);
  EXPECT_FALSE(panel->KeyAtPoint(16, 16, key));
}

TEST_F(OwnKeyRegionsTest, ALanguageWithoutRegionsOfItsOwnUsesLanguageOnes) {
  // After switching to language 3, the panel still finds A and 96, though the file holds only
  // chunks 201 and 401.
  gStringTable.Add(kStringLanguageAvailable, "English");
  gStringTable.Add(2000 + kStringLanguageName, "French");
  ASSERT_EQ(SetCurrentLanguage(3), 1);
  KeyboardPanel* panel = Open();
  EXPECT_TRUE(panel->HasKey('A'));
  EXPECT_TRUE(panel->HasKey(96));
}

}  // namespace
