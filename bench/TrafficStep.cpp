// The world step's traffic items on the default city: the sirens' reset, the autos' ticks,
// the sirens' update and the train's, the planes' and the boats' ticks, with the whole auto
// table placed around a viewer that circles the city's middle, so autos leave the range and
// are placed again as they would in flight, the five getaway cars started near it, the
// fifteen service vehicles dispatched to the roads around it (so the full table of 70 runs),
// and the train, both planes and the boats placed where they find room.
#include <benchmark/benchmark.h>

#include <cmath>

#include "Drovane/files/DataPaths.h"
#include "Drovane/base/GameRandom.h"
#include "game/camera/Camera.h"
#include "game/traffic/autos/Auto.h"
#include "game/traffic/autos/AutoTable.h"
#include "game/traffic/autos/CriminalAuto.h"
#include "game/traffic/services/ServiceVehicles.h"
#include "game/traffic/services/SirenSounds.h"
#include "game/traffic/offroad/Aircraft.h"
#include "game/traffic/offroad/Boat.h"
#include "game/traffic/offroad/BoatTable.h"
#include "game/traffic/offroad/PlaneTable.h"
#include "game/traffic/offroad/Train.h"
#include "game/traffic/offroad/TrainTable.h"
#include "game/world/ViewGrid.h"
#include "game/world/WorldFrameTime.h"
#include "game/world/WorldGlobals.h"
#include "game/world/WorldInit.h"
#include "platform/files/DataRoots.h"

namespace {

constexpr int kStepsPerSecond = 30;

void MoveViewer(int step) {
  const double angle = step * 2 * 3.14159265358979 / (120.0 * kStepsPerSecond);
  const int x = 64 + static_cast<int>(20 * std::cos(angle)), y = 64 + static_cast<int>(20 * std::sin(angle));
  const Vec3 eye{(x * 64 - 8192 + 32) * kFixedOne, 300 * kFixedOne, (8192 - y * 64 - 32) * kFixedOne};
  SetViewerPose(eye, static_cast<Fixedpoint>(std::lround(angle * 1800 / 3.14159265358979)) * kFixedOne, 0);
}

void TrafficStep(int step) {
  MoveViewer(step);
  P3SirenSoundReset();
  P3AutoTickAll();
  P3SirenSoundUpdate();
  P3TrainTickAll();
  P3PlaneTickAll();
  P3BoatTickAll();
}

// Each getaway car at a road around the tiles near the viewer after a minute (44, 64); the
// count started.
int StartGetawayCars() {
  int started = 0;
  for (int tile = 0; tile < 64 && started < kKindSlots; ++tile) {
    started += P3StartCriminalCar(-1, started, 40 + tile % 8, 60 + tile / 8);
  }
  return started;
}

// The train, the planes and the boats that stand on the map.
int PlacedOffroadVehicles() {
  int placed = 0;
  for (const Train* train : gTrainTable) placed += train && train->placed;
  for (const Aircraft* plane : gPlaneTable) placed += plane && plane->placed;
  for (const Boat* boat : gBoatTable) placed += boat && boat->placed;
  return placed;
}

// Every service vehicle sent to a tile near the viewer after a minute, the police cars in
// pursuit and to a scene by turns; the count sent.
int DispatchServiceVehicles() {
  int sent = 0;
  for (int i = 0; i < kKindSlots; ++i) {
    const int x = 40 + 2 * i, y = 60 + i;
    sent += P3FireTruckDispatch(1, 4, x, y);
    sent += P3AmbulanceDispatch(2, 4, x + 1, y);
    sent += P3PoliceDispatch(i % 2 ? 3 : 4, i % 2 ? 3 : 4, x, y + 1);
  }
  return sent;
}

int PlacedAutos() {
  int placed = 0;
  for (const Auto* car : gAutoTable) placed += car && car->IsPlaced();
  return placed;
}

void BM_TrafficStep(benchmark::State& state) {
  gDataPaths.SetRoots(platform::SecondDataRoot(), platform::SecondDataRoot());
  if (WorldInit() != 1) {
    state.SkipWithError("the world did not start on the default data set");
    return;
  }
  GameSeedRand(54);
  gSecondPlaneSwitch = 1;
  FrameStep = kFixedOne / kStepsPerSecond;
  int step = 0;
  // A minute of traffic first, so the table is placed.
  for (; step < 60 * kStepsPerSecond; ++step) TrafficStep(step);
  const int getaways = StartGetawayCars();
  const int services = DispatchServiceVehicles();
  for (auto _ : state) TrafficStep(step++);
  state.counters["placed"] = PlacedAutos();
  state.counters["getaways"] = getaways;
  state.counters["offroad"] = PlacedOffroadVehicles();
  state.counters["services"] = services;
}

}  // namespace

BENCHMARK(BM_TrafficStep)->Unit(benchmark::kMicrosecond);
