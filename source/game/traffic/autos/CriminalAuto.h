#pragma once
#include <cstdint>

#include "game/traffic/autos/Auto.h"

// The getaway car of the criminal missions: unplaced until its mission starts it at a tile;
// then it drives off, looks for a building of its crime's kind, stops there and lets its
// driver out, and flees at twice its speed while the helicopter hails it.
class CriminalAuto : public Auto {
public:
  enum State : int32_t { kDrivingOff = 0, kLookingForTarget = 1, kFleeing = 2, kDriverOut = 3, kDone = 4 };
  static constexpr int32_t kKinds = 5;

  CriminalAuto();

  void UpdateMode(int32_t cause) override;
  void ComputeTargetSpeed() override;
  void Drive() override;
  // A criminal car is placed only by its mission.
  void PickRandomGoal() override;
  void SaveRecord(AutoRecord& record) const override;
  const char* CheckRecord(const AutoRecord& record) const override;
  void LoadRecord(const AutoRecord& record) override;

  // Sets off for the mission: state 0, the kind of building it aims at, a new state timer.
  void Start(int32_t mission, int32_t buildingKind);

  int32_t state = kDrivingOff;
  int32_t kind = 0;
  Fixedpoint stateTimer = 0;
  Fixedpoint fleeTimer = 0;

private:
  void ReportPlace() const;
  void NewStateTimer();
  void DriveOff();
  void LookForTarget();
  void Flee();
  void WaitForDriver();
  // Done with its mission: off the road once out of the viewer's range, on the move until then.
  void DriveOutOfRange();
  // Lets the driver out at the kerb: state 3, or 4 when no point takes him.
  void LetOut();
  bool TargetNearby() const;
};

// Whether the building id (a tile's XBLD byte) is a target of the crime's kind (0-4).
bool IsCriminalTarget(int32_t kind, uint8_t buildingId);

// A criminal car for the slot, added to the criminal kind table; nonzero on success.
int32_t P3CriminalCreate(int32_t slot);
// The world start's five criminal cars from the slot on, until one fails; the count made.
int32_t P3CreateCriminalCars(int32_t firstSlot);
// Places the first free criminal car at or around the tile for the mission, aiming at a
// building of the kind (0-4); 1, or 0 when no car is free, the kind is unknown or no road
// is near.
int32_t P3StartCriminalCar(int32_t missionId, int32_t kind, int32_t tileX, int32_t tileY);
// The getaway cars of a mission given up are done with it: each leaves the road once out of
// the viewer's range, free for the next crime.
void P3EndCriminalCar(int32_t missionId);
