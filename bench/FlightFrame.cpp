// One whole flight frame of the game as a player runs it: the world step, the 3D view, the
// panels, the compose and the present through SDL (its dummy driver when there is no
// display), over the default city at the deepest view, the helicopter hovering in the chase
// camera, in a 640 x 480 window and full screen; in CPU time per frame.
#include <benchmark/benchmark.h>

#include <memory>

#include "HeadlessGame.h"
#include "X/Objects/YAvatar.h"
#include "game/heli/HeliRec.h"
#include "game/world/ViewDepth.h"
#include "game/world/WorldGlobals.h"
#include "shell/GameApp.h"

namespace {

constexpr uint32_t kFrameMs = 33;

// The game prepared and flying.
class Flight {
public:
  explicit Flight(bool fullScreen) : mGame([] { return std::make_unique<CGameApp>(); }, fullScreen ? "-f" : "-w") {
    if (!mGame.Prepared()) return;
    CGameApp& app = mGame.App();
    app.mModeStack = {kModeStartup};
    app.EnterMode(kModeMainMenu);
    app.LeaveMode(kModeMainMenu);
    mFlying = app.EnterMode(kModeFlight) == 1 && app.mCockpitScreen.mFlightState == kFlightRunning &&
              SetViewDepth(kDefaultViewDepth) && BoardAndClimb();
  }

  bool Flying() const { return mFlying; }
  void Frame() { mGame.Frame(kFrameMs); }

private:
  // The player starts on foot beside the helicopter the game gave it (the current one):
  // it steps up to it, boards it (which turns the camera to the chase view) and climbs for
  // two seconds.
  bool BoardAndClimb() {
    Frame();
    YAvatar* avatar = TheAvatar();
    HeliRec* owned = gCurrentHeli;
    const dyobj* heli = owned ? HeliBody(*owned) : nullptr;
    if (!avatar || !heli) return false;
    avatar->Appear({heli->position.x + kFixedOne, heli->position.y, heli->position.z}, 0);
    // The world steps every 80 ms: the boarding waits for the next step.
    for (int i = 0; i < 3 && gCameraMode != kCameraChase; ++i) Frame();
    if (gCurrentHeli != owned || gCameraMode != kCameraChase) return false;
    CommandMap& commands = mGame.App().mCockpitScreen.mCommandMap;
    commands.Hold(kIncreaseAltitude);
    for (int i = 0; i < 60; ++i) Frame();
    commands.Release(kIncreaseAltitude);
    return true;
  }

  static constexpr int32_t kIncreaseAltitude = 12;
  HeadlessGame mGame;
  bool mFlying = false;
};

void BM_FlightFrame(benchmark::State& state) {
  Flight flight(state.range(0) != 0);
  if (!flight.Flying()) {
    state.SkipWithError("the game did not fly on the default data set");
    return;
  }
  // The first frames load what the view meets first; the frame measured is a settled one.
  for (int i = 0; i < 30; ++i) flight.Frame();
  for (auto _ : state) flight.Frame();
}
BENCHMARK(BM_FlightFrame)->ArgName("fullScreen")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
