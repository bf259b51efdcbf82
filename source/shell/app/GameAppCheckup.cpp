// The check-up offered when the player is back in the helicopter.
#include "Drovane/toolkit/ContainerWindow.h"
#include "game/career/GameState.h"
#include "game/heli/fleet/HangarTrades.h"
#include "screens/hangar/CheckupWindow.h"
#include "shell/app/GameApp.h"
#include "shell/app/GameAppFlight.h"
#include "shell/app/GameAppWindows.h"

namespace {

constexpr int32_t kOkReport = 1001;
constexpr int32_t kCancelReport = 1002;

}  // namespace

void CGameApp::OpenCheckupWindow() {
  if (!Windows().mpRootWindow || Windows().mpCheckupWindow) return;
  ++Flight().mPauseCount;
  Windows().mCheckupPaused = true;
  auto* window = new CheckupWindow({0, 0, 1, 1}, CheckupWindow::kWindowId, Windows().mpRootWindow, this, 1);
  window->Initialize();
  window->CenterInRect(*Windows().mpRootWindow);
  Windows().mpCheckupWindow = window;
}

// The window is forgotten before anything is spent, so a second report of it spends
// nothing. Each sum is taken from the money as it is applied; a total the money no longer
// covers spends nothing at all.
void CGameApp::CloseCheckupWindow(GraphicWindow* sender, int32_t code) {
  if (!Windows().mpCheckupWindow || sender != Windows().mpCheckupWindow || (code != kOkReport && code != kCancelReport))
    return;
  CheckupWindow* window = Windows().mpCheckupWindow;
  Windows().mpCheckupWindow = nullptr;
  if (code == kOkReport && window->Total() <= GetMoney()) {
    int32_t sums[3] = {};
    window->GetValues(sums);
    AddMoney(-sums[0]);
    HeliRepair(sums[0]);
    AddMoney(-sums[1]);
    HeliRefuel(sums[1]);
    AddMoney(-sums[2]);
    AddTeargas(sums[2]);
  }
  window->Close();
  LowerPauseCountFor(Windows().mCheckupPaused);
}

int32_t CGameApp::AnswerCheckup(GraphicWindow* sender, int32_t code, intptr_t) {
  CloseCheckupWindow(sender, code);
  return 1;
}
