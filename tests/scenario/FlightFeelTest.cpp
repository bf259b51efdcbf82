// The flight as a player meets it on a 60 Hz screen: the player's commands held through the
// cockpit's command map at 16 ms display frames. Each test prints its figures; the hover's
// wander, the held turns, the heat of a flame and the key's answer are checked against what
// a player needs to fly by hand.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "Drovane/base/GameRandom.h"
#include "game/career/GameState.h"
#include "game/city/CitySites.h"
#include "game/fire/FireTable.h"
#include "game/missions/MissionTable.h"
#include "game/missions/MissionTypes.h"
#include "game/missions/Missions.h"
#include "scenario/PlayerFlight.h"
#include "scenario/ScenarioGame.h"
#include "scenario/Skyline.h"

namespace flight_feel {

constexpr uint32_t kSeeds[] = {1, 2, 3, 4, 5};
// Low over the pad, in the open ground kept around it: nothing stands within a hover's drift.
constexpr Fixedpoint kHoverHeight = 40 * kFixedOne;
// The held turns' forward flight lasts about twenty seconds, turning all the while: the way
// it may take reaches as far as twenty seconds at the Trainer's top speed (about 350 units a
// second, in tiles of 64 units), in any direction.
constexpr double kForwardFlightReach = 110;
// A held turn is counted until its swing has died away.
constexpr double kTurnSettleSeconds = 1.5;
// A key shows on the screen within this.
constexpr double kKeyAnswerMs = 150;

// Degrees turned while Left is held 1, 2 and 3 s, in a hover and in forward flight.
struct HeldTurns {
  std::vector<double> hover[3];
  std::vector<double> forward[3];
};

class FlightFeel : public PlayerFlight {
protected:
  // Degrees turned left by holding Left for the seconds, counted until the swing dies away.
  double HeldLeftTurn(double seconds) {
    HeadingTrack track(HeadingDegrees());
    Hold(kCommandRotateLeft);
    for (const double end = Seconds() + seconds; Seconds() < end;) {
      Frame();
      track.Add(HeadingDegrees());
    }
    Release(kCommandRotateLeft);
    for (const double end = Seconds() + kTurnSettleSeconds; Seconds() < end;) {
      Frame();
      track.Add(HeadingDegrees());
    }
    return -track.Turned();
  }

  // The pictures of a hover drawn frame by frame, each reduced to a hash, with Left pressed
  // before frame `press` (none for -1).
  std::vector<size_t> WatchHover(int32_t press, int32_t frames) {
    std::vector<size_t> hashes;
    Hovering(1, kHoverHeight);
    if (HasFatalFailure()) return hashes;
    app->drawing = true;
    for (int32_t frame = 0; frame < frames; ++frame) {
      if (frame == press) Hold(kCommandRotateLeft);
      Frame();
      const std::vector<uint8_t> pixels = Screen();
      hashes.push_back(std::hash<std::string>{}(std::string(pixels.begin(), pixels.end())));
    }
    return hashes;
  }

  // From the seed, in a hover and then in forward flight: Left held 1, 2 and 3 s, each turn
  // counted into `turns`.
  void FlyHeldTurns(uint32_t seed, HeldTurns& turns) {
    constexpr double kUpToSpeedSeconds = 3;
    ASSERT_NO_FATAL_FAILURE(HoveringClearOfTheTowers(seed));
    const int32_t whole = Heli().hitPoints;
    for (int i = 0; i < 3; ++i) turns.hover[i].push_back(HeldLeftTurn(i + 1));
    Hold(kCommandMoveForward);
    for (int i = 0; i < 3; ++i) {
      FramesFor(kUpToSpeedSeconds);
      turns.forward[i].push_back(HeldLeftTurn(i + 1));
    }
    Release(kCommandMoveForward);
    EXPECT_EQ(Heli().state, kHeliFlying) << "seed " << seed << ": nothing was hit";
    EXPECT_EQ(Heli().hitPoints, whole) << "seed " << seed << ": nothing was struck";
    TearDown();
    SetUp();
  }

  // The game from the seed (or the random state: its seed, then its draws), the player
  // boarded and hovering at the height.
  void Hovering(uint32_t seed, Fixedpoint height) { Hovering(RandomState{seed, 0}, height); }
  void Hovering(const RandomState& state, Fixedpoint height) {
    ASSERT_NO_FATAL_FAILURE(Boarded(state));
    ASSERT_NO_FATAL_FAILURE(ClimbTo(height));
  }
  // The same, hovering clear over the tallest towers the forward flight from the pad may pass,
  // as a player reads them around.
  void HoveringClearOfTheTowers(uint32_t seed) {
    constexpr double kAllAround = 180;
    ASSERT_NO_FATAL_FAILURE(Boarded(RandomState{seed, 0}));
    const Fixedpoint tallest = TallestAhead(Heli().cellX, Heli().cellY, 0, kAllAround, kForwardFlightReach);
    ASSERT_NO_FATAL_FAILURE(ClimbTo(tallest + kCruiseOverTheTallest - Heli().topHeight));
  }
  // The game from the random state, the player boarded on the pad.
  void Boarded(const RandomState& state) {
    ASSERT_NO_FATAL_FAILURE(StartGame(state.seed));
    for (uint32_t draw = 0; draw < state.drawsBeforeStart; ++draw) GameRand();
    ASSERT_NO_FATAL_FAILURE(Board());
  }
};

std::string Figures(const std::vector<double>& values, const char* format = "%6.1f") {
  std::string text;
  for (double value : values) {
    char number[32];
    std::snprintf(number, sizeof number, format, value);
    text += number;
  }
  return text;
}

// Left alone in a hover, the helicopter holds its heading but for the air's small buffets.
// A player lets go of the keys for half a minute to read the map or the radar and looks up
// to find the helicopter still facing what it faced: its heading swings less than 45
// degrees in that time, an eighth of a turn, from every random state of the city. Over
// fifty random states the widest swing measured 28 degrees, so a wander as wide as the
// bound is a fault, not chance.
TEST_F(FlightFeel, HeadingWanderInAHoverWithNoKeyHeld) {
  constexpr double kWatchSeconds = 30;
  constexpr double kWidestSwing = 45;
  const std::vector<RandomState> states = RandomStatesToPlay();
  ASSERT_FALSE(states.empty()) << "HALVORINE_RANDOM_STATES lists random states by their numbers";
  std::vector<double> drift, spread;
  for (const RandomState& state : states) {
    ASSERT_NO_FATAL_FAILURE(Hovering(state, kHoverHeight));
    HeadingTrack track(HeadingDegrees());
    for (const double end = Seconds() + kWatchSeconds; Seconds() < end;) {
      Frame();
      track.Add(HeadingDegrees());
    }
    drift.push_back(track.Turned());
    spread.push_back(track.Spread());
    EXPECT_LT(track.Spread(), kWidestSwing) << "seed " << state.seed << ", " << state.drawsBeforeStart << " draws";
    TearDown();
    SetUp();
  }
  std::printf("heading over 30 s with no key held, by random state: drift %s degrees, spread %s degrees\n",
              Figures(drift).c_str(), Figures(spread).c_str());
}

double Mean(const std::vector<double>& turns) {
  double sum = 0;
  for (double turn : turns) sum += turn;
  return turns.empty() ? 0 : sum / static_cast<double>(turns.size());
}

double Spread(const std::vector<double>& turns) {
  const auto [low, high] = std::minmax_element(turns.begin(), turns.end());
  return *high - *low;
}

// Holding Left longer turns further, in a hover and in forward flight. While a turn key is
// held the yaw rate is not damped, and the air's buffet shakes each step's turn without
// adding to the rate; but the hold starts from the rate the hover's wander left, kept
// undamped under the key, and after the release the rate dies away with the buffet added to
// it again. So the same hold turns the helicopter by several degrees more or less from one
// random state of the city to another: the turns are checked to grow on the average and
// every 3 s hold to outturn every 1 s hold, and their spread is printed.
TEST_F(FlightFeel, HeldLeftTurnsGrowWithTheTimeHeld) {
  HeldTurns turns;
  for (uint32_t seed : kSeeds) ASSERT_NO_FATAL_FAILURE(FlyHeldTurns(seed, turns));
  for (int i = 0; i < 3; ++i) {
    std::printf("Left held %d s, seeds 1-5: hover %s (spread %.1f), forward flight %s (spread %.1f) degrees\n", i + 1,
                Figures(turns.hover[i]).c_str(), Spread(turns.hover[i]), Figures(turns.forward[i]).c_str(),
                Spread(turns.forward[i]));
  }
  for (const auto* held : {turns.hover, turns.forward}) {
    EXPECT_LT(Mean(held[0]), Mean(held[1])) << Figures(held[0]) << " and " << Figures(held[1]);
    EXPECT_LT(Mean(held[1]), Mean(held[2])) << Figures(held[1]) << " and " << Figures(held[2]);
    EXPECT_LT(*std::max_element(held[0].begin(), held[0].end()), *std::min_element(held[2].begin(), held[2].end()))
        << Figures(held[0]) << " and " << Figures(held[2]);
  }
}

// Hovering over a flame: the lower, the sooner the heat wrecks the helicopter. The seconds
// until the wreck, or the hit points left after two minutes when there was none (the
// buffets may carry it out of the heat). A player who sinks into a flame's heat hears the
// fire and sees the hit points fall before the wreck: 100 units or more above the flame's
// top a Trainer lasts at least 0.3 s, twice the time a key takes to show on the screen, so
// a climb pressed at the first sign of it has begun. Over fifty random states it lasted
// 0.4 s at the least there, so a wreck sooner than the bound is a fault of the heat, not
// the buffets.
TEST_F(FlightFeel, SecondsOverAFlameBeforeAWreck) {
  constexpr double kHeights[] = {50, 100, 115};
  constexpr double kLongestSeconds = 120;
  constexpr double kHighOverTheFlame = 100;
  constexpr double kShortestStayHigh = 0.3;
  const std::vector<RandomState> states = RandomStatesToPlay();
  ASSERT_FALSE(states.empty()) << "HALVORINE_RANDOM_STATES lists random states by their numbers";
  std::string figures;
  for (const RandomState& state : states) {
    figures += "\n ";
    double lower = 0;  // the seconds lasted one height lower
    for (double height : kHeights) {
      ASSERT_NO_FATAL_FAILURE(Hovering(state, kHoverHeight));
      ASSERT_GE(StartMissionNear(kMissionFire, gCitySites.start.x + 3, gCitySites.start.y + 3), 0);
      const FireObject* flame = nullptr;
      for (const FireObject& fire : FireTable)
        if (fire.flags & kFireLive) flame = &fire;
      ASSERT_NE(flame, nullptr);
      // Set down in a still hover right over the flame, as if flown there.
      HeliBody(Heli())->position = {flame->world.x,
                                    flame->world.y + flame->topHeight + static_cast<Fixedpoint>(height * kFixedOne),
                                    flame->world.z};
      Heli().verticalSpeed = 0;
      const double start = Seconds();
      while (Heli().state == kHeliFlying && Heli().hitPoints >= 0 && Seconds() - start < kLongestSeconds) Frame();
      const bool wrecked = Heli().state != kHeliFlying || Heli().hitPoints < 0;
      const double lasted = wrecked ? Seconds() - start : kLongestSeconds;
      char text[64];
      if (wrecked) {
        std::snprintf(text, sizeof text, "  %.0f: %.3f s;", height, lasted);
      } else {
        std::snprintf(text, sizeof text, "  %.0f: none, %d hit points left;", height, Heli().hitPoints);
      }
      figures += text;
      const std::string where =
          "seed " + std::to_string(state.seed) + ", " + std::to_string(static_cast<int>(height)) + " units above";
      EXPECT_GE(lasted, lower) << where << ": higher lasts no shorter";
      if (height >= kHighOverTheFlame) {
        EXPECT_GE(lasted, kShortestStayHigh) << where;
      }
      lower = lasted;
      TearDown();
      SetUp();
    }
  }
  std::printf("over a flame, units above it: seconds before a wreck, by random state%s\n", figures.c_str());
}

// At level 2 (difficulty 1 in the city's settings) the city starts its own missions.
TEST_F(FlightFeel, FirstThreeMissionStartsAtLevelTwo) {
  constexpr double kLongestSeconds = 600;
  ASSERT_NO_FATAL_FAILURE(StartGame(1));
  CityRecord city = GetCityRecord();
  city.difficulty = 1;
  SetCityRecord(city);
  std::vector<double> starts;
  int32_t running = 0;
  while (starts.size() < 3 && Seconds() < kLongestSeconds) {
    Frame();
    const MissionTable& table = GetMissionTable();
    const int32_t now = table.activeCount + table.delayedCount;
    if (now > running) starts.push_back(Seconds());
    running = now;
  }
  std::printf("the first three missions at level 2 start at %s s\n", Figures(starts).c_str());
  EXPECT_EQ(starts.size(), 3u);
}

// A key pressed at any moment between two world steps shows on the screen soon after: the
// pictures of a hover with Left pressed are compared with those of the same hover without.
TEST_F(FlightFeel, KeyPressShowsOnTheScreen) {
  constexpr int32_t kFirstPress = 10;
  constexpr int32_t kPhases = 5;  // a press at each display frame of an 80 ms step
  constexpr int32_t kFrames = 40;
  std::vector<size_t> still;
  ASSERT_NO_FATAL_FAILURE(still = WatchHover(-1, kFrames));
  std::vector<double> answers;
  for (int32_t phase = 0; phase < kPhases; ++phase) {
    TearDown();
    SetUp();
    const int32_t press = kFirstPress + phase;
    std::vector<size_t> turning;
    ASSERT_NO_FATAL_FAILURE(turning = WatchHover(press, kFrames));
    const auto first = std::mismatch(still.begin(), still.end(), turning.begin()).first - still.begin();
    ASSERT_GE(first, press) << "the same game draws the same pictures until the key";
    ASSERT_LT(first, kFrames) << "the key never showed";
    // Pressed just after the frame before was drawn, shown when the frame is.
    answers.push_back((first - press + 1) * static_cast<double>(frameMs));
  }
  std::printf("a key press shows after %s ms (pressed at each display frame of a step)\n", Figures(answers, "%5.0f").c_str());
  EXPECT_LE(*std::max_element(answers.begin(), answers.end()), kKeyAnswerMs);
}

}  // namespace flight_feel
