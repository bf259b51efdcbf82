#pragma once
#include <cstdint>
#include <vector>

// A body the traffic makes its vehicles from, and what it is for.
struct VehicleBody {
  int32_t id;
  const char* what;
};

// The bodies the traffic makes its vehicles from: the cars, the service vehicles and their
// dispatch icons, the train, the boats and the planes. An object set that reads well but
// lacks one would fail the vehicle's making every time it is placed.
std::vector<VehicleBody> NeededVehicleBodies();
