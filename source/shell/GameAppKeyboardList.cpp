// The keyboard listing: every command of the flight screen with its keys.
#include "Drovane/toolkit/ContainerWindow.h"
#include "screens/KeyboardListWindow.h"
#include "shell/GameApp.h"

void CGameApp::OpenKeyboardList() {
  if (!mpRootWindow || mpRootWindow->FindChild(KeyboardListWindow::kWindowId)) return;
  ++mPauseCount;
  mKeyboardListPaused = true;
  auto* window = new KeyboardListWindow(mpRootWindow, this);
  window->Initialize();
  window->CenterInRect(*mpRootWindow);
  window->AddBindings(mCockpitScreen.mCommandMap.Bindings());
}

// The window closes itself after its report.
void CGameApp::CloseKeyboardList() {
  if (!mKeyboardListPaused) return;
  mKeyboardListPaused = false;
  if (mPauseCount > 0) --mPauseCount;
}
