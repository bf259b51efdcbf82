#pragma once
#include <bitset>
#include <cstdint>

#include "game/world/WorldStepClock.h"
#include "shell/commands/CommandMap.h"
#include "shell/files/LoadSavedGame.h"
#include "shell/modes/CockpitScreen.h"

// Flight: the cockpit's screen, the pause, the world's fixed steps and what waits for the
// next entry into flight.
struct GameAppFlight {
  CockpitScreen mCockpitScreen;
  // Menus open over flight; the game is paused while it is above 0.
  int32_t mPauseCount = 0;
  // Game frames (a paused game draws every eighth), and world steps; the first step is step
  // 18, so the fourth-step checks start at once.
  uint32_t mGameFrameCounter = 17;
  uint32_t mWorldStepCounter = 17;
  // Turns the flight frames' times into the world's fixed steps.
  WorldStepClock mWorldStepClock;
  // The world's one-press commands run since the last world step: a key's auto-repeat, or
  // presses quicker than the steps, act once a step.
  std::bitset<CommandMap::kCommands> mWorldCommandsThisStep;
  // A loaded saved game whose log and world are read on the next entry into flight.
  SavedWorldPending mSavedWorld;
  // The joysticks are compared with the last run's once per run, at the first flight.
  bool mJoysticksChecked = false;
};
