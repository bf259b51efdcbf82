#pragma once
#include "X/Objects/person/PersonMove.h"
#include "X/Objects/pool/AvatarControls.h"
#include "X/Objects/pool/YObject.h"

struct HeliRec;

// The player's own person on foot (id 32000): walked by the player's commands, not by a
// tree; it boards a parked helicopter it walks up to, and picks up and carries a person who
// waits to be taken along (mission kind 6).
class YAvatar : public YObject {
public:
  // Within this of a parked helicopter's footprint, along the body's axes, the person boards it.
  static constexpr Fixedpoint kBoardingReach = 4 * kFixedOne;

  explicit YAvatar(TreeSource* source);

  void gotosleep() override;
  // Wakes the sleeping person riding, unseen, in the player's helicopter, placed at the
  // cell's centre plus the offsets (the world reset, after the camera's).
  void WakeInHeli(int32_t cellX, int32_t cellY, Fixedpoint offsetX, Fixedpoint offsetZ);
  // One frame on foot (visible) or riding the player's helicopter (invisible).
  void Step();
  // Stands the person in the cell: its centre plus the offsets, on the ground.
  void AppearAtCell(int32_t cellX, int32_t cellY, Fixedpoint offsetX, Fixedpoint offsetZ, Fixedpoint heading);
  // Stands the person at the place (its cell from the place), seen, facing the heading.
  void Appear(const Vec3& place, Fixedpoint heading);
  // The person rides the helicopter unseen, where it stands (boarding, or a loaded game that
  // puts the player aboard).
  void RideHeli(HeliRec& heli);

  AvatarMotion& Motion() { return mMotion; }
  int32_t LastMoveResult() const { return mLastMove; }
  // The person carried, or null.
  YObject* Toted() const;

private:
  void StepOnFoot();
  void ChooseGait(bool running);
  MoveOutcome Walk();
  void UpdateFacing();
  void CheckToting();
  // Boards a parked helicopter within reach of the person or that the last step ran into.
  bool TryBoarding(const MoveOutcome& outcome);
  void BoardHeli(HeliRec& heli);
  void PutAboard(YObject& toted, HeliRec& heli);
  void PickUp(YObject& other);

  AvatarMotion mMotion;
  int32_t mLastMove = kMoveDone;
  int32_t mFrameCounter = 0;
  const YObject* mRefusedAboard = nullptr;  // the carried person a full cabin refused last
};

// The player's person while the people run: made by the people's start, given back at their
// end.
YAvatar* CreateAvatar(TreeSource* source);
void DestroyAvatar();
YAvatar* TheAvatar();
