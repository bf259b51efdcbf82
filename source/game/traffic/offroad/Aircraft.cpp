/*
 * Runs one plane's life. Init copies its mesh and registers it in the plane table. Each Tick
 * either counts down to a respawn out of sight or, while placed, flies it, draws it and plays its
 * looped sounds. Message turns weapon hits into a crash request that Update starts on the next
 * tick, and Unplace and Reset take the plane out of its cell and silence it.
 */
#include "game/traffic/offroad/Aircraft.h"

#include "game/camera/Camera.h"
#include "game/city/CellMap.h"
#include "game/effects/Effects.h"
#include "game/traffic/TrafficAssert.h"
#include "game/traffic/offroad/OffroadSounds.h"
#include "game/traffic/offroad/PlaneTable.h"
#include "game/world/WorldFrameTime.h"
#include "game/world/WorldGlobals.h"
#include "pel3d/bodies/Body.h"
#include "pel3d/bodies/BodyEdits.h"
#include "pel3d/math/Matrix.h"

namespace {

constexpr const char* kFile = "P3plane";
constexpr Fixedpoint kCruiseSpeed = 120 * kFixedOne;
constexpr Fixedpoint kPlaceDelay = 60 * kFixedOne;
constexpr Fixedpoint kLaserInterval = 180 * kFixedOne;
constexpr Fixedpoint kLaserValue = 300 * kFixedOne;
constexpr int32_t kLaserLevel = 1;
constexpr int32_t kHitFlash = 3;
constexpr int32_t kHitMissile = 3;
constexpr int32_t kHitBullet = 7;
constexpr int32_t kSoundSecondPlane = 41;
constexpr int32_t kSoundAirliner = 28;
constexpr int32_t kSoundAirlinerCrashing = 27;

}  // namespace

Aircraft::Aircraft(int32_t planeModel) : model(planeModel) {}

// Only an initialized, placed plane still holds a cell link and sounds to remove.
Aircraft::~Aircraft() {
  if (initialized && placed) Unplace();
}

// A failed mesh copy returns false with the plane unregistered and initialized 0, so Tick does
// nothing for it. The faces already switched off in the mesh become the hit faces that a hit
// shows.
bool Aircraft::Init(int32_t tileX, int32_t tileY, int32_t index) {
  Body* mesh = CopyVehicleBody(model, kFile, "dyObj.mesh");
  if (!mesh) return false;
  dyObj.body = mesh;
  dyObj.ownerIndex = static_cast<uint16_t>(index);
  dyObj.flags = kPlaneObjectType;
  MatrixIdentity(dyObj.orientation);
  dyObj.radius = mesh->radius;
  dyObj.height = GetBodyVodY(mesh);
  Face* face = mesh->faces;
  for (int32_t i = 0; i < mesh->faceCount; ++i, face = face->next) {
    if (face->flags & kFaceSwitchedOff) mHitFaces.push_back(face);
  }
  tile = positionTile = {tileX, tileY};
  wantedSpeed = kCruiseSpeed;
  hitFlashFrames = 1;
  hitCount = 0;
  effectTimer = kLaserInterval;
  // timer starts equal to placeDelay, so an unplaced plane that may fly respawns on its first
  // tick: 60 + FrameStep is past 60.
  timer = kPlaceDelay;
  placeDelay = kPlaceDelay;
  if (tileX != -1 && tileY != -1) PlaceOn(tile);
  gPlaneTable[static_cast<size_t>(index)] = this;
  initialized = 1;
  return true;
}

// The airliner may always fly; the second plane needs its switch on and fewer than 10 hits.
bool Aircraft::MayFly() const {
  return model != kSecondPlaneModel || (gSecondPlaneSwitch != 0 && hitCount < kSecondPlaneHits);
}

void Aircraft::Tick() {
  if (!TRAFFIC_CHECK(initialized, "IsPlaneInitialized()", kFile)) return;
  if (!placed) {
    // The second plane waits for its switch, and once shot down never comes back.
    if (!MayFly()) return;
    timer += FrameStep;
    // A plane that went down unplaced while crashing is not respawned until Reset clears crashing.
    if (!crashing && placeDelay < timer) RespawnUnseen();
    return;
  }
  // Update may unplace the plane when it leaves the view, so placed is checked again before
  // drawing and sounds.
  Update();
  if (!placed) return;
  PlaceObjectBody(dyObj);
  Sounds();
}

void Aircraft::Update() {
  // The view check is skipped while crashing, so a crash plays out even off screen.
  if (!crashing && OutOfView(tile)) {
    Unplace();
    return;
  }
  if (model == kSecondPlaneModel) LaserStep();
  if (crashRequested) StartDive();
  if (crashing) {
    CrashFlight();
    return;
  }
  FlightStep();
  if (remaining < 1) ReachTile();
}

void Aircraft::LaserStep() {
  // The hit flash counts down one per tick and hides the hit faces when it reaches 0; the laser
  // fires once every 180 units of frame time, straight down from the plane.
  if (hitFlashFrames != 0 && --hitFlashFrames == 0) SetHitFacesShown(false);
  effectTimer -= FrameStep;
  if (effectTimer >= 0) return;
  effectTimer = kLaserInterval;
  StartEffect(kEffectLaser, tile.x & 255, tile.y & 255, dyObj.position, {0, -kFixedOne, 0}, kLaserLevel, &dyObj, kLaserValue, -1);
}

void Aircraft::Message(int32_t code) {
  // Only codes 3 and 7 count. The second plane flashes for 3 frames on either, but only missiles
  // add to hitCount, and the tenth starts its dive; the airliner dives on any hit. missionId -1
  // takes the plane off its mission.
  if (code != kHitMissile && code != kHitBullet) return;
  // A plane on its way down takes no further hit: it would start its dive again.
  if (crashRequested || crashing) return;
  if (model == kSecondPlaneModel) {
    SetHitFlash(kHitFlash);
    if (code == kHitMissile && ++hitCount >= kSecondPlaneHits) {
      crashRequested = 1;
      missionId = -1;
    }
    return;
  }
  hitCount = 1;
  crashRequested = 1;
  missionId = -1;
}

void Aircraft::SetHitFlash(int32_t frames) {
  hitFlashFrames = frames;
  SetHitFacesShown(frames > 0);
}

void Aircraft::SetHitFacesShown(bool shown) {
  // Showing a face clears its switched-off flag; hiding it sets the flag again.
  for (Face* face : mHitFaces) face->flags = shown ? face->flags & ~kFaceSwitchedOff : face->flags | kFaceSwitchedOff;
}

void Aircraft::Sounds() {
  const Fixedpoint d = DistanceFromCamera(dyObj.position);
  // Each loop plays only within the sound reach of the camera; the airliner's crash loop also
  // needs it to be crashing.
  const bool near = d < kVehicleSoundReach;
  if (model == kSecondPlaneModel) {
    LoopedSoundAt(kSoundSecondPlane, dyObj.position, d, near);
    return;
  }
  LoopedSoundAt(kSoundAirliner, dyObj.position, d, near);
  LoopedSoundAt(kSoundAirlinerCrashing, dyObj.position, d, near && crashing);
}

void Aircraft::StopSounds() {
  // The second plane has only its engine loop to stop; the airliner also stops its crash loop.
  const int32_t first = model == kSecondPlaneModel ? kSoundSecondPlane : kSoundAirliner;
  LoopedSoundAt(first, dyObj.position, 0, false);
  if (model == kAirlinerModel) LoopedSoundAt(kSoundAirlinerCrashing, dyObj.position, 0, false);
}

void Aircraft::Unplace() {
  // An unplaced plane has no cell link or sounds, yet placed is still set to 0.
  if (placed) {
    UnlinkFromCell(CellOfTile(tile.x, tile.y), dyObj);
    // A plane gone from the sky is heard no more.
    StopSounds();
  }
  placed = 0;
}

// hitCount and model survive a reset, so a second plane shot down 10 times still fails MayFly
// afterwards.
void Aircraft::Reset() {
  Unplace();
  crashRequested = crashing = 0;
  speed = 0;
  timer = effectTimer = 0;
  tile = positionTile = TileXY{};
}
