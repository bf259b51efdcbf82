// A career from its first city to the next: the city's own missions taken as they come until
// the graduation mark, the notice, the flight home and the walk to the ceremony, and the next
// city chosen on the career selection.
#include <array>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>

#include "game/career/GameState.h"
#include "game/career/PlayTimer.h"
#include "game/city/CitySites.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/missions/MissionTypes.h"
#include "game/missions/Missions.h"
#include "game/world/WorldGlobals.h"
#include "platform/input/VirtualKeys.h"
#include "scenario/CityMissionPilot.h"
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
// The notice comes again five minutes after it first came.
constexpr double kNoticeAgain = 300;
// Back in the seat, the cockpit's panels come back within a second, and the check-up with them.
constexpr double kPanelsBack = 1;
// More missions than the mark took from any state played (some thirty at most, where fires
// that destroyed buildings took points back).
constexpr int32_t kMostMissions = 40;
// How long the player waits for the city's next mission, and after the pilot is done, how
// long the mission may take to end.
constexpr double kLongestWaitSeconds = 900;
constexpr double kEndingSeconds = 30;
// City 0 leads to cities 3, 4 and 1; the selection shows the first of them chosen.
constexpr std::array<int32_t, 3> kAfterFirstCity = {3, 4, 1};

// Where a career stood when it left a city.
struct CareerStanding {
  int32_t money = 0;
  uint32_t ownedHelis = 0;
  uint32_t equipment = 0;
  int32_t teargas = 0;
};

class CareerScenario : public city_mission_pilot::CityMissionPilot, public testing::WithParamInterface<StatePart> {
protected:
  void PressKey(uint32_t key) { app->OnKeyDown(key, 0); }
  static double TimerPeriodSeconds() { return kTimerPeriodSteps * kStepSeconds; }

  // The main menu's "New Career Game": the selection offers cities 0, 1 and 2 with city 0
  // chosen, and Enter takes it; the city rolls its own missions from the start of flight on.
  void StartNewCareer() {
    cityRollsMissions = true;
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

  // On foot, the player walks to the helicopter where it stands and climbs in; the check-up
  // offered on boarding, or left open, is declined.
  void BoardWhereItStands() {
    if (gCameraMode == CMODE_PERSON) {
      ASSERT_TRUE(WalkUntil([&] { return HeliPosition(); }, [] { return gCameraMode != CMODE_PERSON; }, true))
          << "the player boarded, " << HeliSummary() << ", the player at " << OnFootSummary();
      if (IsCheckupNeeded()) Until([&] { return app->Windows().mpCheckupWindow != nullptr; }, kPanelsBack);
    }
    DeclineCheckup();
  }

  // The city's next mission, flown by the pilot of its kind from where the helicopter
  // stands, with the equipment it needs bought first; the mission's end is waited for, and
  // the outcome printed.
  void TakeTheMission(int32_t id) {
    const MissionRec mission = *GetMission(id);
    ASSERT_NO_FATAL_FAILURE(BoardWhereItStands());
    const int64_t flownFrom = StepsPlayed();
    const std::string failure = PlayedOut([&] {
      FlyTheMission(id, [] {});
      Until([&] { return GetMission(id) == nullptr; }, kEndingSeconds);
    });
    ReleaseAll();
    const double seconds = (StepsPlayed() - flownFrom) * kStepSeconds;
    const std::string outcome = Won(id) ? "won" : "lost" + (failure.empty() ? std::string() : ": " + failure);
    const std::string heli = gCurrentHeli == nullptr ? "no helicopter" : TankAndHull();
    std::printf(" %s (type %#x) at (%d, %d) in %.0f s: %s; %d points, %d dollars, %s\n",
                city_mission_pilot::KindOf(mission.typeBits).c_str(), mission.typeBits, mission.placeX, mission.placeY,
                seconds, outcome.c_str(), PointsNow(), MoneyNow(), heli.c_str());
    std::fflush(stdout);
  }

  // The helicopter's fuel and hit points, each as a share of the full, and the water in its
  // bucket, for the printed outcome.
  std::string TankAndHull() {
    char text[80];
    std::snprintf(text, sizeof text, "tank %d %%, hull %d %%, water %d", Percent(Heli().fuel, HeliVodFuel(Heli())),
                  Percent(HeliHitPoints(Heli()), HeliVodHitPoints(Heli())), Heli().water);
    return text;
  }
  static int32_t Percent(int64_t part, int64_t whole) {
    return whole > 0 ? static_cast<int32_t>(100 * part / whole) : 0;
  }

  // After a mission, as the notice of graduation asks too: the player flies home over the
  // roofs and sets down on the start pad, or as near it as there is room.
  void HomeToThePad() {
    if (Heli().state == kHeliLanded && Heli().cellX == gCitySites.start.x && Heli().cellY == gCitySites.start.y) return;
    ASSERT_TRUE(FlyHighTo(gCitySites.start.x, gCitySites.start.y, 8 * kFixedOne)) << HeliSummary();
    ASSERT_TRUE(LandNear(gCitySites.start.x, gCitySites.start.y)) << HeliSummary();
  }

  // Landed, with the tank below half: the player steps out and boards again, and takes what
  // the check-up offers (fuel, repairs, tear gas, paid from the career's money).
  void TopUpAtTheCheckup() {
    constexpr int32_t kAccept = 1001;
    if (Heli().state != kHeliLanded || Heli().fuel >= HeliVodFuel(Heli()) / 2) return;
    Press(kCommandLeaveHeli);
    ASSERT_TRUE(Until([] { return gCameraMode == CMODE_PERSON; }, 2)) << "the player stepped out";
    ASSERT_TRUE(WalkUntil([&] { return HeliPosition(); }, [] { return gCameraMode != CMODE_PERSON; }, true))
        << "the player boarded again, " << HeliSummary() << ", the player at " << OnFootSummary();
    ASSERT_TRUE(Until([&] { return app->Windows().mpCheckupWindow != nullptr; }, kPanelsBack))
        << "the check-up is offered";
    const Fixedpoint before = Heli().fuel;
    app->CloseCheckupWindow(app->Windows().mpCheckupWindow, kAccept);
    ASSERT_GT(Heli().fuel, before);
  }

  // The points reached the mark, or did and fell back in a mission (a fire that destroyed
  // buildings) after the career timer saw them: the notice came, and stepping out to top up
  // would begin the ceremony.
  bool Graduated() const {
    return PointsNow() >= kGraduationPoints || GetCareerTimerState() != kCareerTimerNewCity;
  }

  // The ceremony began in a mission: the graduate stepped out (to carry the hurt aboard).
  bool CeremonyBegun() const {
    return app->CurrentMode() != kModeFlight || GetCareerTimerState() == kCareerTimerEnding;
  }

  // The city's missions as they come, until the points reach the mark; the game is saved
  // before each, so the last save is the one just before the mission that reached it. A
  // mission lost does not end the career: the player flies home, tops up and takes the next.
  std::string WinUntilGraduationMark() {
    std::set<int32_t> taken;
    std::string lastSave;
    for (int32_t flown = 0; flown < kMostMissions && !Graduated(); ++flown) {
      SCOPED_TRACE(testing::Message() << "mission " << flown << " at " << PointsNow() << " points");
      lastSave = SaveGameAs("career");
      if (lastSave.empty()) return {};
      int32_t id = -1;
      const int64_t waitFrom = StepsPlayed();
      EXPECT_TRUE(Until([&] { return (id = NextMission(taken)) >= 0; }, kLongestWaitSeconds))
          << "the city started no mission in " << kLongestWaitSeconds << " s";
      if (id < 0) return {};
      taken.insert(id);
      std::printf("  after a wait of %.0f s,", (StepsPlayed() - waitFrom) * kStepSeconds);
      TakeTheMission(id);
      if (HasFatalFailure()) return {};
      if (CeremonyBegun()) break;
      EXPECT_NE(gCurrentHeli, nullptr) << "the helicopter is gone";
      if (gCurrentHeli == nullptr) return {};
      EXPECT_LT(Heli().state, kHeliCrashing) << "the helicopter was wrecked";
      if (Heli().state >= kHeliCrashing) return {};
      if (Graduated()) break;
      BoardWhereItStands();
      if (HasFatalFailure()) return {};
      const std::string home = PlayedOut([&] {
        LetGoOfTheWater();
        HomeToThePad();
      });
      ReleaseAll();
      if (!home.empty()) std::printf("  home to the pad: %s\n", home.c_str());
      EXPECT_LT(Heli().state, kHeliCrashing) << "the helicopter was wrecked on the way home";
      if (Heli().state >= kHeliCrashing) return {};
      TopUpAtTheCheckup();
      if (HasFatalFailure()) return {};
    }
    EXPECT_TRUE(Graduated()) << PointsNow() << " points after " << kMostMissions << " missions";
    return lastSave;
  }

  // Within the timer's next look, the notice: its two lines are the last ones shown, or,
  // once the city's own notices pushed them out, when it comes again.
  void ExpectGraduationNotice() {
    const auto looked = [] { return GetCareerTimerState() != kCareerTimerNewCity; };
    ASSERT_TRUE(Until(looked, TimerPeriodSeconds() + kStepSeconds)) << "the timer looked at the points";
    if (CeremonyBegun()) return;
    const auto shown = [] {
      const int32_t used = gMessageLines.Used();
      return used >= 2 && gMessageLines.Line(used - 2) == "Congratulations! You have graduated." &&
             gMessageLines.Line(used - 1) == "Please return to the hangar for the ceremonies.";
    };
    EXPECT_TRUE(Until(shown, kNoticeAgain + TimerPeriodSeconds())) << "the notice is shown";
    EXPECT_EQ(app->CurrentMode(), kModeFlight) << "the graduate flies on until stepping out";
  }

  // The graduate flies home to the pad as the notice asks and steps out there: ten seconds
  // later the career selection offers the next cities. (A graduate who stepped out in the
  // last mission is on the way already.)
  void GoToTheCeremony() {
    if (!CeremonyBegun()) {
      ASSERT_NO_FATAL_FAILURE(BoardWhereItStands());
      ASSERT_NO_FATAL_FAILURE(HomeToThePad());
      ASSERT_EQ(Heli().state, kHeliLanded);
      Press(kCommandLeaveHeli);
      ASSERT_TRUE(Until([] { return gCameraMode == CMODE_PERSON; }, 2)) << "the player stepped out";
    }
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

  // The city is left as the career selection shows: what the career holds there is what the
  // next city starts with.
  void GraduateAndMoveOn() {
    ASSERT_NO_FATAL_FAILURE(ExpectGraduationNotice());
    ASSERT_NO_FATAL_FAILURE(GoToTheCeremony());
    ASSERT_NO_FATAL_FAILURE(ExpectFlyingTheNextCity(Standing()));
  }
};

// A new career on city 0 takes the city's own missions as they come until its points reach
// the graduation mark, graduates, and goes on to the next city; the game saved before the
// last mission opens, plays on to the mark and graduates too.
TEST_P(CareerScenario, MissionsWonToTheMarkGraduateToTheNextCityAndSoDoesTheGameSavedJustBefore) {
  const auto play = [&] {
    ASSERT_NO_FATAL_FAILURE(StartNewCareer());
    const std::string beforeGraduation = WinUntilGraduationMark();
    ASSERT_FALSE(beforeGraduation.empty());
    {
      SCOPED_TRACE("played through");
      ASSERT_NO_FATAL_FAILURE(GraduateAndMoveOn());
    }
    SCOPED_TRACE("opened from the game saved before the last mission");
    std::printf("  opened from the game saved before the last mission:\n");
    ASSERT_NO_FATAL_FAILURE(OpenSavedGame(beforeGraduation));
    ASSERT_EQ(GetGameMode(), kGameModeCareer);
    ASSERT_EQ(CurrentCareerCity(), 0);
    ASSERT_LT(PointsNow(), kGraduationPoints);
    ASSERT_FALSE(WinUntilGraduationMark().empty());
    ASSERT_NO_FATAL_FAILURE(GraduateAndMoveOn());
  };
  WinsOverChance(play, GetParam());
}

// A career to the mark takes some twenty missions, and the twenty states most of ten minutes:
// each half of them is played in a test of its own.
INSTANTIATE_TEST_SUITE_P(States1To10, CareerScenario, testing::Values(StatePart{1, 10}));
INSTANTIATE_TEST_SUITE_P(States11To20, CareerScenario, testing::Values(StatePart{11, 20}));

}  // namespace career_scenario
