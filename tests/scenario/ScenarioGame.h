#pragma once
#include <gtest/gtest.h>

#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/GameCommandId.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/missions/MissionTable.h"
#include "game/world/WorldStepClock.h"
#include "pel3d/math/Vec3.h"
#include "platform/system/Clock.h"
#include "shell/app/GameApp.h"
#include "support/IsolatedFiles.h"

// Lengths in the world's units, and the city's size in tiles.
inline constexpr double kUnit = 65536.0;
inline constexpr double kPi = 3.14159265358979323846;
inline constexpr int32_t kCityTiles = 128;
inline double Units(Fixedpoint value) { return value / kUnit; }

// The award a person picked up by the helicopter earns.

// How many times faster than real time the scenarios are shown as they play, from
// HALVORINE_WATCH (1 when it holds no number); 0, the default, shows nothing and plays as
// fast as the machine goes. Watched, a scenario draws in the game's window and keeps to
// the pace, so that the play tool can look at its win.
double WatchSpeed();

// The display's frame time in milliseconds, from HALVORINE_FRAME_MS (16 by default, a
// 60 Hz screen); 0 when the variable holds anything but a whole number from 1 to 1000.
uint32_t DisplayFrameMs();

// A world step's length in seconds: what a helicopter's step (stepX, stepZ) takes.
inline constexpr double kStepSeconds = kWorldStepMs / 1000.0;

// A random state a scenario plays from: the new game's seed (the world's random numbers, and
// the moment the game starts, from which the people's are seeded), and how many numbers the
// world draws before the player takes off.
struct RandomState {
  uint32_t seed;
  uint32_t drawsBeforeStart;
};

// The twenty random states a win is played over, fixed so that a loss repeats: the first is
// the one every other scenario plays from. The second ten spread their draws before the start.
inline constexpr RandomState kRandomStates[] = {
    {1, 0},  {2, 1},  {3, 2},  {4, 3},  {5, 5},  {6, 8},   {7, 13},  {8, 21},  {9, 34},  {10, 55},
    {11, 0}, {12, 1}, {13, 2}, {14, 4}, {15, 7}, {16, 11}, {17, 18}, {18, 29}, {19, 47}, {20, 76}};

// The random states numbered `first` to `last` (1 to 20): a win too long to play over all
// twenty in one test is played over parts of them, each part a test of its own.
struct StatePart {
  size_t first;
  size_t last;
};
inline constexpr StatePart kAllStates{1, std::size(kRandomStates)};

// A win whose pilot does not yet win over chance holds from the first random state alone.
inline constexpr size_t kFirstStateOnly = 1;

// The random state's number, 1 to 20, among the fixed ones; 0 for another.
size_t StateNumber(const RandomState& state);

// The random states to play, from HALVORINE_RANDOM_STATES: the first `first` when unset, or
// those of them whose numbers (1 to 20) it lists, separated by commas; empty when it holds
// anything else, or lists none of the first `first`.
std::vector<RandomState> RandomStatesToPlay(size_t first = std::size(kRandomStates));

// The game as the player runs it, with nothing drawn unless watched: the 3D view is the only
// part of the flight frame it leaves out.
class ScenarioApp : public CGameApp {
public:
  void DrawGameFrame() override {
    if (WatchSpeed() > 0) CGameApp::DrawGameFrame();
  }
  // Frames are stepped by the scenario's clock: a paused game or a screen waits no real time.
  void Wait(uint32_t) override {}
};

// What the log says a mission paid (a loss is a negative increase), and what its end gave.
struct MissionLedgerLines {
  int64_t awardMoney = 0;
  int64_t awardPoints = 0;
  bool ended = false;
  bool canceled = false;
  int32_t bonusPoints = 0;
  int32_t bonusMoney = 0;
};

// The whole game headless over the generated data set, in a user game over Pengland, run
// through the game's own frame loop at the display's frame time and played through the
// player's commands. The pilot looks once a world step, as a player sees each new state of
// the world, and its waits and limits are seconds of game time: a scenario plays the same
// game at every display rate. The city's own mission rolls are held back, so that the
// mission a scenario starts is the only one, unless the scenario lets the city roll them.
class ScenarioGame : public testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  // Plays the win from each random state to play in the part, each a new game from the
  // program's start, and expects it won from at least nine in ten of the part (a run of some
  // of its states, one loss at most); the outcome of each is printed, a loss with the first
  // failure it met. The test is skipped when none of the part's states is to be played.
  void WinsOverChance(const std::function<void()>& play, StatePart part = kAllStates);
  // Plays it from each of the first `first` random states to play, each a new game from the
  // program's start, and expects it to hold in every one; the outcome of each is printed.
  void HoldsInEveryState(const std::function<void()>& play, size_t first);
  // Plays from the random state in a new game from the program's start, as each state of a
  // win is played; the first failure it met, or nothing.
  std::string PlayNewGame(const RandomState& state, const std::function<void()>& play);
  // Plays the play and reports the first failure it met (the play ends there), or nothing;
  // failures inside it are not the test's. A failure met with the helicopter wrecked is
  // reported as the wreck, with what the game said wrecked it, whatever failed first.
  std::string PlayedOut(const std::function<void()>& play);
  // The helicopter lies wrecked or is crashing: what the game said wrecked it; empty while
  // it flies or stands whole.
  static std::string WreckOfTheHelicopter();

  // A user game over Pengland, the player on foot beside the Trainer 300.
  void StartUserGame();
  // The game started up to its main menu, for a scenario that chooses its own game there.
  void OpenMainMenu();
  // Checks that flight runs on the chosen city and starts the scenario's accounts there.
  void TakeOffFromTheStart();
  // The keys the pilot holds go down, and display frames run until the world has taken a
  // step (two, when a long display frame holds them), or for a step's time while the world
  // stands (paused, a screen shown); the world steps it took, at least 1.
  int32_t Step();
  // The game time the last Step took, in seconds.
  double LastStepSeconds() const { return mLastSteps * kStepSeconds; }
  // World steps played since the game started, counted as Step gives them.
  int64_t StepsPlayed() const { return mStepsPlayed; }
  // The count of world steps `seconds` from now: a pilot's wait or limit ends there.
  int64_t Deadline(double seconds) const { return mStepsPlayed + StepsIn(seconds); }
  static int64_t StepsIn(double seconds);
  // The player waits a moment before a choice that starts a world (a city, a saved game):
  // the world starts at the same moment of the clock at every display rate.
  void TakeAMoment();
  // Steps for the seconds of game time.
  void PlayFor(double seconds);
  // Steps until the test holds, for at most `seconds`; whether it came to hold.
  bool Until(const std::function<bool()>& test, double seconds);

  // The pilot's hands: what is held when the next Step begins is held through its steps.
  void Hold(int32_t command);
  void Release(int32_t command);
  void ReleaseAll();
  // A single-press command, as its key runs it.
  void Press(int32_t command);

  // Saves the game as "Save Game As" does, under the name, and opens it again from the
  // main menu's open: the game is flown on from the saved game.
  void SaveAndReopen(const std::string& name);
  // "Save Game As" under the name (a user game's or a career's file, as the game runs); the
  // saved game's path, empty after a failure.
  std::string SaveGameAs(const std::string& name);
  // Flight left and the saved game opened from the main menu's open; flight runs on it.
  void OpenSavedGame(const std::string& game);

  // The Trainer landed on the tile and the player, set down beside it, boarded it; a player
  // already aboard stays in the seat, wherever the helicopter is. The check-up offered on
  // boarding is declined. A game played on from where its last mission left the player
  // boards as it finds the helicopter.
  virtual void BoardAt(int32_t tileX, int32_t tileY);
  // Back in the cockpit after a walk the check-up is offered: the player cancels it.
  void DeclineCheckup();
  // Just boarded: the check-up comes up as the cockpit's panels come back, a few steps on,
  // when the helicopter wants anything; the player waits for it and cancels it.
  void DeclineCheckupOnBoarding();
  // Buys each piece of the equipment (its bits) in the catalog with the game's money, as its
  // Buy button trades; the scenario's accounts start again after the shopping.
  void BuyInTheCatalog(uint32_t equipment);

  HeliRec& Heli();
  Vec3 HeliPosition();
  // Climbs or descends until the height above ground or roofs is near the aim.
  bool FlyToHeight(Fixedpoint height, double seconds = 40);
  // Holds the climb until the helicopter is at least the height above the ground or the roof
  // under it, and lets go: hanging over a roof's edge, where the height over the roofs flips
  // as the helicopter drifts, a climb to an exact height would chase it up and down.
  bool ClimbAtLeast(Fixedpoint height, double seconds = 40);
  // Holds the keys of one step's flying toward the point; true (nothing held) when the
  // helicopter hangs within `near` units of it.
  bool SteerToward(Fixedpoint x, Fixedpoint z, Fixedpoint near);
  // Turns toward the point and flies there at the height it holds; whether it came within
  // `near` units and slowed down there.
  bool FlyTo(Fixedpoint x, Fixedpoint z, Fixedpoint near = 8 * kFixedOne, double seconds = 150);
  bool FlyToTile(int32_t tileX, int32_t tileY, Fixedpoint near = 8 * kFixedOne, double seconds = 150);
  // Where the helicopter is and how it stands, for a failure's message.
  std::string HeliSummary();
  // Where the player on foot is, and how far from the helicopter, for a failure's message.
  std::string OnFootSummary();

  // On foot: holds the keys of one step's walking toward the point, walking only while
  // facing it within `walkRadians`; true when it is within `near` units.
  bool StepToward(Fixedpoint x, Fixedpoint z, Fixedpoint near, double walkRadians = 0.6);
  // Walks the streets toward the point the aim gives each step until the test holds;
  // whether it held. Unless the walk is into the helicopter, it goes round it.
  bool WalkUntil(const std::function<Vec3()>& aim, const std::function<bool()>& test, bool intoHeli,
                 double seconds = 90);

  // Descends over the middle of the tile until the helicopter stands landed there.
  bool LandOnTile(int32_t tileX, int32_t tileY, double seconds = 90);

  // Starts the mission kind at the first tile, nearest the given one outward, that its own
  // start accepts; its id or -1.
  int32_t StartMissionNear(uint32_t typeBits, int32_t tileX, int32_t tileY);
  // The nearest tile to the point whose terrain is open water; false when none is near.
  bool NearestWater(int32_t tileX, int32_t tileY, int32_t& waterX, int32_t& waterY);

  // Whether the log holds the line (since the game started).
  bool Logged(const std::string& line) const;
  // The log's lines of the named mission.
  MissionLedgerLines Ledger(const std::string& name) const;
  // The mission's record as it ended, or its last while it runs: kept after every display
  // frame, and from its freed slot once it ended (a long frame may hold its last two steps).
  const MissionRec* LastSeen(int32_t missionId) const;
  // The mission ended with its bonus as its counters give it, and the record's money and
  // points moved by exactly what the log paid since the start.
  void ExpectWon(int32_t missionId);
  // Every line of the log since the start paid what it says, and nothing else changed the
  // record's money and points.
  void ExpectPaidAsLogged();

  int32_t MoneyNow() const;
  int32_t PointsNow() const;

  // Saved while the mission of the type runs, whose people the saved game does not hold, and
  // opened again: it comes back canceled with its line in the log, and the game plays on
  // with none of its type and no damaged data file.
  void ExpectCanceledAfterReopen(int32_t missionId, uint32_t typeBits, const std::string& file);

  // The clock when the game starts.
  static constexpr uint32_t kStartClockMs = 1000;
  IsolatedFiles files;
  std::optional<ScopedEnvironment> dataSet;
  platform::ManualClock clock;
  std::unique_ptr<ScenarioApp> app;
  // Watched, when the next display frame is due in real time.
  std::chrono::steady_clock::time_point nextWatchedFrame;
  std::vector<std::string> boxes;
  // Whether the city rolls its own missions as in play; held back unless a scenario lets it.
  bool cityRollsMissions = false;
  int32_t startMoney = 0;
  int32_t startPoints = 0;
  size_t startLogEntries = 0;

private:
  // One display frame: the manual clock on by the frame's time and the game's frame run.
  void DisplayFrame(uint32_t ms);
  // The window's messages that arrived since the last frame reach the game.
  void DispatchWindowMessages();
  // The keys the pilot holds now go down on the command map, and those let go come up.
  void ApplyHands();
  void KeepMissionRecords();
  // Watched, waits while the game's window is not the active one.
  void WaitForTheActiveWindow();
  // Watched, waits until the display frame is due in real time.
  void KeepToTheWatchedPace(uint32_t ms);
  static constexpr int32_t kHandCommands = kCommandDispatchPoliceCar + 1;
  std::bitset<kHandCommands> mHands;
  int64_t mStepsPlayed = 0;
  int32_t mLastSteps = 0;
  // The clock as the last moment taken left it, and the steps played then.
  struct Moment {
    uint64_t clockMs = kStartClockMs;
    int64_t steps = 0;
  };
  Moment mLastMoment;
  struct SeenMission {
    int32_t slot;
    MissionRec record;
  };
  std::vector<SeenMission> mSeen;
  RandomState mRandomState = kRandomStates[0];

  // A new game's process as the random state starts it, and the program finished as it ends.
  void BeginGame(const RandomState& state);
  void EndGame();
  // Plays from each state in turn and prints each outcome; the losses, each led by its state.
  std::vector<std::string> LossesOver(const std::vector<RandomState>& states, const std::function<void()>& play);
};

// A tile of the city that the streets or open ground cover: where people walk, and where a
// helicopter set down is reached on foot.
bool StreetOrOpenTile(int32_t tileX, int32_t tileY);
// A street or open tile that is not water drawn over it: where a helicopter can stand.
bool DryStreetOrOpenTile(int32_t tileX, int32_t tileY);

// The tile of the class nearest the tile (the first in map order among the nearest), at
// least `gap` tiles from it along one axis; false when the city has none.
bool NearestTileOfClass(int32_t tileClass, int32_t x, int32_t y, int32_t gap, int32_t& foundX, int32_t& foundY);
// The first street tile met on square rings round the tile, out to 15 tiles: where the
// rescued are set down near a scene; false when none is that near.
bool StreetRoundTile(int32_t x, int32_t y, int32_t& streetX, int32_t& streetY);

// The nearest car within `look` units of the point, in its cell or the eight around; null
// when none is. Cars stand in the street (a jam, an ambulance waiting for its crew) and a
// person on foot cannot walk through them.
const dyobj* NearestCar(const Vec3& at, double look);
// Walking into the helicopter boards it: on the way to somewhere else the person keeps
// clear of the whole body, whichever way its tail points, by the boarding reach and more.
double HeliClearance(const dyobj& body);
// The nearest person walking on their own within `look` units of the point, other than the
// player; null when none is.
const dyobj* NearestPersonOnFoot(const Vec3& at, double look);
