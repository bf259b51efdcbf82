/*
 * Provides a people service that records only the ids passed to KickOutOfHeli. Everything else is
 * a no-op or returns a fixed "none" value (-1, 0 or false). Constructing it installs it as the
 * people service and destroying it uninstalls it, so its scope sets how long tests see it.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "game/people/PeopleServices.h"

// People that only note whom the cockpit put out of the helicopter; installed for its life.
class KickOutRecorder : public PeopleServices {
public:
  // Only one service is installed at a time, so these recorders must not overlap in time.
  KickOutRecorder() { InstallPeopleServices(this); }
  ~KickOutRecorder() override { InstallPeopleServices(nullptr); }

  // Keeps every id in call order, repeats included, and always reports success.
  int32_t KickOutOfHeli(int32_t personId) override {
    kickedOut.push_back(personId);
    return 1;
  }

  void RegisterFigureParms() override {}
  void Init() override {}
  void Shutdown() override {}
  void SleepAll() override {}
  void AvatarWake(int32_t, int32_t, Fixedpoint, Fixedpoint) override {}
  void AvatarSimulate() override {}
  void Tick() override {}
  void UserAppear(const Vec3&, Fixedpoint, const Vec3*) override {}
  void UserAppearAtCell(int32_t, int32_t, Fixedpoint, Fixedpoint) override {}
  void CheckAvatarNearHeli() override {}
  void SetDetailLevel(Fixedpoint) override {}
  // Returning -1 for both cells means the avatar has no cell.
  int32_t AvatarCellX() override { return -1; }
  int32_t AvatarCellY() override { return -1; }
  int32_t StartMission(int32_t, int32_t, int32_t, int32_t, int32_t, dyobj*, const Vec3*) override { return -1; }
  void KillMissionPeople(int32_t) override {}
  // Returns false and leaves both out parameters as they were.
  bool RiotCenter(int32_t, int32_t&, int32_t&) override { return false; }
  int32_t KindFlagClear(const dyobj&) override { return 0; }
  void HitDispatch(int32_t, dyobj*, dyobj&, int32_t) override {}

  std::vector<int32_t> kickedOut;
};
