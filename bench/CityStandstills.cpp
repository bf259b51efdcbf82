// The living city left to itself for ten minutes, 24 times with a new seed each: the whole
// game in a user game over Pengland, nothing drawn, stepped at the headless game's 100 ms
// frames, the player standing on foot in the middle of the city so that the viewer is there,
// the city's own missions rolling as they do in play. Counts the runs in which a car stood
// still for more than a minute outside a kerb stop, a traffic-jam mission or a crew's wait,
// and the longest such standstill; each one is printed with its car and tile. One iteration
// is one run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#include "Drovane/base/GameRandom.h"
#include "HeadlessGame.h"
#include "X/Objects/pool/YAvatar.h"
#include "game/traffic/autos/Auto.h"
#include "game/traffic/offroad/Train.h"
#include "game/traffic/offroad/TrainTable.h"
#include "screens/menus/MenuWindow.h"
#include "scenario/LivingCityWatch.h"
#include "shell/app/GameApp.h"
#include "shell/app/GameAppDisplay.h"
#include "shell/app/GameAppModes.h"
#include "sound/Radio.h"

namespace {

constexpr uint32_t kFrameMs = 100;
constexpr int kFramesPerSecond = 1000 / kFrameMs;
constexpr int kRunSeconds = 10 * 60;
constexpr int kRuns = 24;
constexpr Fixedpoint kLongest = 60 * kFixedOne;
constexpr int32_t kCentreTile = 64;

// What the runs carried, to show the load was there: autos on the road and the train on the
// map, in seconds summed over the runs.
struct Load {
  double autoSeconds = 0;
  double trainSeconds = 0;
};

// The game with nothing drawn, in a window on a desktop large enough for one (as the
// scenarios run it), so that no frame is presented full screen.
class UndrawnApp : public CGameApp {
public:
  UndrawnApp() { Display().mDesktopMode = {1024, 768, 8}; }
  void DrawGameFrame() override {}
};

// A user game over Pengland, the player standing in the middle of the city.
class CityRun {
public:
  explicit CityRun(int seed) : mGame([] { return std::make_unique<UndrawnApp>(); }, "-w") {
    if (!mGame.Prepared()) return;
    CGameApp& app = mGame.App();
    app.Modes().mModeStack = {kModeStartup};
    gRadio.mEnabled = 0;  // the radio would draw on the game's random numbers
    app.EnterMode(kModeMainMenu);
    app.DoMainMenuChoice(kMenuCancelled);
    if (app.CurrentMode() != kModeFlight || !TheAvatar()) return;
    GameSeedRand(seed);
    TheAvatar()->AppearAtCell(kCentreTile, kCentreTile, 0, 0, 0);
    mRunning = true;
  }
  bool Running() const { return mRunning; }
  void Frame() { mGame.Frame(kFrameMs); }

private:
  HeadlessGame mGame;
  bool mRunning = false;
};

// One run; the standstills beyond the limit, or nothing when the game did not start.
std::optional<std::vector<StandstillWatch::Standstill>> TenMinutes(int seed, Load& load) {
  CityRun run(seed);
  if (!run.Running()) return std::nullopt;
  StandstillWatch watch;
  for (int frame = 0; frame < kRunSeconds * kFramesPerSecond; ++frame) {
    run.Frame();
    watch.Observe(kFixedOne / kFramesPerSecond);
    if (frame % kFramesPerSecond) continue;
    load.autoSeconds += static_cast<double>(
        std::count_if(gAutoTable.begin(), gAutoTable.end(), [](const Auto* car) { return car && car->IsPlaced(); }));
    load.trainSeconds += gTrainTable[0] && gTrainTable[0]->placed ? 1 : 0;
  }
  return watch.LongerThan(kLongest);
}

void BM_CityStandstills(benchmark::State& state) {
  int run = 0, runsWithStandstills = 0;
  Fixedpoint longest = 0;
  Load load;
  for (auto _ : state) {
    const auto found = TenMinutes(++run, load);
    if (!found) {
      state.SkipWithError("the game did not start a user game on the default data set");
      return;
    }
    runsWithStandstills += found->empty() ? 0 : 1;
    for (const auto& standstill : *found) {
      std::fprintf(stderr, "run %d: %s\n", run, StandstillWatch::Describe(standstill).c_str());
      longest = std::max(longest, standstill.seconds);
    }
  }
  state.counters["runs"] = run;
  state.counters["runsOverAMinute"] = runsWithStandstills;
  state.counters["longestSeconds"] = longest / 65536.0;
  state.counters["autosPlaced"] = load.autoSeconds / (run * kRunSeconds);
  state.counters["trainOnMap"] = load.trainSeconds / (run * kRunSeconds);
}

}  // namespace

BENCHMARK(BM_CityStandstills)->Iterations(kRuns)->Unit(benchmark::kSecond);
