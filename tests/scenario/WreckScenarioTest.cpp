// A new player's wreck as it is met by hand: the Trainer 300 flown with the keys into the
// hangar beside the start pad and down, the crash seen through, and the words the player
// reads on the message lines before and after finding themself on foot.
#include <cmath>
#include <string>
#include <vector>

#include "Drovane/toolkit/GraphicWindow.h"
#include "X/Objects/pool/YAvatar.h"
#include "game/GameCommandId.h"
#include "game/career/EventLog.h"
#include "game/career/GameState.h"
#include "game/city/CitySites.h"
#include "game/heli/body/HeliWreckNotice.h"
#include "game/heli/fleet/HangarTrades.h"
#include "game/heli/fleet/HeliModel.h"
#include "game/world/WorldGlobals.h"
#include "scenario/PlayerFlight.h"
#include "scenario/ScenarioGame.h"
#include "screens/cockpit/MessageLines.h"
#include "screens/dialogs/MessageBoxButtons.h"
#include "shell/app/GameAppFlight.h"
#include "shell/modes/MessageBoxIds.h"

namespace {

class Wreck : public PlayerFlight {
protected:
  // Every line shown while the frames for the seconds run, each once, oldest first.
  void Watch(double seconds) {
    for (const double end = Seconds() + seconds; Seconds() < end;) WatchFrame();
  }
  void WatchFrame() {
    Frame();
    statesSeen.push_back(Heli().state);
    for (int32_t i = 0; i < gMessageLines.Used(); ++i) Keep(gMessageLines.Line(i));
  }
  void HoldFor(int32_t command, double seconds) {
    Hold(command);
    Watch(seconds);
    Release(command);
  }
  // Turns the hovering helicopter the shorter way until it heads within a few degrees of
  // the compass heading.
  void TurnTo(double degrees) {
    constexpr double kNear = 3;
    constexpr double kLongestTurnSeconds = 20;
    const auto left = [&] { return std::remainder(degrees - HeadingDegrees(), 360.0); };
    const int32_t key = left() < 0 ? kCommandRotateLeft : kCommandRotateRight;
    Hold(key);
    for (const double end = Seconds() + kLongestTurnSeconds; Seconds() < end && std::abs(left()) > kNear;) WatchFrame();
    Release(key);
  }
  bool Seen(HeliState state) const {
    for (int32_t s : statesSeen)
      if (s == state) return true;
    return false;
  }
  bool Shown(const std::string& text) const {
    for (const std::string& line : lines)
      if (line == text) return true;
    return false;
  }

  std::vector<std::string> lines;
  std::vector<int32_t> statesSeen;

private:
  void Keep(const std::string& line) {
    if (!line.empty() && !Shown(line)) lines.push_back(line);
  }
};

// Climb 1.5 s, turn to face south with the hangar on the right, slide right 0.5 s and descend
// 2.5 s: the hangar is struck and throws the helicopter back out, and the descent still held
// brings it down onto the pad beside it far faster than a touchdown allows. The crash falls, the wreck lies still, the player is set
// down on foot, and the message lines say what happened. With every other helicopter sold
// and too little money for another, the player is told so and offered to leave the city.
TEST_F(Wreck, TheSmallestCaseIsToldAsAHardLandingAndTheStrandedPlayerIsOfferedToLeave) {
  ASSERT_NO_FATAL_FAILURE(StartGame(1));
  // Where the hand trial's player stood after two wrecks: the Trainer the only helicopter
  // left, and 4,000 dollars.
  for (int32_t model = 0; model < kHeliModelCount; ++model) {
    if (model != kStartingHeliModel && OwnsHeli(model)) {
      ASSERT_EQ(SellHeli(model), 1) << "model " << model;
    }
  }
  SetMoney(4000);
  ASSERT_NO_FATAL_FAILURE(Board());
  HoldFor(kCommandIncreaseAltitude, 1.5);
  TurnTo(180);
  HoldFor(kCommandSlideRight, 0.5);
  HoldFor(kCommandDecreaseAltitude, 2.5);
  Watch(8);
  EXPECT_TRUE(Seen(kHeliCrashing));
  EXPECT_EQ(Heli().state, kHeliWrecked);
  EXPECT_EQ(gCameraMode, CMODE_PERSON);
  EXPECT_TRUE(Shown("The Trainer 300 was wrecked landing too hard.")) << testing::PrintToString(lines);
  EXPECT_TRUE(Shown("You are on foot at a helipad.")) << testing::PrintToString(lines);
  // Left with the wrecked Trainer alone, and less money than another costs.
  EXPECT_FALSE(HasHeliToFly());
  EXPECT_FALSE(CanAffordAnotherHeli());
  EXPECT_TRUE(Shown("No helicopter is left to fly, and you cannot afford another.")) << testing::PrintToString(lines);
  // The way on: a box asks whether to leave the city while the world waits; Yes asks about
  // saving as "Leave City" does, and No to that goes to the main menu for a new game.
  GraphicWindow* offer = GraphicWindow::FindWindowById(kStrandedBox);
  ASSERT_NE(offer, nullptr);
  EXPECT_GT(app->Flight().mPauseCount, 0);
  app->OnWindowCommand(offer, kStrandedBox, kBoxYes, 0);
  GraphicWindow* save = GraphicWindow::FindWindowById(kSavePromptBox);
  ASSERT_NE(save, nullptr);
  app->OnWindowCommand(save, kSavePromptBox, kBoxNo, 0);
  EXPECT_EQ(app->CurrentMode(), kModeMainMenu);
}

// A new user game over Pengland played as by hand: the bucket bought in the catalog, the
// Trainer wrecked, and the Warhawk that the city's air base gives the player found, flown and
// wrecked as well.
class WreckInANewGame : public ScenarioGame {
protected:
  // Climb, slide right and descend from the start pad: a building beside it is struck and the
  // descent still held brings the Trainer down far too hard.
  void WreckTheTrainer() {
    HoldFor(kCommandIncreaseAltitude, 1.5);
    HoldFor(kCommandSlideRight, 0.5);
    HoldFor(kCommandDecreaseAltitude, 2.5);
  }
  void HoldFor(int32_t command, double seconds) {
    Hold(command);
    PlayFor(seconds);
    Release(command);
  }
  static HeliRec& Warhawk() { return gHeliRecs[kWarhawk]; }
  // The log's lines since the start that begin with the words.
  std::vector<std::string> LinesStarting(const std::string& words) const {
    std::vector<std::string> found;
    const auto& entries = TheEventLog().Entries();
    for (size_t i = startLogEntries; i < entries.size(); ++i) {
      const std::string text = entries[i].text.data();
      if (text.rfind(words, 0) == 0) found.push_back(text);
    }
    return found;
  }
  static constexpr int32_t kWarhawk = 2;
  static constexpr double kWreckedAndOnFoot = 12;
  static constexpr int32_t kHardLandings = 10;
  static constexpr Fixedpoint kHardLandingHeight = 60 * kFixedOne;
  static constexpr double kHardLandingSeconds = 30;
};

// A pilot's failure met once the helicopter is wrecked is reported as the wreck, in the words
// the game used for it, and the failure after it; met with the helicopter whole, as itself.
TEST_F(WreckInANewGame, ALossMetWithTheHelicopterWreckedIsReportedAsTheWreck) {
  ASSERT_NO_FATAL_FAILURE(StartUserGame());
  ASSERT_NO_FATAL_FAILURE(BoardAt(gCitySites.start.x, gCitySites.start.y));
  const std::string whole = PlayedOut([] { FAIL() << "no landing place"; });
  EXPECT_EQ(whole.find("was wrecked"), std::string::npos) << whole;
  EXPECT_NE(whole.find("no landing place"), std::string::npos) << whole;
  const std::string wrecked = PlayedOut([&] {
    WreckTheTrainer();
    Until([] { return gCameraMode == CMODE_PERSON; }, kWreckedAndOnFoot);
    FAIL() << "no landing place";
  });
  EXPECT_EQ(wrecked.rfind("The Trainer 300 was wrecked landing too hard. (first failed: ", 0), 0u) << wrecked;
  EXPECT_NE(wrecked.find("no landing place"), std::string::npos) << wrecked;
}

TEST_F(WreckInANewGame, TheAirBaseHelicopterIsNamedWhereItStandsAndOnlyItsWreckStrandsThePlayer) {
  ASSERT_NO_FATAL_FAILURE(StartUserGame());
  ASSERT_NO_FATAL_FAILURE(BuyInTheCatalog(1u << kEquipBucket));
  ASSERT_EQ(MoneyNow(), 2000);
  // The city's air base gives every new game its helicopter, parked on the air base's pad.
  ASSERT_TRUE(OwnsHeli(kWarhawk));
  ASSERT_GE(gCitySites.airBasePad.x, 0);
  EXPECT_EQ(Warhawk().cellX, gCitySites.airBasePad.x);
  EXPECT_EQ(Warhawk().cellY, gCitySites.airBasePad.y);

  ASSERT_NO_FATAL_FAILURE(BoardAt(gCitySites.start.x, gCitySites.start.y));
  HeliRec& trainer = Heli();
  WreckTheTrainer();
  ASSERT_TRUE(Until([] { return gCameraMode == CMODE_PERSON; }, kWreckedAndOnFoot)) << HeliSummary();
  EXPECT_EQ(trainer.state, kHeliWrecked);
  EXPECT_TRUE(Logged("You are on foot at a helipad."));
  // Not stranded: the player is told where the Warhawk waits, and offered nothing else.
  EXPECT_TRUE(HasHeliToFly());
  EXPECT_EQ(LinesStarting("Your Warhawk stands at the air base, "),
            std::vector<std::string>{"Your Warhawk stands at the air base, 2 blocks to the south."});
  EXPECT_FALSE(Logged("No helicopter is left to fly: buy one in the hangar (H)."));
  EXPECT_FALSE(Logged("No helicopter is left to fly, and you cannot afford another."));
  EXPECT_EQ(GraphicWindow::FindWindowById(kStrandedBox), nullptr);

  // The way there is walked, and the Warhawk boarded and flown.
  const auto warhawkBody = [] { return HeliBody(Warhawk())->position; };
  ASSERT_TRUE(WalkUntil(warhawkBody, [] { return gCurrentHeli == &Warhawk() && gCameraMode == kCameraChase; }, true,
                        300))
      << OnFootSummary();
  DeclineCheckup();
  // Brought down hard again and again, the Warhawk is wrecked too: nothing is left to fly,
  // and 2,000 dollars buy no helicopter.
  for (int32_t landing = 0; landing < kHardLandings && gCameraMode != CMODE_PERSON; ++landing) {
    FlyToHeight(kHardLandingHeight);
    Hold(kCommandDecreaseAltitude);
    Until([] { return gCameraMode == CMODE_PERSON || Warhawk().state == kHeliLanded; }, kHardLandingSeconds);
    Release(kCommandDecreaseAltitude);
  }
  ASSERT_TRUE(Until([] { return gCameraMode == CMODE_PERSON; }, kWreckedAndOnFoot)) << HeliSummary();
  EXPECT_EQ(Warhawk().state, kHeliWrecked);
  EXPECT_FALSE(HasHeliToFly());
  EXPECT_TRUE(Logged("No helicopter is left to fly, and you cannot afford another."));
  EXPECT_TRUE(Logged("Leave the city (Esc, Leave City) to start a new game."));
  // The box offering to leave the city comes with the next frame, and the world waits on it.
  ASSERT_TRUE(Until([] { return GraphicWindow::FindWindowById(kStrandedBox) != nullptr; }, 1));
  EXPECT_GT(app->Flight().mPauseCount, 0);
  GraphicWindow* offer = GraphicWindow::FindWindowById(kStrandedBox);
  app->OnWindowCommand(offer, kStrandedBox, kBoxYes, 0);
  GraphicWindow* save = GraphicWindow::FindWindowById(kSavePromptBox);
  ASSERT_NE(save, nullptr);
  app->OnWindowCommand(save, kSavePromptBox, kBoxNo, 0);
  EXPECT_EQ(app->CurrentMode(), kModeMainMenu);
}

}  // namespace
