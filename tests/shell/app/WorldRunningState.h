#pragma once
#include "Drovane/base/GameRandom.h"
#include "game/world/WorldFrameTime.h"

// What runs on from one world to the next in a process: the frame times, the step counters
// (the blinking lights' and the radar map's phases) and the random sequence the traffic is
// placed and driven by. A test that builds a world starts them as a fresh process has them.
inline void ResetWorldRunningState() {
  FrameStep = 0;
  SmoothFrameStep = 0;
  gDrawFrameCounter = 0;
  gRadarPhaseCounter = 0;
  GameSeedRand(1);
}
