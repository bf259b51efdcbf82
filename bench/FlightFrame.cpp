// One whole flight frame of the game as a player runs it: the world step, the 3D view, the
// panels, the compose and the present through SDL (its dummy driver when there is no
// display), over the default city at the deepest view, the helicopter hovering in the chase
// camera, in a 640 x 480 window and full screen; in CPU time per frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "Drovane/app/ProgramEntry.h"
#include "X/Objects/YAvatar.h"
#include "game/heli/HeliRec.h"
#include "game/world/ViewDepth.h"
#include "game/world/WorldGlobals.h"
#include "platform/Clock.h"
#include "shell/GameApp.h"

namespace {

constexpr uint32_t kFrameMs = 33;

// The game writes its preferences and log into a folder of its own, not the user's.
void KeepWrittenFilesAside() {
  static const std::string folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "halvorine-bench-XXXXXX").string();
    return std::string(mkdtemp(pattern.data()));
  }();
  setenv("HALVORINE_WRITE", folder.c_str(), 1);
  setenv("HALVORINE_DATA", HALVORINE_DATA_SET, 1);
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
}

// The game prepared and flying, its clock moved by hand one frame at a time.
class Flight {
public:
  explicit Flight(bool fullScreen) {
    KeepWrittenFilesAside();
    mClock.systemMs = 1000;
    platform::SetClockSource(&mClock);
    StoreCommandLine(fullScreen ? "-f" : "-w");
    mApp = std::make_unique<CGameApp>();
    gpApplication = mApp.get();
    if (mApp->Startup() != 0 || mApp->PrepareGame() != 0) return;
    mApp->mModeStack = {kModeStartup};
    mApp->EnterMode(kModeMainMenu);
    mApp->LeaveMode(kModeMainMenu);
    mFlying = mApp->EnterMode(kModeFlight) == 1 && mApp->mCockpitScreen.mFlightState == kFlightRunning &&
              SetViewDepth(kDefaultViewDepth) && BoardAndClimb();
  }
  ~Flight() {
    if (mApp && mApp->mpMainWindow) mApp->FinishGame();
    mApp.reset();
    gpApplication = nullptr;
    platform::SetClockSource(nullptr);
  }

  bool Flying() const { return mFlying; }
  void Frame() {
    mClock.systemMs += kFrameMs;
    mClock.counter += uint64_t{kFrameMs} * mClock.frequency / 1000;
    mApp->RunFrame();
  }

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
    Frame();
    if (gCurrentHeli != owned || gCameraMode != kCameraChase) return false;
    CommandMap& commands = mApp->mCockpitScreen.mCommandMap;
    commands.Hold(kIncreaseAltitude);
    for (int i = 0; i < 60; ++i) Frame();
    commands.Release(kIncreaseAltitude);
    return true;
  }

  static constexpr int32_t kIncreaseAltitude = 12;
  platform::ManualClock mClock;
  std::unique_ptr<CGameApp> mApp;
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
