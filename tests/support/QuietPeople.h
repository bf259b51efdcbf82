/*
 * A PeopleServices in which each call does nothing, void calls return at once and queries report
 * nothing found, so a test overrides only what it records.
 */
#pragma once
#include <cstdint>

#include "game/people/PeopleServices.h"

// People that take part in nothing and answer "none" to every question; a test derives from it
// and overrides only the calls it records.
class QuietPeople : public PeopleServices {
public:
  void RegisterFigureParms() override {}
  void Init() override {}
  void Shutdown() override {}
  void SleepAll() override {}
  void AvatarWake(int32_t, int32_t, Fixedpoint, Fixedpoint) override {}
  void AvatarSimulate() override {}
  void Tick() override {}
  void UserAppear(const Vec3&, Fixedpoint, const Vec3*) override {}
  void UserAppearAtCell(int32_t, int32_t, Fixedpoint, Fixedpoint) override {}
  void AvatarRideHeli() override {}
  void CheckAvatarNearHeli() override {}
  void SetDetailLevel(Fixedpoint) override {}
  // Both cell queries answer -1 for no avatar cell.
  int32_t AvatarCellX() override { return -1; }
  int32_t AvatarCellY() override { return -1; }
  int32_t KickOutOfHeli(int32_t) override { return 0; }
  // -1 for no mission started; the object and position arguments are never read.
  int32_t StartMission(int32_t, int32_t, int32_t, int32_t, int32_t, dyobj*, const Vec3*) override { return -1; }
  void KillMissionPeople(int32_t) override {}
  void ReleaseMissionPeople(int32_t) override {}
  void ReleaseCrew(int32_t) override {}
  // Returns false for no riot and leaves both output coordinates as the caller set them.
  bool RiotCenter(int32_t, int32_t&, int32_t&) override { return false; }
  int32_t KindFlagClear(const dyobj&) override { return 0; }
  void HitDispatch(int32_t, dyobj*, dyobj&, int32_t) override {}
  void DrawFace(const DrawBlock&) override {}
};
