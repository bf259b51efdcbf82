/*
 * PeopleLibrary is the people subsystem's entry point for the rest of the game; each method hands
 * off to the pool, avatar, mission, detail or hit code. Init loads and checks the bodies, then
 * InitWith seeds the draws, opens the behaviour file, allocates the pool, makes a sleeping avatar
 * and registers the hit handler. mInitialised is set only after all of that succeeds. The flag
 * gates Tick, the mission calls and FreePeople, which undoes InitWith's steps and resets the
 * shared people state.
 */
#include "X/Objects/pool/PeopleLibrary.h"

#include <cstdlib>

#include "Drovane/files/DataPaths.h"
#include "Drovane/files/PathHelpers.h"
#include "X/Body/BodyFaceDraw.h"
#include "X/Body/BodyLists.h"
#include "X/Body/RoundedSquareRoots.h"
#include "X/Objects/placement/AmbientPlacement.h"
#include "X/Objects/placement/AmbientScan.h"
#include "X/Objects/placement/AwakeCounts.h"
#include "X/Objects/pool/FigureParms.h"
#include "X/Objects/primitives/KickOutOfHeli.h"
#include "X/Objects/pool/PeopleBodyCheck.h"
#include "X/Objects/pool/PeopleClock.h"
#include "X/Objects/placement/PeopleDetail.h"
#include "X/Objects/missions/PeopleMissions.h"
#include "X/Objects/pool/PeoplePool.h"
#include "X/Objects/person/PersonPointBody.h"
#include "X/Objects/pool/PeopleSimulation.h"
#include "platform/system/Clock.h"
#include "X/Objects/person/PersonDraw.h"
#include "X/Objects/person/PersonHitReaction.h"
#include "X/Objects/person/PersonMove.h"
#include "X/Objects/person/PersonSound.h"
#include "X/Objects/missions/Riots.h"
#include "X/Objects/pool/YAvatar.h"
#include "X/Objects/pool/YObject.h"
#include "X/Y/PeopleRandom.h"
#include "X/Y/XAssert.h"
#include "game/effects/HitDispatch.h"
#include "game/heli/fleet/HeliRec.h"
#include "Drovane/files/DataSetFault.h"
#include "game/world/WorldGlobals.h"
#include "game/world/WorldResources.h"

namespace {

// Size of the buffer that GetDataPath fills.
constexpr int32_t kPathLength = 260;

// The people's clocks, phases, levels, counts and channels as at the program's start.
void ResetPeopleState() {
  // InitWith and FreePeople both call this, so a restarted library begins with the same clocks,
  // detail, scan and placement score as at first start.
  gPeopleClock = PeopleClock{};
  gPeopleDetail = PeopleDetail{};
  gPeoplePhases = PeoplePhases{};
  gAwakeCounts = AwakeCounts{};
  gPlacementScore = kBestPlacementScore;
  gAmbientScan = AmbientScanState{};
  FreeAllSoundChannels();
}

// The game's clock, which a test holds still, so that a game it plays goes the same way
// each time.
uint32_t SeedFromClock() {
  const uint32_t millis = platform::GetSystemTimeMs();
  // Seconds of the minute plus milliseconds: 12 s and 345 ms give 357.
  return PeopleSeed(millis / 1000 % 60, millis % 1000);
}

// This getter asserts when there is no avatar; SleepAll and AvatarSimulate call TheAvatar directly
// and simply skip a missing one.
YAvatar* Avatar() {
  YAvatar* avatar = TheAvatar();
  if (!avatar) X_ASSERT("no avatar??");
  return avatar;
}

// Cell coordinates one apart across the map's wrap count as one apart.
int32_t CellGap(int32_t a, int32_t b) {
  // The low byte of the difference is folded at 128: 0 and 255 give 255, then 1; 3 and 250 give
  // 247, then 9.
  const int32_t gap = std::abs(a - b) & 0xFF;
  return gap > 128 ? 256 - gap : gap;
}

}  // namespace

uint32_t PeopleSeed(uint32_t second, uint32_t millisecond) {
  const uint32_t seed = second + millisecond;
  // Zero becomes 1, so a reading of 0 s and 0 ms seeds with 1.
  return seed == 0 ? 1 : seed;
}

// FreePeople returns at once if InitWith never finished.
PeopleLibrary::~PeopleLibrary() { FreePeople(); }

void PeopleLibrary::RegisterFigureParms() { ::RegisterFigureParms(); }

namespace {

// A people's file that cannot be read is reported as missing from the data set.
bool Readable(const char* path) {
  if (FileExists(path)) return true;
  ReportMissingDataFile(path);
  return false;
}

}  // namespace

// A damaged or missing people's file ends the world's start: the start reports it and stops.
void PeopleLibrary::Init() {
  FillRoundedSquareRoots();
  char path[kPathLength];
  GetDataPath(kDataPeople, 0, "PrivAnim.df", path);
  if (!Readable(path)) return;
  std::string fault;
  if (!LoadBodies(path, &fault) && !fault.empty()) {
    ReportDataSetFault(path, fault);
    return;
  }
  // A body type with no loaded body is reported against PrivAnim.df and ends the start.
  if (!PeopleBodiesComplete(&fault)) {
    ReportDataSetFault(path, fault);
    return;
  }
  // The faces are painted from the world's bitmaps, loaded before the people start.
  SetBodyFaceGroup(WorldBitmapGroup);
  GetDataPath(kDataPeople, 0, "People.df", path);
  InitWith(path, SeedFromClock());
}

void PeopleLibrary::InitWith(const char* behaviourPath, uint32_t seed) {
  // Freeing first lets InitWith run again on a started library; the seed is set before any person
  // is made, so a fixed seed replays the same draws.
  FreePeople();
  ResetPeopleState();
  RandomSeed(seed);
  if (!Readable(behaviourPath)) return;
  std::string fault;
  if (!mBehaviors.Open(behaviourPath, &fault, &YObject::Primitives()) && !fault.empty()) {
    ReportDataSetFault(behaviourPath, fault);
    return;
  }
  AllocatePeoplePool(mBehaviors.Manager());
  // The avatar starts asleep.
  CreateAvatar(mBehaviors.Manager())->gotosleep();
  RegisterHitHandler(kDyobjPerson, PersonHitHandler);
  // Set last, so any early return leaves every gated method doing nothing.
  mInitialised = true;
}

void PeopleLibrary::Shutdown() {
  FreePeople();
  DeleteAllBodies();
  SetBodyFaceGroup(nullptr);
}

void PeopleLibrary::FreePeople() {
  if (!mInitialised) return;
  // The hit handler goes first, so no hit is dispatched to people while they are being freed.
  RegisterHitHandler(kDyobjPerson, nullptr);
  DestroyAvatar();
  FreePeoplePool();
  ForgetPersonPointBodies();
  mBehaviors.Close();
  ResetPeopleState();
  mInitialised = false;
}

void PeopleLibrary::SleepAll() {
  // Every pool slot is expected to hold a person; an empty slot asserts and is skipped.
  for (int32_t id = 0; id < kPoolSize; ++id) {
    if (YObject* person = PoolPerson(id)) person->gotosleep();
    else X_ASSERT("couldn't get an allocated person");
  }
  if (YAvatar* avatar = TheAvatar()) avatar->gotosleep();
}

void PeopleLibrary::AvatarWake(int32_t cellX, int32_t cellY, Fixedpoint offsetX, Fixedpoint offsetZ) {
  if (YAvatar* avatar = Avatar()) avatar->WakeInHeli(cellX, cellY, offsetX, offsetZ);
}

void PeopleLibrary::AvatarSimulate() {
  // Only an awake avatar is stepped, and a missing one is skipped without an assertion.
  if (YAvatar* avatar = TheAvatar(); avatar && avatar->IsAwake()) avatar->Step();
}

void PeopleLibrary::Tick() {
  if (mInitialised) SimulateAllPeople();
}

void PeopleLibrary::UserAppear(const Vec3& place, Fixedpoint heading, const Vec3* vector) {
  YAvatar* avatar = Avatar();
  if (!avatar) return;
  avatar->Appear(place, heading);
  // The optional vector moves the avatar with kMoveFree right after it appears, and only if it is
  // awake.
  if (vector && avatar->IsAwake()) PersonMove(*avatar, *vector, kMoveFree, nullptr);
}

void PeopleLibrary::UserAppearAtCell(int32_t cellX, int32_t cellY, Fixedpoint offsetX, Fixedpoint offsetZ) {
  // The avatar keeps its current heading.
  if (YAvatar* avatar = Avatar()) avatar->AppearAtCell(cellX, cellY, offsetX, offsetZ, avatar->Motion().heading);
}

void PeopleLibrary::AvatarRideHeli() {
  YAvatar* avatar = Avatar();
  if (avatar && gCurrentHeli) avatar->RideHeli(*gCurrentHeli);
}

void PeopleLibrary::CheckAvatarNearHeli() {
  YAvatar* avatar = Avatar();
  if (!avatar || !gCurrentHeli) return;
  // Each axis may differ by at most one cell, counted across the map's wrap.
  if (CellGap(avatar->cellX, gCurrentHeli->cellX) > 1 || CellGap(avatar->cellY, gCurrentHeli->cellY) > 1)
    X_ASSERT("position of avatar more than one cell off from heli's");
}

void PeopleLibrary::SetDetailLevel(Fixedpoint speed) { SetPeopleDetailLevel(speed); }

int32_t PeopleLibrary::AvatarCellX() {
  YAvatar* avatar = Avatar();
  // Gives -1 when there is no avatar, after the assertion.
  return avatar ? avatar->cellX : -1;
}

int32_t PeopleLibrary::AvatarCellY() {
  YAvatar* avatar = Avatar();
  return avatar ? avatar->cellY : -1;
}

int32_t PeopleLibrary::KickOutOfHeli(int32_t personId) { return ::KickOutOfHeli(personId); }

int32_t PeopleLibrary::StartMission(int32_t bodyType, int32_t kind, int32_t cellX, int32_t cellY, int32_t missionId,
                                    dyobj* onTopOf, const Vec3* place) {
  // Gives -1 before InitWith has succeeded.
  if (!mInitialised) return -1;
  return StartPersonMission(bodyType, kind, cellX, cellY, missionId, onTopOf, place);
}

void PeopleLibrary::KillMissionPeople(int32_t missionId) {
  if (mInitialised) ::KillMissionPeople(missionId);
}

void PeopleLibrary::ReleaseMissionPeople(int32_t missionId) {
  if (mInitialised) ::ReleaseMissionPeople(missionId);
}

void PeopleLibrary::ReleaseCrew(int32_t vehicleSlot) {
  if (mInitialised) ::ReleaseCrew(vehicleSlot);
}

bool PeopleLibrary::RiotCenter(int32_t missionId, int32_t& cellX, int32_t& cellY) {
  return mInitialised && RiotCentre(missionId, cellX, cellY);
}

int32_t PeopleLibrary::KindFlagClear(const dyobj& person) {
  const YObject* found = FindPersonByDyobj(&person);
  // Gives 1 only for a known person whose kind flag is 0; a dyobj that is not in the pool gives 0.
  return found && found->Attr(kAttrKindFlag) == 0 ? 1 : 0;
}

void PeopleLibrary::HitDispatch(int32_t hitterType, dyobj* hitter, dyobj& person, int32_t detail) {
  PersonHitReaction(hitterType, hitter, person, detail);
}

void PeopleLibrary::DrawFace(const DrawBlock& block) { DrawPersonFace(block); }

void InstallPeopleLibrary() {
  // One instance lives for the whole program; its destructor frees the people at exit.
  static PeopleLibrary library;
  InstallPeopleServices(&library);
}
