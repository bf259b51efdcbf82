#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/GameCommandId.h"
#include "game/heli/fleet/HeliRec.h"
#include "platform/system/Clock.h"
#include "shell/app/GameApp.h"
#include "support/IsolatedFiles.h"

// The game a player plays, frame by frame at a display's frame time: what a flight feels like
// and whether the world comes out the same at every display rate. The application draws its
// flight view only while asked to, and says when a draw or an idle pass (the radio, the
// sounds) is running, so that a test can tell what happened outside the world's steps.
class PlayerFlightApp : public CGameApp {
public:
  void DrawGameFrame() override;
  void IdleUpdate(uint32_t elapsedMs) override;
  // Frames are stepped by the test's clock: a paused game or a screen waits no real time.
  void Wait(uint32_t) override {}

  bool drawing = false;
  // True while a draw or an idle pass runs.
  bool outsideWorld = false;
  // The draw and idle passes that drew from the people's random numbers.
  int32_t peopleDrawsOutside = 0;

private:
  void OutsideTheWorld(const std::function<void()>& pass);
};

// A user game over the generated city started from the main menu, the player boarding the
// Trainer on its start pad, flown through the cockpit's command map at a display frame time.
class PlayerFlight : public testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  // The game from the given random state, the player on foot beside the Trainer; the radio
  // plays or is off.
  void StartGame(uint32_t seed, bool radio = false);
  // Steps onto the Trainer's pad and boards it.
  void Board();
  // Climbs until the helicopter hangs the height above the ground or roofs under it, then
  // lets the climb die away.
  void ClimbTo(Fixedpoint height);

  // One display frame of frameMs.
  void Frame();
  // Display frames for the seconds of display time.
  void FramesFor(double seconds);
  void Hold(int32_t command);
  void Release(int32_t command);

  HeliRec& Heli();
  // The helicopter's heading in degrees.
  double HeadingDegrees();
  // World steps run since the game started.
  uint32_t WorldSteps() const;
  // Display time since the game started, in seconds.
  double Seconds() const;
  // The screen's pixels, as the last drawn frame left them.
  std::vector<uint8_t> Screen() const;

  uint32_t frameMs = 16;
  IsolatedFiles files;
  std::optional<ScopedEnvironment> dataSet;
  platform::ManualClock clock;
  std::unique_ptr<PlayerFlightApp> app;
  std::vector<std::string> boxes;

private:
  uint32_t mStartMs = 0;
  uint32_t mStartStep = 0;
  int32_t mRadioBefore = 1;
};

// Follows a heading across frames, adding each frame's turn the short way round, so that a
// turn of more than a half circle is counted whole.
class HeadingTrack {
public:
  explicit HeadingTrack(double degrees) : mLast(degrees) {}
  void Add(double degrees);
  // Degrees turned since the start, as the heading counts them (a left turn lowers it).
  double Turned() const { return mTurned; }
  // The widest spread of the headings met.
  double Spread() const { return mHighest - mLowest; }

private:
  double mLast;
  double mTurned = 0;
  double mLowest = 0;
  double mHighest = 0;
};
