// The two cockpit panels of the flight screen drawn into a 640 x 480 screen image, on the
// generated data set: once with every reading changed before each draw, once with nothing
// changed, when a draw only composes the panels.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "Drovane/graphics/BackBuffer.h"
#include "Drovane/files/DataPaths.h"
#include "Drovane/graphics/DirectDrawObject.h"
#include "Drovane/toolkit/ContainerWindow.h"
#include "game/career/GameState.h"
#include "game/city/CellRecords.h"
#include "game/heli/fleet/HeliModel.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/world/WorldGlobals.h"
#include "platform/system/Process.h"
#include "screens/cockpit/CompassWindow.h"
#include "screens/cockpit/DashboardWindow.h"
#include "sound/Radio.h"

namespace {

// The screen with both panels where the cockpit puts them, and the helicopter they read.
class Cockpit {
public:
  Cockpit() {
    if (DDEnable() != 0) std::abort();
    gDataPaths.SetRoots("", platform::ToGamePath(HALVORINE_DATA_SET));
    GraphicWindow::defaultTransparentIndex = 254;
    gHeliModels[0].maxHitPoints = 100;
    gHeliModels[0].fuelCapacity = 100 * kFixedOne;
    HeliRec& heli = gHeliRecs[0];
    heli.parts[kHeliPartBody] = &mBody;
    heli.hitPoints = 100;
    heli.fuel = 50 * kFixedOne;
    gCurrentHeli = &heli;
    for (int i = 0; i < 4; ++i) mRadio.mStations.emplace_back(&mRadio);
    mScreen = std::make_unique<CBackBuffer>(640, 480);
    mRoot = std::make_unique<ContainerWindow>(platform::Rect{0, 0, 640, 480}, 0, mScreen.get(), nullptr, 1);
    mCompass = new CompassWindow({0, 355, 0, 355}, 1, mRoot.get(), &mRadio, nullptr, 1);
    mCompass->Initialize();
    mDashboard = new DashboardWindow({0, 398, 0, 398}, 2, mRoot.get(), nullptr, nullptr, 1);
    mDashboard->Initialize();
    if (!mDashboard->mpWork) std::abort();
  }
  ~Cockpit() {
    mRoot.reset();
    mScreen.reset();
    gCurrentHeli = nullptr;
    gHeliRecs[0] = HeliRec{};
    DDDisable();
  }

  // Every reading the panels show moves by one step.
  void ChangeEverything(int32_t step) {
    HeliRec& heli = gHeliRecs[0];
    heli.hitPoints = 100 - step % 100;
    heli.fuel = (step % 100) * kFixedOne;
    mBody.position.y = heli.groundHeight + (step % 30000) * kFixedOne;
    heli.actualSpeed = (step % 25) << 20;
    heli.headingAngle = (step % 3600) * kFixedOne;
    heli.spotlightHorizontal = (step % 1000 - 500) * kFixedOne;
    heli.spotlightVertical = (500 - step % 1000) * kFixedOne;
    SetMoney(step);
    SetPoints(step % 1000);
    mRadio.mStationIndex = step % 4;
    mRadio.mVolume = step % 10000;
  }
  void Draw() {
    mCompass->Draw();
    mDashboard->Draw();
  }

private:
  dyobj mBody;
  Radio mRadio;
  std::unique_ptr<CBackBuffer> mScreen;
  std::unique_ptr<ContainerWindow> mRoot;
  CompassWindow* mCompass = nullptr;
  DashboardWindow* mDashboard = nullptr;
};

void BM_PanelsEveryValueChanged(benchmark::State& state) {
  Cockpit cockpit;
  int32_t step = 0;
  for (auto _ : state) {
    cockpit.ChangeEverything(++step);
    cockpit.Draw();
  }
}
BENCHMARK(BM_PanelsEveryValueChanged);

void BM_PanelsOnlyCompose(benchmark::State& state) {
  Cockpit cockpit;
  cockpit.ChangeEverything(1);
  // Every reading taken once: from here on nothing differs.
  for (int i = 0; i < 32; ++i) cockpit.Draw();
  for (auto _ : state) cockpit.Draw();
}
BENCHMARK(BM_PanelsOnlyCompose);

}  // namespace
