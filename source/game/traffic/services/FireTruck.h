#pragma once
#include "game/traffic/services/EmergencyVehicle.h"

struct FireObject;

// The fire truck: to the scene with its siren, then it looks for a fire around its icon's
// tile and sprays it, fire after fire, until none is left; then its crew climbs back aboard
// (state 1) and it goes home. Without a fire it goes home at once.
class FireTruck : public EmergencyVehicle {
public:
  FireTruck();
  void Drive() override;

  // Looks for a fire on the tiles around the tile (not the tile itself): a burning flame of a
  // burning cell, picked at random among the first cell's, else a burning object there.
  bool FindFire(GridLoc tile);
  // Aims the water at the target: the aim vector and the distance to it.
  void AimAtFire();
  // One frame of spraying; false when no fire is left to spray.
  bool Spray();

  int32_t firstWord = 0;
  FireObject* targetFire = nullptr;
  dyobj* currentDyObjFire = nullptr;
  Fixedpoint targetDistance = 0;
  Vec3 aim{};
  int32_t lastWord = 0;

protected:
  void SaveKind(AutoRecord& record) const override;
  const char* CheckKind(const AutoRecord& record) const override;
  void LoadKind(const AutoRecord& record) override;
  size_t KindEnd() const override;

private:
  void ToScene();
  // Working at its scene for as long as the fire burns, the truck stands at the kerb there
  // where it may, or the traffic behind it, another service vehicle too, would be held. True
  // while it still pulls over; held on the way, or come to its tile's end, it stops there.
  bool PullsOverAtScene();
  void GoHome();
  // The fire is out: the crew is called back aboard, or the truck goes when none is out.
  void CallCrewBack();
  // Waits for the crew's answer, then goes home.
  void AwaitBoarding();
  bool FindInCell(const cell_info& cell, int32_t& seen);
};
