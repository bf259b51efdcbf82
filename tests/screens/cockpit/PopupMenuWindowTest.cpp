/*
 * Checks PopupMenuWindow's size, placement, choice reports and tiled frame. Open builds a menu
 * from a 1 x 1 rect at the point with a 20-pixel font and adds localized lines, and the menu sizes
 * itself from them. The menu reports its end to ChoiceReceiver, which records the sender id, the
 * code and the line read through the command's value. TearDown presses Escape on any menu still
 * open, so the next test starts with none.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/VirtualKeys.h"
#include "StringIds.h"
#include "CockpitPanelsFixture.h"
#include "screens/cockpit/PopupMenuWindow.h"

namespace {

// The megaphone's announcements: "Pull over" to "???".
const std::vector<int32_t> kAnnouncements = {kStringPullOver, kStringClearTheArea, kStringFireAlert,
                                             kStringFireAlert + 1};

// Keeps what a menu reported of its end: the code and the chosen line at the moment of the report.
class ChoiceReceiver : public CommandReceiver {
public:
  // Codes other than the two menu ends are ignored but still answered with 1.
  int32_t DoCommand(GraphicWindow*, int32_t senderId, int32_t code, intptr_t value) override {
    if (code != kPopupChosen && code != kPopupCancelled) return 1;
    // The value carries a pointer to the line, read when the report arrives. A null value records
    // -99.
    reports.push_back({senderId, code, value ? *reinterpret_cast<const int32_t*>(value) : -99});
    return 1;
  }
  struct Report {
    int32_t id;
    int32_t code;
    int32_t line;
    // The defaulted comparison lets whole report lists be compared with EXPECT_EQ.
    bool operator==(const Report&) const = default;
  };
  std::vector<Report> reports;
};

class PopupMenuTest : public CockpitPanelsFixture {
protected:
  void SetUp() override {
    CockpitPanelsFixture::SetUp();
    MakeRoot(640, 480);
  }

  PopupMenuWindow* Open(int32_t x, int32_t y, const std::vector<int32_t>& strings, const char* tiles = nullptr) {
    // The 1 x 1 rect only places the menu; its size comes from its lines.
    auto* menu = new PopupMenuWindow({x, y, x + 1, y + 1}, 1, rootWindow, &receiver, 1, tiles);
    menu->Initialize();
    menu->SetFontAttributes(20, 0, 0);
    for (int32_t id : strings) menu->InsertLocalizedString(id, -1);
    return menu;
  }
  // Ends the test's menu when it is still open.
  void TearDown() override {
    if (OpenMenu()) manager.OnKeyDown(platform::VK_ESCAPE, 0);
    CockpitPanelsFixture::TearDown();
  }

  ChoiceReceiver receiver;
};

TEST_F(PopupMenuTest, LinesAreATileHighAndTenWithoutTiles) {
  struct Case {
    const char* tiles;
    int32_t lineHeight;
  };
  // The default tiles give 20-pixel lines, and a missing tile file falls back to 10.
  for (const Case& c : {Case{nullptr, 20}, Case{"missing.bmp", 10}}) {
    PopupMenuWindow* menu = Open(100, 100, kAnnouncements, c.tiles);
    EXPECT_EQ(menu->mLineHeight, c.lineHeight) << (c.tiles ? c.tiles : "default");
    // All four lines are visible, so the height is four line heights.
    EXPECT_EQ(menu->Height(), 4 * c.lineHeight);
    EXPECT_EQ(menu->mVisibleLines, 4);
    // Each case's menu is closed before the next one opens.
    manager.OnKeyDown(platform::VK_ESCAPE, 0);
  }
}

TEST_F(PopupMenuTest, WidthIsRoundedUpToWholeTiles) {
  PopupMenuWindow* menu = Open(100, 100, {kStringBlipCriminalVehicle, kStringUndispatch});
  int32_t textWidth = 0, textHeight = 0;
  ASSERT_TRUE(menu->mFont.MeasureText("Criminal Vehicle", &textWidth, &textHeight));
  // The width is the smallest multiple of 20 that is at least 10 beyond the text. A text 143 wide
  // needs 153 and gets 160.
  EXPECT_EQ(menu->Width() % 20, 0);
  EXPECT_GE(menu->Width(), textWidth + 10);
  EXPECT_LT(menu->Width(), textWidth + 10 + 20);
}

TEST_F(PopupMenuTest, AMenuOpenedAtTheEdgeLiesFivePixelsInside) {
  // Opened at the root's bottom right corner, the menu is pushed back to end 5 pixels inside the
  // 640 x 480 root.
  PopupMenuWindow* menu = Open(639, 479, kAnnouncements);
  EXPECT_EQ(menu->mRect.right, 635);
  EXPECT_EQ(menu->mRect.bottom, 475);
}

enum class Action { kReleaseOnLine2, kEnterOnLine1, kEscape, kReleaseOutside };

// A release on a line and Enter report the line; Escape and a release outside report no
// choice.
TEST_F(PopupMenuTest, ChoosingAndDismissing) {
  using Report = ChoiceReceiver::Report;
  struct Case {
    Action action;
    std::vector<Report> reports;
  };
  const Case cases[] = {
      {Action::kReleaseOnLine2, {{1, kPopupChosen, 2}}},
      {Action::kEnterOnLine1, {{1, kPopupChosen, 1}}},
      {Action::kEscape, {{1, kPopupCancelled, 0}}},
      {Action::kReleaseOutside, {}},
  };
  for (const Case& c : cases) {
    receiver.reports.clear();
    PopupMenuWindow* menu = Open(100, 100, kAnnouncements);
    const int32_t x = menu->mRect.left + 10;
    // With 20-pixel lines, 45 pixels down lies in rows 40 to 59, the third line, index 2.
    const int32_t y = menu->mRect.top + 45;
    switch (c.action) {
      case Action::kReleaseOnLine2:
        Move(x, y);
        Release(x, y);
        break;
      case Action::kEnterOnLine1:
        manager.OnKeyDown(platform::VK_DOWN, 0);
        manager.OnKeyDown(platform::VK_RETURN, 0);
        break;
      case Action::kEscape: manager.OnKeyDown(platform::VK_ESCAPE, 0); break;
      case Action::kReleaseOutside:
        Move(x, y);
        // A release 30 pixels right of the menu closes it without any report.
        Release(menu->mRect.right + 30, y);
        break;
    }
    EXPECT_EQ(receiver.reports, c.reports) << static_cast<int>(c.action);
    // Every action leaves no menu open.
    EXPECT_EQ(OpenMenu(), nullptr) << static_cast<int>(c.action);
  }
}

// The frame's corners, edges and middle come from their own tiles, and the lines' text
// is drawn over them.
TEST_F(PopupMenuTest, DrawsTheFrameInTiles) {
  // Three 20-pixel lines span rows 100 to 159.
  PopupMenuWindow* menu = Open(100, 100, {kStringPullOver, kStringClearTheArea, kStringFireAlert});
  manager.DrawWindows();
  const int32_t right = menu->mRect.right;
  EXPECT_EQ(PixelAt(*rootImage, 100, 100), kTileColour);
  // x 121 is past the first 20-pixel tile, on the top edge.
  EXPECT_EQ(PixelAt(*rootImage, 121, 100), kTileColour + 1);
  EXPECT_EQ(PixelAt(*rootImage, right - 1, 100), kTileColour + 2);
  EXPECT_EQ(PixelAt(*rootImage, right - 1, 159), kTileColour + 2);
  // The column at mRect.right lies outside the menu.
  EXPECT_EQ(PixelAt(*rootImage, right, 100), 0);
}

}  // namespace
