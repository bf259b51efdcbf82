/*
 * Creates the ambulances, fire trucks and police cars into their kind tables and sends them out.
 * Create stores a vehicle in the first empty entry of its kind's table only after Init succeeds
 * and its icon is made with the light bar hidden. CreateGroup fills up to five consecutive auto
 * slots per kind. Dispatch hands a station list and an EmergencyVehicle view of the kind table to
 * the station dispatch. P3DispatchEmergencyVehicle rejects tiles outside the city, then chooses
 * the kind's dispatch by number.
 */
#include "game/traffic/services/ServiceVehicles.h"

#include <array>
#include <memory>

#include "game/city/CityArrays.h"
#include "game/traffic/TrafficAssert.h"
#include "game/traffic/autos/AutoTable.h"
#include "game/traffic/services/Ambulance.h"
#include "game/traffic/services/DispatchFailSound.h"
#include "game/traffic/services/FireTruck.h"
#include "game/traffic/services/PoliceCar.h"
#include "game/traffic/services/StationDispatch.h"
#include "game/traffic/services/StationList.h"
#include "game/world/WorldLighting.h"
#include "pel3d/bodies/Lighting.h"

namespace {

constexpr int32_t kPerKind = 5;
using KindTable = std::array<EmergencyVehicle*, kKindSlots>;

// The icons are copies of their own: the world's lighting reaches them through this hook.
void RelightIcons() {
  // A null entry or a vehicle without an icon body is skipped.
  for (ServiceKind kind : {kKindAmbulance, kKindPoliceCar, kKindFireTruck}) {
    for (Auto* vehicle : gKindTables[kind]) {
      auto* service = static_cast<EmergencyVehicle*>(vehicle);
      if (service && service->dispatchIcon.body) LightBodyFaces(service->dispatchIcon.body);
    }
  }
}

template <typename Kind>
int32_t Create(int32_t slot, ServiceKind kind) {
  Auto** entry = nullptr;
  // A full kind table, or a slot outside the auto table, returns 0 before any vehicle is built.
  for (Auto*& place : gKindTables[kind]) {
    if (!place) {
      entry = &place;
      break;
    }
  }
  if (!entry || slot < 0 || slot >= kAutoSlots) return 0;
  auto vehicle = std::make_unique<Kind>();
  // On a failed Init the unique_ptr destroys the vehicle, so the table entry stays empty.
  if (!vehicle->Init(slot)) return 0;
  vehicle->MakeIcon();
  vehicle->HideLightBar();
  *entry = vehicle.release();
  return 1;
}

template <typename Kind>
int32_t CreateGroup(int32_t slot, ServiceKind kind) {
  int32_t made = 0;
  while (made < kPerKind && Create<Kind>(slot + made, kind)) ++made;
  return slot + made;
}

KindTable TableOf(ServiceKind kind) {
  KindTable table{};
  // Each entry is cast one by one, and empty entries stay null.
  for (size_t i = 0; i < table.size(); ++i) table[i] = static_cast<EmergencyVehicle*>(gKindTables[kind][i]);
  return table;
}

int32_t Dispatch(StationList* list, ServiceKind kind, int32_t dispatchKind, int32_t state, int32_t x, int32_t y) {
  const KindTable table = TableOf(kind);
  return P3StationDispatch(list, x, y, dispatchKind, state, table.data(), kKindSlots);
}

}  // namespace

int32_t P3AmbulanceCreate(int32_t slot) { return Create<Ambulance>(slot, kKindAmbulance); }
int32_t P3FireTruckCreate(int32_t slot) { return Create<FireTruck>(slot, kKindFireTruck); }
int32_t P3PoliceCreate(int32_t slot) { return Create<PoliceCar>(slot, kKindPoliceCar); }

int32_t P3CreateServiceVehicles(int32_t firstSlot) {
  int32_t slot = CreateGroup<PoliceCar>(firstSlot, kKindPoliceCar);
  slot = CreateGroup<FireTruck>(slot, kKindFireTruck);
  slot = CreateGroup<Ambulance>(slot, kKindAmbulance);
  // Registered once, after all three groups exist.
  AddCopiedBodiesRelight(RelightIcons);
  return slot;
}

int32_t P3AmbulanceDispatch(int32_t kind, int32_t state, int32_t x, int32_t y) {
  return Dispatch(gAmbulanceList, kKindAmbulance, kind, state, x, y);
}

int32_t P3FireTruckDispatch(int32_t kind, int32_t state, int32_t x, int32_t y) {
  return Dispatch(gFireList, kKindFireTruck, kind, state, x, y);
}

int32_t P3PoliceDispatch(int32_t kind, int32_t state, int32_t x, int32_t y) {
  return Dispatch(gPoliceList, kKindPoliceCar, kind, state, x, y);
}

void P3DispatchEmergencyVehicle(int32_t kind, int32_t state, int32_t x, int32_t y) {
  // Over the land around the city there is no road to send anything along.
  if (x < 0 || y < 0 || x >= kCitySize || y >= kCitySize) {
    PlayDispatchFailSound();
    return;
  }
  switch (kind) {
    case 1: P3FireTruckDispatch(kind, state, x, y); return;
    case 2: P3AmbulanceDispatch(kind, state, x, y); return;
    case 3:
    // Kinds 3 and 4 both send a police car, and the kind number itself is passed on to the station
    // dispatch.
    case 4: P3PoliceDispatch(kind, state, x, y); return;
    default: TRAFFIC_CHECK(false, "dispatch of no known vehicle kind", "P3emrvcl"); return;
  }
}
