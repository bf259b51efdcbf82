#pragma once
#include "TrafficWorld.h"
#include "game/people/PeopleServices.h"
#include "game/radar/RadarBlips.h"
#include "game/traffic/autos/AutoTable.h"
#include "game/traffic/services/Ambulance.h"
#include "game/traffic/services/FireTruck.h"
#include "game/traffic/services/PoliceCar.h"
#include "game/traffic/services/StationList.h"

// The grid city of TrafficWorld with stations of its own, its station lists made, and the
// crews recorded (every offer accepted unless the test says otherwise).
class ServiceWorld : public TrafficWorld {
protected:
  void SetUp() override {
    TrafficWorld::SetUp();
    people.acceptFrom = 0;
    InstallPeopleServices(&people);
  }
  void TearDown() override {
    TrafficWorld::TearDown();
    P3FreeStationLists();
    ClearMapBlips();
    InstallPeopleServices(nullptr);
  }

  // A 3 x 3 building of the kind whose first tile is (x, y), clipped to the map.
  void Building(int x, int y, uint8_t kind) {
    for (int i = x; i < std::min(x + 3, kCitySize); ++i) {
      for (int j = y; j < std::min(y + 3, kCitySize); ++j) city->auxPtr1[i][j] = kind;
    }
  }
  // The grid with a hospital west of the N-S road (its road tile (40, 36)), a police station
  // south of the middle E-W road ((38, 40)) and a fire station north of the south one
  // ((45, 50)).
  void StartWithStations() {
    Building(41, 35, kHospital);
    Building(37, 41, kPoliceStation);
    Building(44, 51, kFireStation);
    StartGrid();
    P3CreateStationLists();
  }
  template <typename Kind>
  static Kind& Vehicle(ServiceKind kind, int i = 0) {
    return static_cast<Kind&>(*gKindTables[kind][static_cast<size_t>(i)]);
  }
  static Ambulance& FirstAmbulance() { return Vehicle<Ambulance>(kKindAmbulance); }
  static FireTruck& FirstFireTruck() { return Vehicle<FireTruck>(kKindFireTruck); }
  static PoliceCar& FirstPoliceCar() { return Vehicle<PoliceCar>(kKindPoliceCar); }
  // Ticks the vehicle until the condition holds, at most so many frames; whether it held.
  template <typename Condition>
  static bool RunUntil(Auto& car, int frames, Condition condition) {
    for (int i = 0; i < frames && !condition(); ++i) car.Tick();
    return condition();
  }

  PeopleRecorder people;
};

inline bool SameTileOf(GridLoc tile, int x, int y) { return tile.x == x && tile.y == y; }

// Whether the dynamic object stands in the cell of the tile.
inline bool InCellOf(const dyobj& object, GridLoc tile) {
  return IsInCell(CellOfTile(tile.x, tile.y), object);
}
