/*
 * Behaviour tests of the catalog window: which tab or strip a point hits, the page, model and item
 * tables, when the buttons are enabled, and what buying and selling do to money, models and
 * equipment. They also cover which keys the window takes, what it reports to the receiver, and the
 * seeded decorations and the highlight pulse. Each test builds the player record with SetRecord
 * and opens a window over the fixture's root through Open or OpenAt. It then drives the window
 * with clicks at fixed window points and reads the record back through the fixture's getters.
 */
#include "screens/hangar/CatalogWindow.h"

#include <gtest/gtest.h>

#include "Drovane/graphics/BackBuffer.h"
#include "platform/input/VirtualKeys.h"
#include "Drovane/base/SubtractiveRandom.h"
#include "ShopFixture.h"
#include "game/heli/fleet/HangarTrades.h"
#include "screens/dialogs/SoundPushButton.h"

namespace {

// The model pages and the upgrades page place their buttons apart, so each has its own press
// points.
constexpr platform::Point kHeliBuy{548, 220}, kHeliSell{548, 250}, kHeliDone{548, 280};
constexpr platform::Point kUpgradesBuy{378, 362}, kUpgradesSell{378, 392};
// A point inside each item box of the upgrades page.
constexpr platform::Point kItemPoints[] = {{100, 150}, {100, 250}, {100, 350}, {400, 150}, {400, 250}};
// y 430 falls in the row of eight model tabs and y 450 in the upgrades strip under it; the
// hit-test cases below give their edges.
constexpr int32_t kTabRowY = 430, kUpgradesTabY = 450;
constexpr uint32_t kBucket = 1u << 0, kMegaphone = 1u << 1, kTeargas = 1u << 3;

// The tabs divide 470 pixels from x 80 into eighths, each about 58.75 wide, and this returns a
// tab's left edge plus 20; for example, page 2 gives 80 + 940 / 8 + 20 = 80 + 117 + 20 = 217.
int32_t TabX(int32_t page) { return 80 + page * 470 / 8 + 20; }

class CatalogWindowTest : public ShopFixture {
protected:
  CatalogWindow& Open() {
    auto* window = new CatalogWindow({0, 0, 640, 480}, CatalogWindow::kWindowId, root.get(), &receiver);
    window->Initialize();
    return *window;
  }
  CatalogWindow& OpenAt(int32_t page) {
    CatalogWindow& window = Open();
    // Page 8 is the upgrades page, which is reached through its strip rather than a tab. No click
    // is made when the window already shows the page, because a click on the shown tab changes
    // nothing.
    const bool upgrades = page == CatalogWindow::kUpgradesPage;
    if (page != window.Page()) Click(upgrades ? 300 : TabX(page), upgrades ? kUpgradesTabY : kTabRowY);
    EXPECT_EQ(window.Page(), page);
    return window;
  }
  void Press(const platform::Point& at) { Click(at.x, at.y); }
  static bool Enabled(const CatalogWindow& window, int32_t button) { return window.Button(button)->mEnabled != 0; }
};

TEST_F(CatalogWindowTest, TheTabRowsAndTheEdgesOfTheStrip) {
  CatalogWindow& window = Open();
  struct Case {
    int32_t x, y, page;
  };
  // The tab row spans y 420 to 442 and x 80 to 549, eight pages across, and the upgrades strip
  // (page 8) spans y 443 to 459 over the same x. HitTestTab returns -1 outside these, for example
  // at x 79, x 550, y 419 and y 460. x 139 is already page 1, because 59 pixels is more than one
  // eighth of 470.
  for (const Case& c : {Case{80, 442, 0}, Case{549, 442, 7}, Case{550, 442, -1}, Case{80, 443, 8}, Case{549, 459, 8},
                        Case{79, 430, -1}, Case{300, 460, -1}, Case{300, 419, -1}, Case{80, 420, 0}, Case{139, 430, 1}}) {
    EXPECT_EQ(window.HitTestTab(c.x, c.y), c.page) << c.x << ", " << c.y;
  }
}

TEST_F(CatalogWindowTest, ThePageAndItemTables) {
  // Pages 0 to 7 each show one model, in this order, and page 8 has no model, hence -1.
  const int32_t models[] = {3, 5, 1, 6, 8, 4, 7, 0};
  for (int32_t page = 0; page < 8; ++page) EXPECT_EQ(CatalogWindow::GetPageModel(page), models[page]);
  EXPECT_EQ(CatalogWindow::GetPageModel(8), -1);
  // Items 0 and 3 both map to bit 0, which is why the bucket and the cannon are bought and sold
  // together; item 2 maps to bit 3, the teargas launcher.
  const int32_t bits[] = {0, 1, 3, 0, 2};
  for (int32_t item = 0; item < 5; ++item) EXPECT_EQ(CatalogWindow::GetEquipmentBit(item), bits[item]);
  EXPECT_EQ(CatalogWindow::GetEquipmentBit(5), -1);
  EXPECT_STREQ(CatalogWindow::GetPagePicture(0), "cat_twin.bmp");
  EXPECT_STREQ(CatalogWindow::GetPageTabStrip(7), "cat_ranT.bmp");
  // Page 8 has no picture and uses the equipment tab strip.
  EXPECT_STREQ(CatalogWindow::GetPagePicture(8), "");
  EXPECT_STREQ(CatalogWindow::GetPageTabStrip(8), "cat_equT.bmp");
}

TEST_F(CatalogWindowTest, TheTabOfThePageShownDrawsNothingAgain) {
  CatalogWindow& window = OpenAt(2);
  manager.DrawWindows();
  CBackBuffer* image = window.GetImage();
  // A marker byte is written into the first pixel of the drawn image; if a click on the shown tab
  // redrew the page, the marker would be overwritten.
  ASSERT_EQ(image->Lock(), 1);
  image->mpBits[0] = 200;
  image->Unlock();
  Click(TabX(2), kTabRowY);
  EXPECT_FALSE(window.NeedsRedraw());
  ASSERT_EQ(image->Lock(), 1);
  EXPECT_EQ(image->mpBits[0], 200) << "the page was drawn again";
  image->Unlock();
  Click(TabX(3), kTabRowY);
  EXPECT_EQ(window.Page(), 3);
  EXPECT_TRUE(window.NeedsRedraw());
}

TEST_F(CatalogWindowTest, BuyAndSellFollowWhatIsOwned) {
  struct Case {
    const char* name;
    int32_t page, item;
    uint32_t owned, equipment;
    int32_t teargas;
    bool buy, sell;
  };
  // Buy is enabled for what is not owned and sell for what is. A launcher counts as owned for
  // selling only when it holds 10 canisters; with 9 it can be bought again to refill it while sell
  // stays off.
  const Case cases[] = {
      {"model owned", 0, 0, 1u << 3, 0, 0, false, true},
      {"model not owned", 0, 0, 1u << 4, 0, 0, true, false},
      {"megaphone owned", 8, 1, 0, kMegaphone, 0, false, true},
      {"megaphone not owned", 8, 1, 0, kBucket, 0, true, false},
      {"launcher full", 8, 2, 0, kTeargas, 10, false, true},
      {"launcher short", 8, 2, 0, kTeargas, 9, true, false},
      {"no launcher", 8, 2, 0, 0, 10, true, false},
  };
  for (const Case& c : cases) {
    SetRecord(100000, c.owned, c.equipment, c.teargas);
    CatalogWindow& window = OpenAt(c.page);
    // On the upgrades page the case's item box is clicked to select it before the buttons are
    // read.
    if (c.page == 8) Press(kItemPoints[c.item]);
    EXPECT_EQ(Enabled(window, CatalogWindow::kBuyButton), c.buy) << c.name;
    EXPECT_EQ(Enabled(window, CatalogWindow::kSellButton), c.sell) << c.name;
    EXPECT_TRUE(Enabled(window, CatalogWindow::kDoneButton)) << c.name;
    // Each case closes its window so that the next OpenAt opens a fresh catalog from the new
    // record.
    window.Close();
  }
}

TEST_F(CatalogWindowTest, MoneyEqualToThePriceBuysAndOneLessRefusesSilently) {
  const int32_t price = HeliModelPrice(3);
  // One short of the price, the buy click changes nothing and sends no report.
  SetRecord(price - 1, 0, 0, 0);
  CatalogWindow& window = OpenAt(0);
  Press(kHeliBuy);
  EXPECT_EQ(GetMoney(), price - 1);
  EXPECT_FALSE(OwnsHeli(3));
  EXPECT_TRUE(receiver.commands.empty());

  SetMoney(price);
  Press(kHeliBuy);
  EXPECT_EQ(GetMoney(), 0);
  EXPECT_TRUE(OwnsHeli(3));
  // A purchase sends one command from the window with kBoughtReport and a non-zero value, and the
  // funds text and the buy button update at once.
  ASSERT_EQ(receiver.commands.size(), 1u);
  EXPECT_EQ(receiver.commands[0].sender, &window);
  EXPECT_EQ(receiver.commands[0].id, CatalogWindow::kWindowId);
  EXPECT_EQ(receiver.commands[0].code, CatalogWindow::kBoughtReport);
  EXPECT_NE(receiver.commands[0].value, 0);
  EXPECT_EQ(window.FundsText(), "0");
  EXPECT_FALSE(Enabled(window, CatalogWindow::kBuyButton));
}

TEST_F(CatalogWindowTest, AShortLauncherIsRefilledToTenAndThenSellsForNothing) {
  // With four of ten canisters the owned launcher shows a resale value of 450. Buying refills the
  // six missing canisters at 100 each, so 5000 - 600 = 4400.
  SetRecord(5000, 0, kTeargas, 4);
  CatalogWindow& window = OpenAt(8);
  Press(kItemPoints[2]);
  EXPECT_EQ(window.ValueText(), "450") << "an owned launcher shows its resale value";
  EXPECT_TRUE(Enabled(window, CatalogWindow::kBuyButton));
  Press(kUpgradesBuy);
  EXPECT_EQ(GetMoney(), 4400);
  EXPECT_EQ(GetTeargas(), 10);
  EXPECT_TRUE(HasEquipment(3));
  EXPECT_FALSE(Enabled(window, CatalogWindow::kBuyButton));
  EXPECT_TRUE(Enabled(window, CatalogWindow::kSellButton));
  // A refilled launcher's resale value is 0, so selling it clears the bit and the canisters but
  // pays nothing.
  EXPECT_EQ(window.ValueText(), "0");
  Press(kUpgradesSell);
  EXPECT_EQ(GetMoney(), 4400);
  EXPECT_FALSE(HasEquipment(3));
  EXPECT_EQ(GetTeargas(), 0);
}

TEST_F(CatalogWindowTest, TheBucketAndTheCannonAreBoughtAndSoldTogether) {
  // Item 0, the bucket, is selected when the upgrades page opens, and it costs 2000 (5000 down to
  // 3000).
  SetRecord(5000, 0, 0, 0);
  CatalogWindow& window = OpenAt(8);
  EXPECT_EQ(window.EquipmentItem(), 0);
  Press(kUpgradesBuy);
  EXPECT_TRUE(HasEquipment(0));
  EXPECT_EQ(GetMoney(), 3000);
  // Item 3 shares bit 0 with the bucket, so it shows as owned: buy is off and the bucket's resale
  // value of 1500 is shown. Selling it clears the bit and pays 1500.
  Press(kItemPoints[3]);
  EXPECT_EQ(window.EquipmentItem(), 3);
  EXPECT_EQ(window.ValueText(), "1500") << "the cannon shows the bucket's resale value";
  EXPECT_FALSE(Enabled(window, CatalogWindow::kBuyButton));
  Press(kUpgradesSell);
  EXPECT_FALSE(HasEquipment(0)) << "selling the cannon sells the bucket";
  EXPECT_EQ(GetMoney(), 4500);
}

TEST_F(CatalogWindowTest, SellingAParkedHelicopterPaysItsTradeInValue) {
  SetRecord(0, 0, 0, 0);
  // Park leaves model 5 owned and parked, and page 1 is the page that shows model 5.
  Park(5);
  CatalogWindow& window = OpenAt(1);
  // For an owned model, the value shown on its page is its trade-in value.
  EXPECT_EQ(window.ValueText(), std::to_string(HeliTradeInValue(5)));
  Press(kHeliSell);
  EXPECT_EQ(GetMoney(), HeliTradeInValue(5));
  EXPECT_FALSE(OwnsHeli(5));
  EXPECT_FALSE(IsHeliParked(gHeliRecs[5]));
  ASSERT_EQ(receiver.commands.size(), 1u);
  EXPECT_EQ(receiver.commands[0].code, CatalogWindow::kSoldReport);
}

TEST_F(CatalogWindowTest, TheHelicopterBeingFlownIsNeitherSoldNorPaidFor) {
  SetRecord(0, 0, 0, 0);
  // Owning the flown model enables sell, but the sale is refused: no money, no report, and the
  // model stays owned.
  AddOwnedHeli(3);
  gCurrentHeli = &gHeliRecs[3];
  CatalogWindow& window = OpenAt(0);
  EXPECT_TRUE(Enabled(window, CatalogWindow::kSellButton));
  Press(kHeliSell);
  EXPECT_EQ(GetMoney(), 0);
  EXPECT_TRUE(OwnsHeli(3));
  EXPECT_TRUE(receiver.commands.empty());
}

TEST_F(CatalogWindowTest, KeysGiveModelsFreeAndAStalePageTakesNothingForThem) {
  SetRecord(100000, 0, 0, 0);
  CatalogWindow& window = OpenAt(7);  // model 0
  // The keys '1' to '9' together add models 0 to 8 without charging and without redrawing the
  // page. Buy therefore stays on for model 0 although it is now owned, and pressing it must
  // neither charge nor report.
  for (uint32_t key = '1'; key <= '9'; ++key) manager.OnKeyDown(key, 0);
  EXPECT_EQ(GetGameRecord().ownedHelis, 0x1FFu) << "models 0 to 8, model 2 among them";
  EXPECT_EQ(GetMoney(), 100000);
  EXPECT_TRUE(Enabled(window, CatalogWindow::kBuyButton)) << "the page is not drawn again";
  Press(kHeliBuy);
  EXPECT_EQ(GetMoney(), 100000);
  EXPECT_TRUE(receiver.commands.empty());
}

TEST_F(CatalogWindowTest, EscapeIsLeftToTheScreenAndOtherKeysAreTaken) {
  OpenAt(0);
  // OnKeyDown returns 0 for Escape, so the key falls through to the screen, and non-zero for other
  // keys, which the catalog takes without reporting.
  EXPECT_EQ(manager.OnKeyDown(platform::VK_ESCAPE, 0), 0) << "the screen's Escape leaves the catalog";
  EXPECT_NE(manager.OnKeyDown('A', 0), 0);
  EXPECT_TRUE(receiver.commands.empty());
}

TEST_F(CatalogWindowTest, DoneReportsThree) {
  CatalogWindow& window = OpenAt(0);
  Press(kHeliDone);
  ASSERT_EQ(receiver.commands.size(), 1u);
  EXPECT_EQ(receiver.commands[0].sender, &window);
  EXPECT_EQ(receiver.commands[0].id, CatalogWindow::kWindowId);
  EXPECT_EQ(receiver.commands[0].code, CatalogWindow::kDoneReport);
}

TEST_F(CatalogWindowTest, StainsAndClipsComeFromTheSeed) {
  gSubtractiveRandom.Seed(1234);
  // A copy taken right after seeding replays the same sequence that the window draws from while it
  // initialises.
  SubtractiveRandom expected = gSubtractiveRandom;
  CatalogWindow& window = Open();
  // Stains come first, then clips. Each decoration takes three draws in turn: its page from
  // Next(9), so 0 to 8, then x from Next(422) + 60 and y from Next(230) + 66.
  for (const auto* decorations : {&window.mStains, &window.mClips}) {
    for (const CatalogWindow::Decoration& d : *decorations) {
      EXPECT_EQ(d.page, static_cast<int32_t>(expected.Next(9)));
      EXPECT_EQ(d.at.x, static_cast<int32_t>(expected.Next(422)) + 60);
      EXPECT_EQ(d.at.y, static_cast<int32_t>(expected.Next(230)) + 66);
    }
  }
  EXPECT_TRUE(window.HasStainOnPage(window.mStains[0].page));
  EXPECT_TRUE(window.HasClipOnPage(window.mClips[2].page));
}

TEST_F(CatalogWindowTest, TheHighlightPulsesBackAndForthAcrossCatalogs) {
  // The pulse is static, so it is reset first. Each draw moves it one step between 0 and 5,
  // turning at each end. Closing one catalog and opening another at draw 6 does not reset it, so
  // the sequence goes on from 4 to 3.
  CatalogWindow::ResetHighlightPulse();
  CatalogWindow* window = &OpenAt(8);
  std::vector<int32_t> phases;
  for (int32_t draw = 0; draw < 11; ++draw) {
    if (draw == 6) {
      window->Close();
      window = &OpenAt(8);
    }
    manager.DrawWindows();
    phases.push_back(CatalogWindow::HighlightPhase());
  }
  EXPECT_EQ(phases, (std::vector<int32_t>{1, 2, 3, 4, 5, 4, 3, 2, 1, 0, 1}));
}

}  // namespace
