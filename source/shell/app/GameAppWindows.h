#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "Drovane/toolkit/WindowManager.h"

class CGameApp;
class CheckupWindow;
class ContainerWindow;
class GraphicWindow;

// The screens' windows: their manager and root, what their reports do, the message boxes
// and the quit question, and the windows that pause flight while they are open.
struct GameAppWindows {
  // The screens' windows take keys before the play screen's map, and every character and
  // mouse event.
  WindowManager mWindowManager;
  // The root of the window tree, over the screen buffer; null while there is none.
  ContainerWindow* mpRootWindow = nullptr;
  // One row of the window-command table: what the application does with a window's report.
  using WindowCommandRow = int32_t (CGameApp::*)(GraphicWindow* sender, int32_t code, intptr_t value);
  std::map<int32_t, WindowCommandRow> mWindowCommandRows;
  // Message boxes open now.
  int32_t mOpenBoxCount = 0;
  // The quit question is open; the player confirmed the quit; the player leaves the city.
  int32_t mQuitPromptOpen = 0;
  int32_t mQuitConfirmed = 0;
  int32_t mLeaveCity = 0;
  // Game boxes asked through the system's box, and their answers, for the next frame.
  struct SystemBoxAnswer {
    int32_t windowId;
    uint32_t code;
  };
  std::vector<SystemBoxAnswer> mSystemBoxAnswers;
  // The keyboard listing raised the pause count when it opened; so did the option windows.
  bool mKeyboardListPaused = false;
  bool mCitySettingsPaused = false;
  bool mSoundOptionsPaused = false;
  bool mGraphicsOptionsPaused = false;
  bool mControlsDialogPaused = false;
  // The check-up open now; null when there is none.
  CheckupWindow* mpCheckupWindow = nullptr;
  bool mCheckupPaused = false;
};
