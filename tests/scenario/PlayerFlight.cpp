/*
 * Runs the game headless for tests, one frame at a time. PlayerFlight prepares the program with
 * its clock, then starts a seeded game and takes the main menu's default into flight. After that,
 * each Frame moves the clock on by frameMs before the app runs. PlayerFlightApp wraps the drawing
 * and idle passes so that any change they make to the people random seed is counted. HeadingTrack
 * adds up signed turning across the 360-degree wrap.
 */
#include "scenario/PlayerFlight.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "Drovane/app/ProgramEntry.h"
#include "Drovane/base/GameRandom.h"
#include "X/Objects/pool/YAvatar.h"
#include "X/Y/PeopleRandom.h"
#include "scenario/ProgramStart.h"
#include "game/career/GameState.h"
#include "game/world/WorldCity.h"
#include "game/world/WorldFrameTime.h"
#include "game/world/WorldGlobals.h"
#include "screens/menus/MenuWindow.h"
#include "shell/app/GameAppDisplay.h"
#include "shell/app/GameAppFlight.h"
#include "sound/Radio.h"
#include "support/ScreenPixels.h"

void PlayerFlightApp::DrawGameFrame() {
  if (drawing) OutsideTheWorld([this] { CGameApp::DrawGameFrame(); });
}

void PlayerFlightApp::IdleUpdate(uint32_t elapsedMs) {
  OutsideTheWorld([this, elapsedMs] { CGameApp::IdleUpdate(elapsedMs); });
}

// The people seed is compared before and after the pass. Each pass that leaves it changed adds one
// to peopleDrawsOutside, however many draws it took.
void PlayerFlightApp::OutsideTheWorld(const std::function<void()>& pass) {
  const uint32_t peopleSeed = RandomSeedValue();
  outsideWorld = true;
  pass();
  outsideWorld = false;
  if (RandomSeedValue() != peopleSeed) ++peopleDrawsOutside;
}

void PlayerFlight::SetUp() {
  // No video driver at all: the game's headless windows keep their pictures as drawn.
  setenv("SDL_VIDEODRIVER", "none", 1);
  constexpr uint32_t kStartClockMs = 1000;
  PrepareProgram(clock, kStartClockMs, boxes);
}

void PlayerFlight::TearDown() {
  StopProgram(std::move(app));
  gRadio.mEnabled = mRadioBefore;
  // Asserting that boxes is empty makes any box left over from the run fail the test.
  EXPECT_TRUE(boxes.empty()) << boxes.front();
}

void PlayerFlight::StartGame(uint32_t seed, bool radio) {
  // The seed is set before the app is made, so the program's start already draws from it.
  GameSeedRand(seed);
  app = std::make_unique<PlayerFlightApp>();
  ASSERT_NO_FATAL_FAILURE(StartProgram(*app, dataSet));
  // The radio setting is kept here so that TearDown can restore it.
  mRadioBefore = gRadio.mEnabled;
  gRadio.mEnabled = radio ? 1 : 0;
  app->EnterMode(kModeMainMenu);
  // The main menu let go: a user game over the default city.
  app->DoMainMenuChoice(kMenuCancelled);
  ASSERT_EQ(app->CurrentMode(), kModeFlight);
  ASSERT_NE(gCurrentHeli, nullptr);
  // These are the baselines for Seconds and WorldSteps, so both count from the start of flight.
  mStartMs = clock.systemMs;
  mStartStep = gRadarPhaseCounter;
}

void PlayerFlight::Board() {
  const Vec3 pad = HeliBody(Heli())->position;
  ASSERT_NE(TheAvatar(), nullptr);
  // Appearing three units beside the pad lets the player walk into the helicopter and board within
  // the second allowed.
  TheAvatar()->Appear({pad.x + 3 * kFixedOne, pad.y, pad.z}, 0);
  constexpr double kBoardingSeconds = 1.0;
  for (double end = Seconds() + kBoardingSeconds; Seconds() < end && gCameraMode != kCameraChase;) Frame();
  ASSERT_EQ(gCameraMode, kCameraChase) << "the player boarded";
}

void PlayerFlight::ClimbTo(Fixedpoint height) {
  constexpr double kClimbSeconds = 30;
  constexpr double kSettleSeconds = 20;
  constexpr Fixedpoint kStill = kFixedOne / 8;
  Hold(kCommandIncreaseAltitude);
  const double end = Seconds() + kClimbSeconds;
  while (Seconds() < end && HeliBody(Heli())->position.y - Heli().topHeight < height) Frame();
  Release(kCommandIncreaseAltitude);
  ASSERT_GE(HeliBody(Heli())->position.y - Heli().topHeight, height) << "climbed";
  // The climb carries on a little as it slows.
  const double settled = Seconds() + kSettleSeconds;
  while (Seconds() < settled && Heli().verticalSpeed > kStill) Frame();
}

void PlayerFlight::Frame() {
  clock.systemMs += frameMs;
  // The counter keeps pace with the milliseconds. For example, 16 ms at a frequency of 1000000
  // adds 16000 ticks.
  clock.counter += uint64_t{frameMs} * clock.frequency / 1000;
  app->RunFrame();
}

void PlayerFlight::FramesFor(double seconds) {
  for (const double end = Seconds() + seconds; Seconds() < end;) Frame();
}

void PlayerFlight::Hold(int32_t command) { app->Flight().mCockpitScreen.mCommandMap.Hold(command); }
void PlayerFlight::Release(int32_t command) { app->Flight().mCockpitScreen.mCommandMap.Release(command); }

HeliRec& PlayerFlight::Heli() { return *gCurrentHeli; }

// For example, an angle of 23592960 gives 23592960 / 65536 / 10 = 36 degrees.
double PlayerFlight::HeadingDegrees() { return Heli().headingAngle / 65536.0 / 10.0; }

uint32_t PlayerFlight::WorldSteps() const { return gRadarPhaseCounter - mStartStep; }

double PlayerFlight::Seconds() const { return (clock.systemMs - mStartMs) / 1000.0; }

std::vector<uint8_t> PlayerFlight::Screen() const { return ScreenPixels(*app->Display().mpScreenBuffer); }

void HeadingTrack::Add(double degrees) {
  // std::remainder folds the step into -180..180. Going from 350 to 10 counts as +20, not -340.
  double step = std::remainder(degrees - mLast, 360.0);
  mLast = degrees;
  mTurned += step;
  mLowest = std::min(mLowest, mTurned);
  mHighest = std::max(mHighest, mTurned);
}
