// The city's own missions, taken where the city starts them: a game at level 2 lets the city
// roll its missions, and the player flies to each of the first three with the pilot of its
// kind, the first from the start pad and each later one from where the last left the player.
// Over many random states the wins are counted by kind.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/career/CityRecord.h"
#include "game/career/GameState.h"
#include "game/city/CitySites.h"
#include "game/heli/fleet/HeliEquipment.h"
#include "game/missions/MissionTypes.h"
#include "game/missions/Missions.h"
#include "platform/input/VirtualKeys.h"
#include "scenario/CityMissionPilot.h"

namespace city_missions_scenario {

using city_mission_pilot::KindOf;

// Forty fixed random states: the twenty every win is played over, and twenty more seeds
// with their own draws before the start.
constexpr RandomState kMoreCityStates[] = {
    {21, 9},  {22, 15}, {23, 24}, {24, 39}, {25, 63}, {26, 0}, {27, 2},  {28, 5},  {29, 12}, {30, 31},
    {31, 1},  {32, 8},  {33, 20}, {34, 50}, {35, 3},  {36, 6}, {37, 14}, {38, 27}, {39, 44}, {40, 90}};
constexpr size_t kCityStateCount = std::size(kRandomStates) + std::size(kMoreCityStates);

RandomState CityState(size_t number) {
  return number <= std::size(kRandomStates) ? kRandomStates[number - 1]
                                            : kMoreCityStates[number - 1 - std::size(kRandomStates)];
}

// The states to play: all forty, or those whose numbers (1 to 40) HALVORINE_RANDOM_STATES
// lists, separated by commas, so that a run can be split over several processes. Empty
// when it holds anything else.
std::vector<RandomState> CityStatesToPlay() {
  const char* text = std::getenv("HALVORINE_RANDOM_STATES");
  std::vector<RandomState> states;
  if (text == nullptr || *text == '\0') {
    for (size_t number = 1; number <= kCityStateCount; ++number) states.push_back(CityState(number));
    return states;
  }
  for (const char* at = text;;) {
    char* end = nullptr;
    const unsigned long number = std::strtoul(at, &end, 10);
    if (end == at || !std::isdigit(static_cast<unsigned char>(*at)) || number < 1 || number > kCityStateCount)
      return {};
    states.push_back(CityState(number));
    if (*end == '\0') return states;
    if (*end != ',') return {};
    at = end + 1;
  }
}

// The main menu's first entry, "New Career Game".
constexpr int32_t kNewCareerGame = 0;
// Level 2 of the city settings.
constexpr int32_t kLevelTwo = 1;
constexpr int32_t kMissionsTaken = 3;
// How long the player waits on the pad for the city's next mission.
constexpr double kLongestWaitSeconds = 900;
// After the pilot is done, how long the mission may take to end.
constexpr double kEndingSeconds = 30;
struct Tally {
  int32_t tried = 0;
  int32_t won = 0;
};

class CityMissionsScenario : public city_mission_pilot::CityMissionPilot {
protected:
  std::map<std::string, Tally> tally;
  // The flights back to the pad after a mission, won when the helicopter set down there: a
  // failed one is a loss of the game's besides its missions'.
  Tally flightsHome;
  // The missions a game did not come to, its helicopter wrecked or the player unable to fly
  // on: each a loss.
  int32_t missionsNotTaken = 0;
  std::string losses;

  // The Trainer as the game left it, nothing placed: at the start the player stands beside
  // it on the pad and walks in, and every later mission is flown from where the last one
  // left it, the player walking back to it from wherever the mission left them on foot. A
  // wrecked helicopter cannot be boarded, and the game is over.
  void BoardAt(int32_t, int32_t) override {
    ASSERT_NE(gCurrentHeli, nullptr) << "the helicopter is gone";
    ASSERT_LT(Heli().state, kHeliCrashing) << "the helicopter was wrecked";
    if (gCameraMode == kCameraChase) {
      DeclineCheckup();
      return;
    }
    ASSERT_TRUE(WalkByTheLevelWay([this] { return HeliPosition(); }, [] { return gCameraMode == kCameraChase; }, true))
        << "the player walked back to the helicopter, " << OnFootSummary();
    ASSERT_NO_FATAL_FAILURE(DeclineCheckupOnBoarding());
  }

  // Takes the city's first three missions in turn, each flown from where the last one left
  // the player: after each the player boards again and flies back to the start pad (a car
  // burning already is flown to straight away). The missions are counted by kind.
  void TakeTheFirstMissions(const std::string& game) {
    std::set<int32_t> taken;
    while (static_cast<int32_t>(taken.size()) < kMissionsTaken) {
      int32_t id = -1;
      ASSERT_TRUE(Until([&] { return (id = NextMission(taken)) >= 0; }, kLongestWaitSeconds))
          << "the city started no mission in " << kLongestWaitSeconds << " s";
      taken.insert(id);
      TakeTheMission(id, game, taken);
      ReleaseAll();
      if (static_cast<int32_t>(taken.size()) == kMissionsTaken) return;
      ASSERT_NO_FATAL_FAILURE(BoardAt(gCitySites.start.x, gCitySites.start.y));
      if (!ABurningCarWaits(taken)) BackToThePad(game, taken);
      ASSERT_LT(Heli().state, kHeliCrashing) << "the helicopter was wrecked";
    }
  }

  // Flies the mission, waits for its end and counts it by kind.
  void TakeTheMission(int32_t id, const std::string& game, std::set<int32_t>& taken) {
    const MissionRec mission = *GetMission(id);
    const std::string kind = KindOf(mission.typeBits);
    const std::string failure = PlayedOut([&] {
      FlyTheMission(id, [&] { BreakOffForABurningCar(game, taken); });
      Until([&] { return GetMission(id) == nullptr; }, kEndingSeconds);
    });
    const bool won = Won(id);
    const MissionLedgerLines ledger = Ledger(mission.name);
    Tally& count = tally[kind];
    ++count.tried;
    count.won += won ? 1 : 0;
    std::printf("%s: %s (type %#x) at (%d, %d), %s: %s\n  then the player is %s, the helicopter %s\n", game.c_str(),
                kind.c_str(), mission.typeBits, mission.placeX, mission.placeY,
                ledger.canceled ? "canceled" : ledger.ended ? "ended" : "not ended",
                won ? "won" : ("lost" + (failure.empty() ? std::string() : ": " + failure)).c_str(),
                gCameraMode == CMODE_PERSON ? "on foot" : "aboard",
                gCurrentHeli != nullptr ? HeliSummary().c_str() : "none");
    std::fflush(stdout);
    if (!won) losses += "\n  " + game + ", " + kind + (failure.empty() ? "" : ": " + failure);
  }

  // A car the city set burning while the pilot fights a fire: the car burns out within two
  // minutes and the fire lasts longer, so the player, bucket aboard, breaks off as soon as the
  // bucket is empty or just filled, puts the car out and flies back to the fire with the
  // bucket lowered.
  void BreakOffForABurningCar(const std::string& game, std::set<int32_t>& taken) {
    if (static_cast<int32_t>(taken.size()) >= kMissionsTaken) return;
    for (const MissionRec& mission : GetMissionTable().slots) {
      if (!mission.InUse() || taken.count(mission.id) != 0 || (mission.typeBits & kMissionBurningCar) == 0) continue;
      const int32_t car = mission.id;
      taken.insert(car);
      TakeTheMission(car, game, taken);
      ReleaseAll();
      ASSERT_NE(gCurrentHeli, nullptr) << "the helicopter is gone";
      if (Heli().bucketStowed != 0) {
        ASSERT_NO_FATAL_FAILURE(LowerBucket());
      }
      return;
    }
  }

  // The next mission is a car that burns already and the bucket is aboard: the player flies
  // to it straight from where the last mission ended, as the car burns out 120 s after it
  // caught fire and the way back to the pad alone may take a minute.
  static bool ABurningCarWaits(const std::set<int32_t>& taken) {
    const int32_t next = NextMission(taken);
    return next >= 0 && (GetMission(next)->typeBits & kMissionBurningCar) != 0 && HasEquipment(kEquipBucket);
  }

  // Water a fire left in the bucket weighs the Trainer down too much to climb high over the
  // roofs, a bucket hanging low fills again over any water on the way, and a harness let
  // down keeps the bucket from going down for the next fire: after the mission the player
  // lets the water go and winds up whatever hangs on the rope.
  void WindUpWhatHangs() {
    constexpr double kWindingUp = 10;
    LetGoOfTheWater();
    ASSERT_NO_FATAL_FAILURE(StowTheBucket());
    if (Heli().harnessStowed != 0) return;
    Hold(kCommandRaiseWinch);
    const bool stowed = Until([&] { return Heli().harnessStowed != 0; }, kWindingUp);
    Release(kCommandRaiseWinch);
    ASSERT_TRUE(stowed) << "the harness wound up";
  }

  // A mission may leave the helicopter low and fast (a jam's pilot flies off over the cars):
  // the player brakes to a hover, climbing the while, before turning for home; whether it
  // hangs still.
  bool BrakeClimbing() {
    constexpr double kBrakingSeconds = 30;
    const Vec3 here = HeliPosition();
    Hold(kCommandIncreaseAltitude);
    const bool still = FlyTo(here.x, here.z, 16 * kFixedOne, kBrakingSeconds);
    Release(kCommandIncreaseAltitude);
    return still;
  }

  // High over the roofs to the pad, as a player keeps an eye on the messages on the way: a
  // car the city sets burning meanwhile is flown to from there (`brokenOff`), as it burns out
  // two minutes after it caught fire and the pad may lie a minute away from it. Whether the
  // helicopter came over the pad or broke off.
  bool FlyHomeUnlessACarBurns(const std::set<int32_t>& taken, bool& brokenOff) {
    constexpr double kLimitSeconds = 300;
    const int32_t homeX = gCitySites.start.x, homeY = gCitySites.start.y;
    const Fixedpoint high = HighOverTheWay(homeX, homeY, kTransportCruise);
    const bool below = HeliPosition().y - Heli().topHeight < high;
    if (!(below ? ClimbAtLeast(high, kLimitSeconds) : FlyToHeight(high, kLimitSeconds))) return false;
    const Fixedpoint x = TileCentreX(homeX), z = TileCentreZ(homeY);
    for (const int64_t end = Deadline(kLimitSeconds); StepsPlayed() < end;) {
      brokenOff = ABurningCarWaits(taken);
      if (brokenOff || SteerToward(x, z, 8 * kFixedOne)) break;
      MindTheNose(x, z);
      Step();
    }
    ReleaseAll();
    return brokenOff || SteerToward(x, z, 8 * kFixedOne);
  }

  // Aboard after a mission, the player winds up the rope and, in the air, flies back to the
  // start pad over the roofs and sets down there to wait for the next; failed, the next is
  // flown from where the flight ended, and the game counts the loss.
  void BackToThePad(const std::string& game, const std::set<int32_t>& taken) {
    const bool flying = Heli().state != kHeliLanded;
    bool brokenOff = false;
    const std::string failure = PlayedOut([&] {
      if (flying) {
        ASSERT_TRUE(BrakeClimbing()) << HeliSummary();
      }
      ASSERT_NO_FATAL_FAILURE(WindUpWhatHangs());
      if (!flying) return;
      ASSERT_TRUE(FlyHomeUnlessACarBurns(taken, brokenOff)) << HeliSummary();
      if (brokenOff) return;
      ASSERT_TRUE(LandNear(gCitySites.start.x, gCitySites.start.y)) << HeliSummary();
    });
    ReleaseAll();
    if ((!flying || brokenOff) && failure.empty()) return;
    ++flightsHome.tried;
    if (failure.empty()) {
      ++flightsHome.won;
      return;
    }
    std::printf("%s: the flight home failed: %s\n", game.c_str(), failure.c_str());
    losses += "\n  " + game + ", flight home: " + failure;
  }

  // A user game at level 2, the city rolling its missions from the start of flight on.
  void PlayUserGameAtLevelTwo() {
    cityRollsMissions = true;
    ASSERT_NO_FATAL_FAILURE(StartUserGame());
    CityRecord city = GetCityRecord();
    city.difficulty = kLevelTwo;
    SetCityRecord(city);
  }

  // A new career on the city of the selection's slot: a click selects the slot, a second
  // takes it, and Esc skips the city's clip.
  void PlayCareerOn(int32_t slot) {
    constexpr platform::Point kSlotMiddles[] = {{177, 125}, {439, 125}};
    cityRollsMissions = true;
    ASSERT_NO_FATAL_FAILURE(OpenMainMenu());
    app->DoMainMenuChoice(kNewCareerGame);
    ASSERT_EQ(app->CurrentMode(), kModeCareer);
    ASSERT_NO_FATAL_FAILURE(TakeAMoment());
    const platform::Point at = kSlotMiddles[slot];
    app->OnMouseDown(at.x, at.y, 0);
    app->OnMouseDown(at.x, at.y, 0);
    if (app->CurrentMode() == kModeCareer) {
      PlayFor(0.3);
      ASSERT_NO_FATAL_FAILURE(TakeAMoment());
      app->OnKeyDown(platform::VK_ESCAPE, 0);
    }
    ASSERT_EQ(app->CurrentMode(), kModeFlight);
    ASSERT_NO_FATAL_FAILURE(TakeOffFromTheStart());
    ASSERT_EQ(CurrentCareerCity(), slot);
  }

  // Plays the game from each of the random states, its missions counted in the tally.
  // A game that ended before its third mission loses those it did not come to.
  void PlayGames(const std::vector<RandomState>& states, const std::function<void()>& start, const std::string& what) {
    for (const RandomState& state : states) {
      const std::string game = what + ", seed " + std::to_string(state.seed);
      const int32_t triedBefore = MissionsTried();
      const std::string failure = PlayNewGame(state, [&] {
        ASSERT_NO_FATAL_FAILURE(start());
        TakeTheFirstMissions(game);
      });
      const int32_t notTaken = kMissionsTaken - (MissionsTried() - triedBefore);
      missionsNotTaken += notTaken;
      if (!failure.empty()) {
        std::printf("%s: the game ended, %d of its missions not taken: %s\n", game.c_str(), notTaken, failure.c_str());
        losses += "\n  " + game + ", game over: " + failure;
      }
    }
  }

  int32_t MissionsTried() const {
    int32_t tried = 0;
    for (const auto& [kind, count] : tally) tried += count.tried;
    return tried;
  }

  // Expects 80 % won in all and of each kind tried five times or more; the table is printed.
  // In all, each failed flight home and each mission a game did not come to is a loss.
  // A run of some of the forty states (the sanitizer run plays two) holds too few missions
  // for the marks: it must still win one.
  void ExpectEightInTen(const std::string& what) {
    constexpr int32_t kCountedFrom = 5;
    const bool allStates = CityStatesToPlay().size() == kCityStateCount;
    Tally all;
    std::printf("%s, won / tried by kind:\n", what.c_str());
    for (const auto& [kind, count] : tally) {
      std::printf("  %-15s %3d / %3d%s\n", kind.c_str(), count.won, count.tried,
                  count.tried < kCountedFrom ? "  (tried too few times to count)" : "");
      all.tried += count.tried;
      all.won += count.won;
      if (allStates && count.tried >= kCountedFrom) {
        EXPECT_GE(count.won * 5, count.tried * 4) << kind;
      }
    }
    std::printf("  %-15s %3d / %3d  (each failed one a loss in all)\n", "flight home", flightsHome.won,
                flightsHome.tried);
    std::printf("  %-15s %3d        (each a loss in all)\n", "not taken", missionsNotTaken);
    all.tried += flightsHome.tried - flightsHome.won + missionsNotTaken;
    std::printf("  %-15s %3d / %3d\n", "in all", all.won, all.tried);
    EXPECT_GT(all.tried, 0);
    if (allStates) {
      EXPECT_GE(all.won * 5, all.tried * 4) << "lost:" << losses;
    } else {
      EXPECT_GT(all.won, 0) << "lost:" << losses;
    }
  }
};

// A user game over Pengland at level 2: the city's first three missions in each of forty
// games, each flown as the city started it from where the last left the player.
TEST_F(CityMissionsScenario, TheCitysFirstThreeMissionsAtLevelTwoAreWon) {
  const std::vector<RandomState> states = CityStatesToPlay();
  ASSERT_FALSE(states.empty()) << "HALVORINE_RANDOM_STATES lists states by their numbers, 1 to 40";
  PlayGames(states, [&] { PlayUserGameAtLevelTwo(); }, "user game at level 2");
  ExpectEightInTen("user game at level 2");
}

// The same on the first two cities a new career offers: the first twenty states on the
// first, the last twenty on the second.
TEST_F(CityMissionsScenario, TheCitysFirstThreeMissionsOnTwoCareerCitiesAreWon) {
  const std::vector<RandomState> states = CityStatesToPlay();
  ASSERT_FALSE(states.empty()) << "HALVORINE_RANDOM_STATES lists states by their numbers, 1 to 40";
  for (const RandomState& state : states) {
    const int32_t slot = state.seed <= std::size(kRandomStates) ? 0 : 1;
    PlayGames({state}, [&, slot] { PlayCareerOn(slot); }, "career city " + std::to_string(slot));
  }
  ExpectEightInTen("two career cities");
}

}  // namespace city_missions_scenario
