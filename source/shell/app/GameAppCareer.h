#pragma once
#include <cstdint>
#include <memory>

#include "platform/window/WindowMessages.h"
#include "shell/modes/MenuScreenHolders.h"

class DigitalSound;
class SmackerBuffer;

// The career: its selection screen, the chosen city's clip, the jump a cheat asked for and
// the graduation chime.
struct GameAppCareer {
  CareerScreen mCareerScreen;
  // The career city the flight frame jumps to after its step, plus one; 0 for none.
  int32_t mPendingCareerJump = 0;
  // The chosen career city's clip while it plays (mode 5), and where it is drawn.
  std::unique_ptr<SmackerBuffer> mpCareerVideo;
  int32_t mCareerVideoPlaying = 0;
  platform::Rect mCareerVideoRect;
  // The graduation chime.
  std::unique_ptr<DigitalSound> mpNoticeSound;
};
