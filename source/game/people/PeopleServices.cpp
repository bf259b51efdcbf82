/*
 * Forwards each free function to the one installed PeopleServices object, held in a file-local
 * pointer that InstallPeopleServices sets and clears. Every forwarder checks the pointer first.
 * With nothing installed, the calls do nothing and the ones with results return a fixed "none"
 * value: -1 for the avatar's cell and StartMission, 0 for KickOutOfHeli and KindFlagClear, false
 * for RiotCenter. The pointer is not owned here, so the installer has to uninstall before the
 * object is destroyed.
 */
#include "game/people/PeopleServices.h"

namespace {
// Not owned; null until something is installed, and again after installing null.
PeopleServices* gPeople = nullptr;
}

// Replaces any earlier installation without telling it.
void InstallPeopleServices(PeopleServices* services) { gPeople = services; }

PeopleServices* InstalledPeopleServices() { return gPeople; }

void P3PersonRegisterFigureParms() {
  if (gPeople) gPeople->RegisterFigureParms();
}

void P3PersonInit() {
  if (gPeople) gPeople->Init();
}

void P3PersonShutdown() {
  if (gPeople) gPeople->Shutdown();
}

void P3PersonSleepAll() {
  if (gPeople) gPeople->SleepAll();
}

void P3PersonAvatarWake(int32_t cellX, int32_t cellY, Fixedpoint offsetX, Fixedpoint offsetZ) {
  if (gPeople) gPeople->AvatarWake(cellX, cellY, offsetX, offsetZ);
}

void P3PersonAvatarSimulate() {
  if (gPeople) gPeople->AvatarSimulate();
}

void P3PersonTick() {
  if (gPeople) gPeople->Tick();
}

void P3PersonUserAppear(const Vec3& place, Fixedpoint heading, const Vec3* vector) {
  if (gPeople) gPeople->UserAppear(place, heading, vector);
}

void P3PersonUserAppearAtCell(int32_t cellX, int32_t cellY, Fixedpoint offsetX, Fixedpoint offsetZ) {
  if (gPeople) gPeople->UserAppearAtCell(cellX, cellY, offsetX, offsetZ);
}

void P3PersonAvatarRideHeli() {
  if (gPeople) gPeople->AvatarRideHeli();
}

void P3PersonCheckAvatarNearHeli() {
  if (gPeople) gPeople->CheckAvatarNearHeli();
}

void P3PersonSetDetailLevel(Fixedpoint speed) {
  if (gPeople) gPeople->SetDetailLevel(speed);
}

// -1 is no cell index on the 0..255 map, so callers can tell "no people" from a real cell.
int32_t P3PersonAvatarCellX() { return gPeople ? gPeople->AvatarCellX() : -1; }

int32_t P3PersonAvatarCellY() { return gPeople ? gPeople->AvatarCellY() : -1; }

// 0 is the same answer the people give for a person that rides nothing.
int32_t P3PersonKickOutOfHeli(int32_t personId) { return gPeople ? gPeople->KickOutOfHeli(personId) : 0; }

int32_t P3PersonStartMission(int32_t bodyType, int32_t kind, int32_t cellX, int32_t cellY, int32_t missionId,
                             dyobj* onTopOf, const Vec3* place) {
  // -1 is the same answer as "no free person started", so callers need no separate check for a
  // missing installation.
  return gPeople ? gPeople->StartMission(bodyType, kind, cellX, cellY, missionId, onTopOf, place) : -1;
}

void killmissionpeople(int32_t missionId) {
  if (gPeople) gPeople->KillMissionPeople(missionId);
}

void P3PersonReleaseMissionPeople(int32_t missionId) {
  if (gPeople) gPeople->ReleaseMissionPeople(missionId);
}

void P3PersonReleaseCrew(int32_t vehicleSlot) {
  if (gPeople) gPeople->ReleaseCrew(vehicleSlot);
}

bool P3PersonRiotCenter(int32_t missionId, int32_t& cellX, int32_t& cellY) {
  // With nothing installed this returns false and leaves cellX and cellY as they were; the
  // installed people instead write the player's cell when they return false.
  return gPeople && gPeople->RiotCenter(missionId, cellX, cellY);
}

// 0 reads as "not a suspect" when nothing is installed.
int32_t P3PersonKindFlagClear(const dyobj& person) { return gPeople ? gPeople->KindFlagClear(person) : 0; }

void personhitdispatch(int32_t hitterType, dyobj* hitter, dyobj& person, int32_t detail) {
  if (gPeople) gPeople->HitDispatch(hitterType, hitter, person, detail);
}

// The frame draw's handler for people faces; with nothing installed, people faces draw nothing.
void P3PersonDrawFace(const DrawBlock& block) {
  if (gPeople) gPeople->DrawFace(block);
}
