#pragma once
#include <cstdint>

#include "pel3d/math/FixedPoint.h"
#include "pel3d/math/Vec3.h"

struct DrawBlock;
struct dyobj;

// What the world, the helicopter, the missions, the vehicles and the hit dispatch need of the
// city's people and of the player's person on foot. The people library implements it and the
// shell installs it at start-up; until then (and in tests that install a recorder of their
// own) the calls below reach nothing and answer "none".
//
// Person ids: 0 to 99 the pool of people, 32000 the player's person.
class PeopleServices {
public:
  virtual ~PeopleServices() = default;

  // The world's start and end.
  // Registers the people's seven tuning values ("Figure Parms"), before the tuning file is read.
  virtual void RegisterFigureParms() = 0;
  // Loads bodies, animations and trees and makes the 100 people and the player's person, all
  // asleep (on the world's loading thread).
  virtual void Init() = 0;
  // Frees everything Init made.
  virtual void Shutdown() = 0;

  // The world's reset.
  // Puts every person and the player's person to sleep.
  virtual void SleepAll() = 0;
  // Wakes the player's person at the cell's centre plus the offsets, riding the player's
  // helicopter unseen.
  virtual void AvatarWake(int32_t cellX, int32_t cellY, Fixedpoint offsetX, Fixedpoint offsetZ) = 0;

  // The world's step.
  // One step of the player's person: on foot, or riding along in the helicopter.
  virtual void AvatarSimulate() = 0;
  // One step of every awake person (trees run on their own fixed tick).
  virtual void Tick() = 0;

  // The player and the helicopter.
  // The player steps out: the person appears at the place facing the heading (tenths of a
  // degree); with a vector it also takes one move along it.
  virtual void UserAppear(const Vec3& place, Fixedpoint heading, const Vec3* vector) = 0;
  // The person appears at the cell's centre plus the offsets, on the ground (leaving a wreck).
  virtual void UserAppearAtCell(int32_t cellX, int32_t cellY, Fixedpoint offsetX, Fixedpoint offsetZ) = 0;
  // A loaded game puts the player aboard the current helicopter: the person rides it unseen.
  virtual void AvatarRideHeli() = 0;
  // At touchdown: reports a person more than one cell from the player's helicopter.
  virtual void CheckAvatarNearHeli() = 0;
  // The speed of the player's craft (16.16) sets how far apart the people's checks are spaced.
  virtual void SetDetailLevel(Fixedpoint speed) = 0;
  // The cell of the player's person.
  virtual int32_t AvatarCellX() = 0;
  virtual int32_t AvatarCellY() = 0;
  // Sets the passenger down beside the helicopter it rides: 1, or 0 when it rides nothing.
  virtual int32_t KickOutOfHeli(int32_t personId) = 0;

  // Missions and vehicles.
  // Wakes a free person on a mission of the kind (body type or -1; at the cell or -1, -1; on
  // top of the object or at the place, either may be null); its id, or -1 when none started.
  virtual int32_t StartMission(int32_t bodyType, int32_t kind, int32_t cellX, int32_t cellY, int32_t missionId,
                               dyobj* onTopOf, const Vec3* place) = 0;
  // Takes the mission's people out of the world (a sinking boat's).
  virtual void KillMissionPeople(int32_t missionId) = 0;
  // A canceled mission lets its people go: one riding something (the helicopter's cabin, its
  // harness, the player's arms) gets off where it is low, or at its next landing; the others
  // go their own way at once.
  virtual void ReleaseMissionPeople(int32_t missionId) = 0;
  // The crew the vehicle in the auto slot let out, still on foot when it leaves for its
  // station, go on as passers-by.
  virtual void ReleaseCrew(int32_t vehicleSlot) = 0;
  // The centre cell of the riot's people; false, with the player's cell, when it has none.
  virtual bool RiotCenter(int32_t missionId, int32_t& cellX, int32_t& cellY) = 0;
  // 1 when the person of the object has kind flag 0 (a suspect), else 0.
  virtual int32_t KindFlagClear(const dyobj& person) = 0;
  // A person was hit (hitter type 0-19, what hit it, the person's object, a detail value).
  virtual void HitDispatch(int32_t hitterType, dyobj* hitter, dyobj& person, int32_t detail) = 0;

  // The frame draw reached a person's face: the person whose id the face's colour word
  // carries in its low 16 bits is drawn at the block's first vertex.
  virtual void DrawFace(const DrawBlock& block) = 0;
};

// Installs the people (null uninstalls); the caller keeps ownership.
void InstallPeopleServices(PeopleServices* services);
PeopleServices* InstalledPeopleServices();

// The installed people's answers, or none when nothing is installed.
void P3PersonRegisterFigureParms();
void P3PersonInit();
void P3PersonShutdown();
void P3PersonSleepAll();
void P3PersonAvatarWake(int32_t cellX, int32_t cellY, Fixedpoint offsetX, Fixedpoint offsetZ);
void P3PersonAvatarSimulate();
void P3PersonTick();
void P3PersonUserAppear(const Vec3& place, Fixedpoint heading, const Vec3* vector = nullptr);
void P3PersonUserAppearAtCell(int32_t cellX, int32_t cellY, Fixedpoint offsetX, Fixedpoint offsetZ);
void P3PersonAvatarRideHeli();
void P3PersonCheckAvatarNearHeli();
void P3PersonSetDetailLevel(Fixedpoint speed);
int32_t P3PersonAvatarCellX();  // -1 when nothing is installed
int32_t P3PersonAvatarCellY();
int32_t P3PersonKickOutOfHeli(int32_t personId);
int32_t P3PersonStartMission(int32_t bodyType, int32_t kind, int32_t cellX, int32_t cellY, int32_t missionId,
                             dyobj* onTopOf, const Vec3* place);
void killmissionpeople(int32_t missionId);
void P3PersonReleaseMissionPeople(int32_t missionId);
void P3PersonReleaseCrew(int32_t vehicleSlot);
bool P3PersonRiotCenter(int32_t missionId, int32_t& cellX, int32_t& cellY);
int32_t P3PersonKindFlagClear(const dyobj& person);
void personhitdispatch(int32_t hitterType, dyobj* hitter, dyobj& person, int32_t detail);
// The frame draw's routine for the people's face type (22).
void P3PersonDrawFace(const DrawBlock& block);
