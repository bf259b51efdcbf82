#pragma once
#include "X/Behavior/PeopleBehaviors.h"
#include "game/people/PeopleServices.h"

// The people library as the game sees it: the pool of 100 people and the player's person,
// their start with the world and their end, the per-frame simulation, the player stepping in
// and out of the helicopter, and the hits. The shell installs one at start-up.
class PeopleLibrary : public PeopleServices {
public:
  ~PeopleLibrary() override;

  void RegisterFigureParms() override;
  void Init() override;
  void Shutdown() override;
  void SleepAll() override;
  void AvatarWake(int32_t cellX, int32_t cellY, Fixedpoint offsetX, Fixedpoint offsetZ) override;
  void AvatarSimulate() override;
  void Tick() override;
  void UserAppear(const Vec3& place, Fixedpoint heading, const Vec3* vector) override;
  void UserAppearAtCell(int32_t cellX, int32_t cellY, Fixedpoint offsetX, Fixedpoint offsetZ) override;
  void AvatarRideHeli() override;
  void CheckAvatarNearHeli() override;
  void SetDetailLevel(Fixedpoint speed) override;
  int32_t AvatarCellX() override;
  int32_t AvatarCellY() override;
  int32_t KickOutOfHeli(int32_t personId) override;
  int32_t StartMission(int32_t bodyType, int32_t kind, int32_t cellX, int32_t cellY, int32_t missionId,
                       dyobj* onTopOf, const Vec3* place) override;
  void KillMissionPeople(int32_t missionId) override;
  void ReleaseMissionPeople(int32_t missionId) override;
  void ReleaseCrew(int32_t vehicleSlot) override;
  bool RiotCenter(int32_t missionId, int32_t& cellX, int32_t& cellY) override;
  int32_t KindFlagClear(const dyobj& person) override;
  void HitDispatch(int32_t hitterType, dyobj* hitter, dyobj& person, int32_t detail) override;
  void DrawFace(const DrawBlock& block) override;

  // Starts the people with the behaviour file at the path (Init takes "People.df" of the
  // people's data folder); the trees' random numbers start from the seed.
  void InitWith(const char* behaviourPath, uint32_t seed);

private:
  void FreePeople();

  PeopleBehaviors mBehaviors;
  bool mInitialised = false;
};

// The people's seed at start: the current second plus its milliseconds, and 1 for a sum of 0
// (a seed of 0 would make every draw 0).
uint32_t PeopleSeed(uint32_t second, uint32_t millisecond);

// Installs the program's one people library as the game's people (the shell, at start-up).
void InstallPeopleLibrary();
