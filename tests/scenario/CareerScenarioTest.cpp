// A career from its first city to the next: missions won until the graduation mark, the
// notice, the walk to the ceremony and the next city chosen on the career selection.
#include <array>
#include <cstdint>
#include <string>

#include "game/career/GameState.h"
#include "game/career/PlayTimer.h"
#include "game/city/CitySites.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/missions/MissionTypes.h"
#include "game/missions/Missions.h"
#include "game/world/WorldGlobals.h"
#include "platform/input/VirtualKeys.h"
#include "scenario/MissionPlays.h"
#include "screens/cockpit/MessageLines.h"
#include "screens/hangar/CheckupWindow.h"
#include "screens/menus/MenuWindow.h"
#include "shell/app/GameAppCareer.h"
#include "shell/app/GameAppFlight.h"
#include "shell/app/GameAppWindows.h"

namespace career_scenario {

constexpr int32_t kGraduationPoints = 1000;
// The main menu's first entry, "New Career Game".
constexpr int32_t kNewCareerGame = 0;
// The career timer looks at the points every 64th world step; the walk to the ceremony
// lasts ten seconds after the player steps out.
constexpr int32_t kTimerPeriodSteps = 64;
constexpr double kWalkToTheCeremony = 10;
constexpr int32_t kMostMissions = 30;
// A transport of three, the most the Trainer seats, pays 35 points each.
constexpr int32_t kMostTransportBonus = 3 * 35;
// City 0 leads to cities 3, 4 and 1; the selection shows the first of them chosen.
constexpr std::array<int32_t, 3> kAfterFirstCity = {3, 4, 1};

// Where a career stood when it left a city.
struct CareerStanding {
  int32_t money = 0;
  uint32_t ownedHelis = 0;
  uint32_t equipment = 0;
  int32_t teargas = 0;
};

class CareerScenario : public MissionPlays {
protected:
  void PressKey(uint32_t key) { app->OnKeyDown(key, 0); }
  static double TimerPeriodSeconds() { return kTimerPeriodSteps * kStepSeconds; }

  // The main menu's "New Career Game": the selection offers cities 0, 1 and 2 with city 0
  // chosen, and Enter takes it.
  void StartNewCareer() {
    ASSERT_NO_FATAL_FAILURE(OpenMainMenu());
    app->DoMainMenuChoice(kNewCareerGame);
    ASSERT_NO_FATAL_FAILURE(ChooseTheSelectedCity());
    ASSERT_NO_FATAL_FAILURE(TakeOffFromTheStart());
    ASSERT_EQ(GetGameMode(), kGameModeCareer);
    ASSERT_EQ(CurrentCareerCity(), 0);
  }

  // On the career selection, Enter takes the city it shows chosen, and Esc skips the city's
  // clip when one plays.
  void ChooseTheSelectedCity() {
    ASSERT_EQ(app->CurrentMode(), kModeCareer);
    ASSERT_NO_FATAL_FAILURE(TakeAMoment());
    PressKey(platform::VK_RETURN);
    if (app->CurrentMode() == kModeCareer) {
      ASSERT_NE(app->Career().mCareerVideoPlaying, 0) << "the chosen city's clip plays";
      PlayFor(0.3);
      ASSERT_NO_FATAL_FAILURE(TakeAMoment());
      PressKey(platform::VK_ESCAPE);
    }
    ASSERT_EQ(app->CurrentMode(), kModeFlight);
  }

  // A transport started beside the start site, where the city's streets are open, its
  // passengers picked up and landed at their destination. (A fire put out pays money, and
  // points only for what it costs: the career climbs by the people it carries.)
  void WinATransport() {
    const int32_t id = StartMissionNear(kMissionTransport, gCitySites.start.x + 2, gCitySites.start.y + 2);
    ASSERT_GE(id, 0);
    ASSERT_NO_FATAL_FAILURE(PickUpPassengers(id));
    ASSERT_NO_FATAL_FAILURE(DeliverPassengers(id));
    const MissionLedgerLines ledger = Ledger(LastSeen(id)->name);
    ASSERT_TRUE(ledger.ended && !ledger.canceled) << LastSeen(id)->name << " won";
    ASSERT_GT(ledger.bonusPoints, 0);
  }

  // The tank below half: the player steps out and boards again, and takes what the
  // check-up offers (fuel, repairs, paid from the career's money).
  void TopUpAtTheCheckup() {
    constexpr int32_t kAccept = 1001;
    if (Heli().fuel >= HeliVodFuel(Heli()) / 2) return;
    ASSERT_EQ(Heli().state, kHeliLanded);
    Press(kCommandLeaveHeli);
    ASSERT_TRUE(Until([] { return gCameraMode == CMODE_PERSON; }, 2)) << "the player stepped out";
    ASSERT_TRUE(WalkUntil([&] { return HeliPosition(); }, [] { return gCameraMode != CMODE_PERSON; }, true))
        << "the player boarded again, " << HeliSummary() << ", the player at " << OnFootSummary();
    ASSERT_TRUE(Until([&] { return app->Windows().mpCheckupWindow != nullptr; }, 2)) << "the check-up is offered";
    const Fixedpoint before = Heli().fuel;
    app->CloseCheckupWindow(app->Windows().mpCheckupWindow, kAccept);
    ASSERT_GT(Heli().fuel, before);
  }

  // Transports until the points reach the mark; before each that may reach it, the game is
  // saved, so the last save is the one just before graduation.
  std::string WinUntilGraduationMark() {
    std::string lastSave;
    for (int32_t won = 0; won < kMostMissions && PointsNow() < kGraduationPoints; ++won) {
      SCOPED_TRACE(testing::Message() << "mission " << won << " at " << PointsNow() << " points");
      if (PointsNow() + kMostTransportBonus >= kGraduationPoints) {
        lastSave = SaveGameAs("career");
        if (lastSave.empty()) return {};
      }
      WinATransport();
      if (!HasFatalFailure() && PointsNow() < kGraduationPoints) TopUpAtTheCheckup();
      if (HasFatalFailure()) return {};
    }
    EXPECT_GE(PointsNow(), kGraduationPoints);
    return lastSave;
  }

  // Within the timer's next look, the notice: its two lines are the last ones shown.
  void ExpectGraduationNotice() {
    ASSERT_TRUE(Until([] { return GetCareerTimerState() == kCareerTimerRunning; }, TimerPeriodSeconds() + kStepSeconds));
    const int32_t used = gMessageLines.Used();
    ASSERT_GE(used, 2);
    EXPECT_EQ(gMessageLines.Line(used - 2), "Congratulations! You have graduated.");
    EXPECT_EQ(gMessageLines.Line(used - 1), "Please return to the hangar for the ceremonies.");
    EXPECT_EQ(app->CurrentMode(), kModeFlight) << "the graduate flies on until stepping out";
  }

  // The helicopter stands where it landed its last passengers, and the player steps out:
  // ten seconds later the career selection offers the next cities.
  void GoToTheCeremony() {
    ASSERT_EQ(Heli().state, kHeliLanded);
    Press(kCommandLeaveHeli);
    ASSERT_TRUE(Until([] { return gCameraMode == CMODE_PERSON; }, 2)) << "the player stepped out";
    ASSERT_TRUE(Until([&] { return app->CurrentMode() == kModeCareer; }, kWalkToTheCeremony + 2 * TimerPeriodSeconds()))
        << "the ceremony took the player to the career selection";
    EXPECT_EQ(GetCareerTimerState(), kCareerTimerNewCity);
  }

  static CareerStanding Standing() {
    const GameRecord& record = GetGameRecord();
    return {record.money, record.ownedHelis, record.equipment, GetTeargas()};
  }

  // Flight runs on the chosen next city, with the record carried over from the city left
  // and the points started afresh.
  void ExpectFlyingTheNextCity(const CareerStanding& left) {
    ASSERT_NO_FATAL_FAILURE(ChooseTheSelectedCity());
    ASSERT_EQ(app->Flight().mCockpitScreen.mFlightState, kFlightRunning);
    EXPECT_EQ(GetGameMode(), kGameModeCareer);
    EXPECT_EQ(CurrentCareerCity(), kAfterFirstCity[0]);
    EXPECT_EQ(CareerNextChoices(), kAfterFirstCity) << "the cities city 0 leads to are offered next";
    const std::string city = GetCityPath();
    EXPECT_EQ(city.substr(city.size() - std::string("city3.mv2").size()), "city3.mv2") << city;
    const CareerStanding now = Standing();
    EXPECT_EQ(now.money, left.money);
    EXPECT_EQ(now.ownedHelis, left.ownedHelis);
    EXPECT_EQ(now.equipment, left.equipment);
    EXPECT_EQ(now.teargas, left.teargas);
    EXPECT_EQ(PointsNow(), 0);
    ASSERT_NE(gCurrentHeli, nullptr);
    // The new city's points are far from the mark: no notice comes.
    PlayFor(2 * TimerPeriodSeconds());
    EXPECT_EQ(GetCareerTimerState(), kCareerTimerNewCity);
  }

  void GraduateAndMoveOn() {
    ASSERT_NO_FATAL_FAILURE(ExpectGraduationNotice());
    const CareerStanding left = Standing();
    ASSERT_NO_FATAL_FAILURE(GoToTheCeremony());
    ASSERT_NO_FATAL_FAILURE(ExpectFlyingTheNextCity(left));
  }
};

// A new career on city 0 carries passengers until its points reach the graduation mark,
// graduates, and goes on to the next city; the game saved before the last transport opens,
// plays on to the mark and graduates too.
TEST_F(CareerScenario, MissionsWonToTheMarkGraduateToTheNextCityAndSoDoesTheGameSavedJustBefore) {
  WinsOverChance([&] {
    ASSERT_NO_FATAL_FAILURE(StartNewCareer());
    BoardAt(gCitySites.start.x, gCitySites.start.y);
    const std::string beforeGraduation = WinUntilGraduationMark();
    ASSERT_FALSE(beforeGraduation.empty());
    {
      SCOPED_TRACE("played through");
      ASSERT_NO_FATAL_FAILURE(GraduateAndMoveOn());
    }
    SCOPED_TRACE("opened from the game saved before the last transport");
    ASSERT_NO_FATAL_FAILURE(OpenSavedGame(beforeGraduation));
    ASSERT_EQ(GetGameMode(), kGameModeCareer);
    ASSERT_EQ(CurrentCareerCity(), 0);
    ASSERT_LT(PointsNow(), kGraduationPoints);
    ASSERT_FALSE(WinUntilGraduationMark().empty());
    ASSERT_NO_FATAL_FAILURE(GraduateAndMoveOn());
  });
}

}  // namespace career_scenario
