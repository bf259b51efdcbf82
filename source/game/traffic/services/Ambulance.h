#pragma once
#include "game/traffic/services/EmergencyVehicle.h"

// The ambulance: to the scene with its siren, the crew out at the kerb, back aboard or
// called off when its time is up, then home.
class Ambulance : public EmergencyVehicle {
public:
  Ambulance();
  void Drive() override;

private:
  void KerbStop();
  void ToScene();
  void AtScene();
  // Leaves the scene for home when the way is clear.
  bool LeaveWhenClear();
};
