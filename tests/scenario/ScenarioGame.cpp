#include "scenario/ScenarioGame.h"

#include <utility>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <thread>

#include <gtest/gtest-spi.h>

#include "Drovane/app/ProgramEntry.h"
#include "Drovane/base/GameRandom.h"
#include "X/Objects/pool/YAvatar.h"
#include "game/WorldAssert.h"
#include "game/career/EventLog.h"
#include "game/career/GameState.h"
#include "game/city/CellMap.h"
#include "game/city/TerrainMaps.h"
#include "game/city/TileRings.h"
#include "game/heli/fleet/ParkedHelis.h"
#include "game/missions/MissionBonus.h"
#include "game/missions/Missions.h"
#include "Drovane/files/DataSetFault.h"
#include "game/world/WorldCity.h"
#include "game/world/WorldFrameTime.h"
#include "game/world/WorldGlobals.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Window.h"
#include "screens/menus/MenuWindow.h"
#include "screens/hangar/CatalogTrade.h"
#include "screens/hangar/CheckupWindow.h"
#include "shell/files/FileErrors.h"
#include "shell/app/GameAppDisplay.h"
#include "shell/app/GameAppFlight.h"
#include "shell/app/GameAppModes.h"
#include "shell/app/GameAppWindows.h"
#include "shell/files/GameFileKind.h"
#include "shell/files/SaveGameFile.h"
#include "scenario/ProgramStart.h"
#include "sound/Radio.h"

namespace {

// Far enough that the city's own rolls never come due while a scenario plays.
constexpr Fixedpoint kHeldBackCountdown = 30000 * kFixedOne;

// The number after the text in the line, or false.
bool NumberAfter(const char* line, const char* text, int64_t& value) {
  const char* at = std::strstr(line, text);
  if (at == nullptr) return false;
  long long parsed = 0;
  if (std::sscanf(at + std::strlen(text), " %lld", &parsed) != 1) return false;
  value = parsed;
  return true;
}

}  // namespace

double WatchSpeed() {
  static const double speed = [] {
    const char* text = std::getenv("HALVORINE_WATCH");
    if (text == nullptr || *text == '\0') return 0.0;
    char* end = nullptr;
    const double number = std::strtod(text, &end);
    return end != text && number > 0 ? number : 1.0;
  }();
  return speed;
}

uint32_t DisplayFrameMs() {
  static const uint32_t ms = [] {
    constexpr uint32_t kSixtyHertz = 16;
    // A longer frame than the world's most steps a frame would lose game time.
    constexpr unsigned long kLongest = kMostStepsPerFrame * kWorldStepMs;
    const char* text = std::getenv("HALVORINE_FRAME_MS");
    if (text == nullptr || *text == '\0') return kSixtyHertz;
    char* end = nullptr;
    const unsigned long number = std::strtoul(text, &end, 10);
    const bool whole = end != text && *end == '\0' && std::isdigit(static_cast<unsigned char>(*text));
    return whole && number >= 1 && number <= kLongest ? static_cast<uint32_t>(number) : 0u;
  }();
  return ms;
}

size_t StateNumber(const RandomState& state) {
  for (size_t number = 1; number <= std::size(kRandomStates); ++number) {
    const RandomState& fixed = kRandomStates[number - 1];
    if (fixed.seed == state.seed && fixed.drawsBeforeStart == state.drawsBeforeStart) return number;
  }
  return 0;
}

std::vector<RandomState> RandomStatesToPlay(size_t first) {
  first = std::min(first, std::size(kRandomStates));
  const char* text = std::getenv("HALVORINE_RANDOM_STATES");
  if (text == nullptr || *text == '\0') return {std::begin(kRandomStates), std::begin(kRandomStates) + first};
  std::vector<RandomState> states;
  for (const char* at = text;;) {
    char* end = nullptr;
    const unsigned long number = std::strtoul(at, &end, 10);
    if (end == at || !std::isdigit(static_cast<unsigned char>(*at)) || number < 1 || number > std::size(kRandomStates))
      return {};
    // A play over fewer states leaves out those listed beyond them.
    if (number <= first) states.push_back(kRandomStates[number - 1]);
    if (*end == '\0') return states;
    if (*end != ',') return {};
    at = end + 1;
  }
}

void ScenarioGame::SetUp() {
  ASSERT_NE(DisplayFrameMs(), 0u) << "HALVORINE_FRAME_MS holds a display frame time in whole milliseconds, from 1 to "
                                  << kMostStepsPerFrame * kWorldStepMs;
  // No video driver at all: the game's windows are its headless ones, which keep their
  // pictures without turning each into a texture, most of a frame's time under SDL's own
  // dummy driver. Set before the first window of the program, as video is tried once.
  if (WatchSpeed() == 0) setenv("SDL_VIDEODRIVER", "none", 1);
  BeginGame(kRandomStates[0]);
}

void ScenarioGame::TearDown() {
  EndGame();
  EXPECT_TRUE(boxes.empty()) << boxes.front();
}

// Every scenario plays from the random state a new game's process starts with, whatever ran
// before it.
void ScenarioGame::BeginGame(const RandomState& state) {
  constexpr uint32_t kSecondMs = 1000;
  mRandomState = state;
  mHands.reset();
  mStepsPlayed = 0;
  mLastSteps = 0;
  mSeen.clear();
  boxes.clear();
  startMoney = startPoints = 0;
  startLogEntries = 0;
  cityRollsMissions = false;
  const uint32_t startMs = kStartClockMs + (state.seed - 1) * kSecondMs;
  mLastMoment = {startMs, 0};
  nextWatchedFrame = std::chrono::steady_clock::now();
  GameSeedRand(state.seed);
  PrepareProgram(clock, startMs, boxes);
  SetWorldAssertRecorder([this](const WorldAssertion& assertion) { boxes.push_back(assertion.expression); });
}

void ScenarioGame::EndGame() {
  ReleaseAll();
  // Watched, the outcome stays on the screen a while before the window closes.
  constexpr double kWatchedLingerSeconds = 15;
  if (WatchSpeed() > 0 && app && app->Display().mpMainWindow) PlayFor(kWatchedLingerSeconds * WatchSpeed());
  StopProgram(std::move(app));
  SetWorldAssertRecorder({});
}

void ScenarioGame::WinsOverChance(const std::function<void()>& play, StatePart part) {
  const std::vector<RandomState> listed = RandomStatesToPlay();
  ASSERT_FALSE(listed.empty()) << "HALVORINE_RANDOM_STATES lists random states by their numbers, 1 to "
                               << std::size(kRandomStates) << ", separated by commas";
  std::vector<RandomState> states;
  for (const RandomState& state : listed) {
    const size_t number = StateNumber(state);
    if (number >= part.first && number <= part.last) states.push_back(state);
  }
  if (states.empty()) GTEST_SKIP() << "none of the random states " << part.first << " to " << part.last << " is listed";
  const std::vector<std::string> lost = LossesOver(states, play);
  std::string losses;
  for (const std::string& loss : lost) losses += "\n  " + loss;
  const size_t wins = states.size() - lost.size();
  // Nine in ten: the whole list tolerates two losses, a half of it one, and so does a run of
  // some of their states (the sanitizer run plays two), which must still win one.
  const size_t tolerated = std::min((part.last + 1 - part.first) / 10, states.size() - 1);
  const size_t needed = states.size() - tolerated;
  EXPECT_GE(wins, needed) << "won from " << wins << " of " << states.size() << " random states; lost from:" << losses;
}

void ScenarioGame::HoldsInEveryState(const std::function<void()>& play, size_t first) {
  const std::vector<RandomState> states = RandomStatesToPlay(first);
  ASSERT_FALSE(states.empty()) << "HALVORINE_RANDOM_STATES lists random states by their numbers, 1 to " << first
                               << ", separated by commas";
  std::string losses;
  for (const std::string& loss : LossesOver(states, play)) losses += "\n  " + loss;
  EXPECT_TRUE(losses.empty()) << "failed in random states:" << losses;
}

std::vector<std::string> ScenarioGame::LossesOver(const std::vector<RandomState>& states,
                                                  const std::function<void()>& play) {
  std::vector<std::string> losses;
  for (const RandomState& state : states) {
    EndGame();
    BeginGame(state);
    const std::string loss = PlayedOut(play);
    const std::string name = "seed " + std::to_string(state.seed) + ", " + std::to_string(state.drawsBeforeStart) +
                             " draws before the start";
    std::printf("random state %s: %s\n", name.c_str(), loss.empty() ? "won" : ("lost: " + loss).c_str());
    std::fflush(stdout);
    if (!loss.empty()) losses.push_back(name + ": " + loss);
  }
  return losses;
}

std::string ScenarioGame::PlayNewGame(const RandomState& state, const std::function<void()>& play) {
  EndGame();
  BeginGame(state);
  return PlayedOut(play);
}

// Any failure ends the play at once, as a fatal one ends a test: the rest of a lost game
// would only pile up failures that follow from the first. A message box the game showed is
// that state's loss, counted here and not again when the test ends.
std::string ScenarioGame::PlayedOut(const std::function<void()>& play) {
  testing::TestPartResultArray failures;
  {
    testing::ScopedFakeTestPartResultReporter reporter(
        testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    const bool throwing = GTEST_FLAG_GET(throw_on_failure);
    GTEST_FLAG_SET(throw_on_failure, true);
    try {
      play();
      EXPECT_TRUE(boxes.empty()) << boxes.front();
    } catch (const std::exception&) {
      // The failure is in `failures`.
    }
    GTEST_FLAG_SET(throw_on_failure, throwing);
  }
  boxes.clear();
  if (failures.size() == 0) return {};
  const testing::TestPartResult& first = failures.GetTestPartResult(0);
  const char* file = first.file_name() ? first.file_name() : "";
  const char* base = std::strrchr(file, '/');
  const std::string failure =
      std::string(base ? base + 1 : file) + ":" + std::to_string(first.line_number()) + ": " + first.message();
  const std::string wreck = WreckOfTheHelicopter();
  return wreck.empty() ? failure : wreck + " (first failed: " + failure + ")";
}

std::string ScenarioGame::WreckOfTheHelicopter() {
  if (gCurrentHeli == nullptr || gCurrentHeli->state < kHeliCrashing) return {};
  // The game says what wrecked it as it starts to fall: the last such line is this wreck's.
  const auto& entries = TheEventLog().Entries();
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    if (std::strstr(entry->text.data(), " was wrecked") != nullptr) return entry->text.data();
  }
  return "the helicopter was wrecked";
}

void ScenarioGame::StartUserGame() {
  ASSERT_NO_FATAL_FAILURE(OpenMainMenu());
  app->DoMainMenuChoice(kMenuCancelled);
  ASSERT_NO_FATAL_FAILURE(TakeOffFromTheStart());
}

int32_t ScenarioGame::Step() {
  ApplyHands();
  const uint32_t before = gDrawFrameCounter;
  uint32_t spentMs = 0;
  do {
    // While the world stands the last frame is cut short: a step's time is the same at every
    // display rate, and so is the clock when a world starts.
    const bool standing = app->CurrentMode() != kModeFlight || app->Flight().mPauseCount > 0;
    const uint32_t ms = standing ? std::min(DisplayFrameMs(), kWorldStepMs - spentMs) : DisplayFrameMs();
    DisplayFrame(ms);
    spentMs += ms;
  } while (gDrawFrameCounter == before && spentMs < kWorldStepMs);
  mLastSteps = std::max(static_cast<int32_t>(gDrawFrameCounter - before), 1);
  mStepsPlayed += mLastSteps;
  return mLastSteps;
}

// The people's random numbers are seeded from the clock as their world starts, and a flight
// leaves the clock a part of a display frame past its last step: before a choice that starts
// a world, the player waits for the next whole second after the steps played so far, which
// is the same moment at every display rate.
void ScenarioGame::TakeAMoment() {
  constexpr uint32_t kSecondMs = 1000;
  // Beyond what the display frames past the steps played can add.
  constexpr uint64_t kSlackMs = 2 * kSecondMs;
  const uint64_t played = mLastMoment.clockMs + static_cast<uint64_t>(mStepsPlayed - mLastMoment.steps) * kWorldStepMs;
  const uint64_t moment = ((played + kSlackMs) / kSecondMs + 1) * kSecondMs;
  ASSERT_LT(clock.systemMs, moment) << "the display frames ran ahead of the steps played";
  const uint64_t waited = moment - clock.systemMs;
  clock.systemMs = static_cast<uint32_t>(moment);
  clock.counter += waited * clock.frequency / 1000;
  mLastMoment = {moment, mStepsPlayed};
}

void ScenarioGame::DisplayFrame(uint32_t ms) {
  DispatchWindowMessages();
  if (WatchSpeed() > 0) WaitForTheActiveWindow();
  if (!cityRollsMissions) MissionCountdown() = kHeldBackCountdown;
  clock.systemMs += ms;
  clock.counter += uint64_t{ms} * clock.frequency / 1000;
  app->RunFrame();
  KeepMissionRecords();
  if (WatchSpeed() > 0) KeepToTheWatchedPace(ms);
}

// As the game's message loop does before each frame: the window tells the game it lost or
// got the focus (a game without it stands), was uncovered or resized. The player's own keys
// and clicks in a watched window are dropped, for the pilot alone plays, and so are a close
// request and the quit message: a scenario ends when it is played out.
void ScenarioGame::DispatchWindowMessages() {
  platform::Message message;
  while (platform::PeekMessage(message)) {
    const uint32_t kind = message.message;
    if (platform::IsInputMessage(kind) || kind == platform::WM_CLOSE || kind == platform::WM_QUIT) continue;
    platform::DispatchMessage(message);
  }
}

// The game stands while its window is not the active one; the scenario waits with it, its
// clock stopped, until the window has the focus again, and plays on from there at its pace.
void ScenarioGame::WaitForTheActiveWindow() {
  constexpr auto kLookAgain = std::chrono::milliseconds(20);
  if (app->Modes().mActive) return;
  std::fprintf(stderr, "The game's window is not the active one: the scenario waits until it is (click it).\n");
  while (!app->Modes().mActive) {
    std::this_thread::sleep_for(kLookAgain);
    DispatchWindowMessages();
  }
  nextWatchedFrame = std::chrono::steady_clock::now();
}

void ScenarioGame::KeepToTheWatchedPace(uint32_t ms) {
  const auto frame = std::chrono::duration<double, std::milli>(ms / WatchSpeed());
  nextWatchedFrame += std::chrono::duration_cast<std::chrono::steady_clock::duration>(frame);
  std::this_thread::sleep_until(nextWatchedFrame);
}

int64_t ScenarioGame::StepsIn(double seconds) {
  // A hair under a whole step is that step: 0.4 s is 5 steps, not 6.
  constexpr double kRounding = 1e-9;
  return static_cast<int64_t>(std::ceil(seconds / kStepSeconds - kRounding));
}

void ScenarioGame::PlayFor(double seconds) {
  for (const int64_t end = Deadline(seconds); mStepsPlayed < end;) Step();
}

bool ScenarioGame::Until(const std::function<bool()>& test, double seconds) {
  for (const int64_t end = Deadline(seconds); mStepsPlayed < end; Step()) {
    if (test()) return true;
  }
  return test();
}

void ScenarioGame::Hold(int32_t command) { mHands.set(static_cast<size_t>(command)); }
void ScenarioGame::Release(int32_t command) { mHands.reset(static_cast<size_t>(command)); }
void ScenarioGame::ReleaseAll() { mHands.reset(); }

// The pilot decides its hands once a step: a key it chose and then let go again while
// deciding was never pressed.
void ScenarioGame::ApplyHands() {
  CommandMap& map = app->Flight().mCockpitScreen.mCommandMap;
  for (int32_t command = kCommandFireTeargas; command < kHandCommands; ++command) {
    const bool held = (map.GetState(command) & CommandMap::kHeldBit) != 0;
    const bool wanted = mHands.test(static_cast<size_t>(command));
    if (wanted && !held) map.Hold(command);
    if (!wanted && held) map.Release(command);
  }
}

// A command may report to a mission at once (a car freed by the megaphone) and the mission
// end in the next step: its record is kept with what the command gave it.
void ScenarioGame::Press(int32_t command) {
  app->ExecuteCommand(command);
  KeepMissionRecords();
}

void ScenarioGame::SaveAndReopen(const std::string& name) {
  const std::string game = SaveGameAs(name);
  ASSERT_FALSE(game.empty());
  ASSERT_NO_FATAL_FAILURE(OpenSavedGame(game));
}

void ScenarioGame::BoardAt(int32_t tileX, int32_t tileY) {
  // Already aboard (after a mission), the player stays in the seat and flies on from where
  // the helicopter is, and closes a check-up a failed mission left open, which would hold
  // the world still.
  if (gCameraMode == kCameraChase) {
    DeclineCheckup();
    return;
  }
  HeliRec& heli = *gCurrentHeli;
  ASSERT_TRUE(HeliPlace(heli, tileX, tileY)) << tileX << ", " << tileY;
  ASSERT_NE(TheAvatar(), nullptr);
  const Vec3 pad = HeliBody(heli)->position;
  TheAvatar()->Appear({pad.x + 3 * kFixedOne, pad.y, pad.z}, 0);
  // Within reach of the door the player climbs in at the people's next tick.
  constexpr double kClimbingIn = 0.5;
  Until([] { return gCameraMode == kCameraChase; }, kClimbingIn);
  ASSERT_EQ(gCameraMode, kCameraChase) << "the player boarded";
  ASSERT_EQ(gCurrentHeli, &heli);
  DeclineCheckupOnBoarding();
}

// Back in the seat the game offers its check-up as the cockpit's panels come back when the
// helicopter wants anything, and holds the world still until it is answered: the player
// declines it and flies on.
void ScenarioGame::DeclineCheckupOnBoarding() {
  constexpr double kPanelsBack = 1;
  if (IsCheckupNeeded()) Until([this] { return app->Windows().mpCheckupWindow != nullptr; }, kPanelsBack);
  DeclineCheckup();
}

void ScenarioGame::DeclineCheckup() {
  constexpr int32_t kCancelReport = 1002;
  if (app->Windows().mpCheckupWindow) app->CloseCheckupWindow(app->Windows().mpCheckupWindow, kCancelReport);
}

void ScenarioGame::BuyInTheCatalog(uint32_t equipment) {
  for (int32_t bit = 0; bit < 32; ++bit) {
    if ((equipment >> bit & 1u) == 0) continue;
    const CatalogGood good{false, bit};
    ASSERT_TRUE(BuyGood(good)) << "equipment " << bit << " for " << GoodPrice(good) << " with " << MoneyNow();
  }
  startMoney = MoneyNow();
}

HeliRec& ScenarioGame::Heli() { return *gCurrentHeli; }
Vec3 ScenarioGame::HeliPosition() { return HeliBody(Heli())->position; }

bool ScenarioGame::FlyToHeight(Fixedpoint height, double seconds) {
  constexpr Fixedpoint kSlack = 2 * kFixedOne;
  bool reached = false;
  for (const int64_t end = Deadline(seconds); StepsPlayed() < end && !reached;) {
    const Fixedpoint above = HeliPosition().y - Heli().topHeight;
    Release(kCommandIncreaseAltitude);
    Release(kCommandDecreaseAltitude);
    if (above < height - kSlack) {
      Hold(kCommandIncreaseAltitude);
    } else if (above > height + kSlack) {
      Hold(kCommandDecreaseAltitude);
    } else {
      reached = true;
    }
    Step();
  }
  Release(kCommandIncreaseAltitude);
  Release(kCommandDecreaseAltitude);
  return reached;
}

// A pilot's hands: turn until the point lies ahead, then forward at a speed that falls
// with the distance left, the backward key braking whenever it flies faster than that.
// Short of the point it never stands still: hanging there facing it, it touches forward.
bool ScenarioGame::ClimbAtLeast(Fixedpoint height, double seconds) {
  Hold(kCommandIncreaseAltitude);
  const bool reached = Until([&] { return HeliPosition().y - Heli().topHeight >= height; }, seconds);
  Release(kCommandIncreaseAltitude);
  return reached;
}

bool ScenarioGame::SteerToward(Fixedpoint x, Fixedpoint z, Fixedpoint near) {
  constexpr double kAheadRadians = 0.35;
  constexpr double kAimRadians = 0.08;
  constexpr double kStopSpeed = 3.0;  // units a second over the ground
  constexpr double kSpeedPerUnitLeft = 0.4;
  constexpr double kSpeedSlack = 4.0;
  const HeliRec& heli = Heli();
  const Vec3 at = HeliPosition();
  const double dx = Units(WrappedWay(at.x, x)), dz = Units(WrappedWay(at.z, z));
  const double distance = std::hypot(dx, dz);
  const double hx = Units(heli.heading.x), hz = Units(heli.heading.z);
  const double error = std::atan2(hx * dz - hz * dx, hx * dx + hz * dz);  // > 0: the point lies left
  const double groundSpeed = std::hypot(Units(heli.stepX), Units(heli.stepZ)) / kStepSeconds;
  const double ahead = (Units(heli.stepX) * hx + Units(heli.stepZ) * hz) / kStepSeconds;
  for (int32_t command : {kCommandRotateLeft, kCommandRotateRight, kCommandMoveForward, kCommandMoveBackward}) Release(command);
  if (distance < Units(near) && groundSpeed < kStopSpeed) return true;
  if (distance > Units(near) / 2 && std::abs(error) > kAimRadians) Hold(error > 0 ? kCommandRotateLeft : kCommandRotateRight);
  const double wanted = std::abs(error) < kAheadRadians ? distance * kSpeedPerUnitLeft : 0.0;
  const bool standingShort = distance >= Units(near) && groundSpeed < kStopSpeed && std::abs(error) < kAimRadians;
  if (ahead > wanted + kSpeedSlack) {
    Hold(kCommandMoveBackward);
  } else if (ahead < wanted - kSpeedSlack || standingShort) {
    Hold(kCommandMoveForward);
  }
  return false;
}

bool ScenarioGame::FlyTo(Fixedpoint x, Fixedpoint z, Fixedpoint near, double seconds) {
  bool arrived = false;
  for (const int64_t end = Deadline(seconds); StepsPlayed() < end && !arrived;) {
    arrived = SteerToward(x, z, near);
    if (!arrived) Step();
  }
  ReleaseAll();
  return arrived;
}

bool ScenarioGame::LandOnTile(int32_t tileX, int32_t tileY, double seconds) {
  // The last stretch is flown with the hands off the stick and the descent in touches of
  // one step in three, slow enough for a touchdown on a roof.
  constexpr Fixedpoint kLastStretch = 14 * kFixedOne;
  constexpr int64_t kTouchEvery = 3;
  bool landed = false;
  for (const int64_t end = Deadline(seconds); StepsPlayed() < end && !landed;) {
    const bool last = HeliPosition().y - Heli().topHeight < kLastStretch;
    if (last) {
      ReleaseAll();
      if (StepsPlayed() % kTouchEvery == 0) Hold(kCommandDecreaseAltitude);
    } else {
      SteerToward(TileCentreX(tileX), TileCentreZ(tileY), 2 * kFixedOne);
      Hold(kCommandDecreaseAltitude);
    }
    Step();
    landed = Heli().state == kHeliLanded;
  }
  ReleaseAll();
  return landed;
}

std::string ScenarioGame::HeliSummary() {
  const HeliRec& heli = Heli();
  char text[160];
  std::snprintf(text, sizeof text, "state %d in cell (%d, %d), %.1f above the ground, %.1f above the top", heli.state,
                heli.cellX, heli.cellY, Units(heli.heightAboveGround), Units(HeliPosition().y - heli.topHeight));
  return text;
}

bool ScenarioGame::FlyToTile(int32_t tileX, int32_t tileY, Fixedpoint near, double seconds) {
  return FlyTo(TileCentreX(tileX), TileCentreZ(tileY), near, seconds);
}

int32_t ScenarioGame::StartMissionNear(uint32_t typeBits, int32_t tileX, int32_t tileY) {
  const int32_t id = ::StartMissionNear(typeBits, tileX, tileY);
  KeepMissionRecords();
  return id;
}

bool ScenarioGame::NearestWater(int32_t tileX, int32_t tileY, int32_t& waterX, int32_t& waterY) {
  TileRings rings(tileX, tileY);
  constexpr int32_t kLook = 40 * 40 * 4;
  for (int32_t i = 0; i < kLook && rings.Next(waterX, waterY); ++i) {
    if (IsNavigableWater(waterX, waterY)) return true;
  }
  return false;
}

bool ScenarioGame::Logged(const std::string& line) const {
  const auto& entries = TheEventLog().Entries();
  for (size_t i = startLogEntries; i < entries.size(); ++i)
    if (line == entries[i].text.data()) return true;
  return false;
}

MissionLedgerLines ScenarioGame::Ledger(const std::string& name) const {
  MissionLedgerLines ledger;
  const std::string prefix = name + ":";
  const auto& entries = TheEventLog().Entries();
  for (size_t i = startLogEntries; i < entries.size(); ++i) {
    const char* line = entries[i].text.data();
    if (std::strncmp(line, prefix.c_str(), prefix.size()) != 0) continue;
    int64_t value = 0;
    if (NumberAfter(line, "Inc Money!", value)) ledger.awardMoney += value;
    if (NumberAfter(line, "Inc Points!", value)) ledger.awardPoints += value;
    if (std::strstr(line, "Canceled.") != nullptr) ledger.canceled = true;
    if (NumberAfter(line, "Bonus award", value)) {
      ledger.ended = true;
      ledger.bonusPoints = static_cast<int32_t>(value);
      const char* points = std::strstr(line, "Points");
      if (points != nullptr && NumberAfter(points, "Points", value)) ledger.bonusMoney = static_cast<int32_t>(value);
    }
  }
  return ledger;
}

// A freed slot keeps the record its mission ended with until another mission takes it.
void ScenarioGame::KeepMissionRecords() {
  const auto& slots = GetMissionTable().slots;
  for (int32_t slot = 0; slot < kMissionSlots; ++slot) {
    const MissionRec& mission = slots[slot];
    bool kept = false;
    for (SeenMission& seen : mSeen) {
      if (seen.record.id != mission.id) continue;
      if (mission.InUse() || seen.slot == slot) seen = {slot, mission};
      kept = true;
    }
    if (!kept && mission.InUse()) mSeen.push_back({slot, mission});
  }
}

const MissionRec* ScenarioGame::LastSeen(int32_t missionId) const {
  for (const SeenMission& seen : mSeen) {
    if (seen.record.id == missionId) return &seen.record;
  }
  return nullptr;
}

void ScenarioGame::ExpectWon(int32_t missionId) {
  const MissionRec* mission = LastSeen(missionId);
  ASSERT_NE(mission, nullptr);
  EXPECT_EQ(GetMission(missionId), nullptr) << "the mission's slot is free";
  const MissionLedgerLines ledger = Ledger(mission->name);
  EXPECT_TRUE(ledger.ended) << mission->name << " ended with its bonus";
  EXPECT_FALSE(ledger.canceled);
  const MissionBonus bonus = ComputeMissionBonus(*mission);
  EXPECT_EQ(ledger.bonusPoints, bonus.points);
  EXPECT_EQ(ledger.bonusMoney, std::max(bonus.money, 0));
  ExpectPaidAsLogged();
}

void ScenarioGame::ExpectPaidAsLogged() {
  int64_t money = 0, points = 0;
  const auto& entries = TheEventLog().Entries();
  for (size_t i = startLogEntries; i < entries.size(); ++i) {
    int64_t value = 0;
    const char* line = entries[i].text.data();
    if (NumberAfter(line, "Inc Money!", value)) money += value;
    if (NumberAfter(line, "Inc Points!", value)) points += value;
    if (NumberAfter(line, "Bonus award", value)) {
      points += value;
      const char* after = std::strstr(line, "Points");
      if (after != nullptr && NumberAfter(after, "Points", value)) money += value;
    }
  }
  EXPECT_EQ(MoneyNow() - startMoney, money);
  EXPECT_EQ(PointsNow() - startPoints, points);
}

int32_t ScenarioGame::MoneyNow() const { return GetMoney(); }
int32_t ScenarioGame::PointsNow() const { return GetPoints(); }

// The game started as the player starts it, up to its main menu.
void ScenarioGame::OpenMainMenu() {
  app = std::make_unique<ScenarioApp>();
  ASSERT_NO_FATAL_FAILURE(StartProgram(*app, dataSet));
  // The radio draws its items from the game's random numbers as its sounds end, in the
  // mixer's own time; with it off, a scenario plays the same way every time.
  gRadio.mEnabled = 0;
  app->EnterMode(kModeMainMenu);
}

// Flight has begun on the chosen city: the city's rolls are held back and the scenario's
// accounts start from here.
void ScenarioGame::TakeOffFromTheStart() {
  ASSERT_EQ(app->CurrentMode(), kModeFlight);
  ASSERT_EQ(app->Flight().mCockpitScreen.mFlightState, kFlightRunning);
  ASSERT_NE(gCurrentHeli, nullptr);
  if (!cityRollsMissions) MissionCountdown() = kHeldBackCountdown;
  for (uint32_t draw = 0; draw < mRandomState.drawsBeforeStart; ++draw) GameRand();
  Step();
  startMoney = MoneyNow();
  startPoints = PointsNow();
  startLogEntries = TheEventLog().Entries().size();
}

std::string ScenarioGame::SaveGameAs(const std::string& name) {
  const bool career = GetGameMode() == kGameModeCareer;
  const std::string game = files.folder.Game(name + (career ? ".hvc" : ".hvu"));
  EXPECT_EQ(SaveGameFile(game, files.folder.Game(name + ".mv2")), 0) << game;
  return HasFailure() ? std::string() : game;
}

void ScenarioGame::OpenSavedGame(const std::string& game) {
  app->LeaveMode(kModeFlight);
  int32_t kind = kGameFileNone;
  ASSERT_EQ(ClassifyGameFile(game, kind), kFileErrorNone);
  ASSERT_EQ(app->OpenGameFileByKind(game, kind), 0u);
  // As the main menu's open flies on: over the city the saved game names.
  SetWorldCity(GetCityPath());
  ASSERT_NO_FATAL_FAILURE(TakeAMoment());
  ASSERT_EQ(app->EnterMode(kModeFlight), 1);
  ASSERT_EQ(app->Flight().mCockpitScreen.mFlightState, kFlightRunning);
}

void ScenarioGame::ExpectCanceledAfterReopen(int32_t missionId, uint32_t typeBits, const std::string& file) {
  constexpr double kPlayOn = 30;
  const MissionRec* mission = GetMission(missionId);
  ASSERT_NE(mission, nullptr) << "the mission still runs";
  const std::string name = mission->name;
  SaveAndReopen(file);
  EXPECT_EQ(GetMission(missionId), nullptr);
  EXPECT_TRUE(Logged(name + ":  Canceled."));
  PlayFor(kPlayOn);
  EXPECT_EQ(FindMissionOfType(typeBits), -1);
  EXPECT_FALSE(HasDataSetFault()) << DataSetFaultText();
}
