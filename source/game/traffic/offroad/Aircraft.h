#pragma once
#include <cstdint>
#include <vector>

#include "game/city/CellRecords.h"
#include "game/traffic/offroad/OffroadPlaces.h"
#include "pel3d/math/Vec3.h"

struct Face;

// The bytes of one plane in a saved game ("PLAN" chunk).
constexpr size_t kPlaneRecordSize = 188;

constexpr int32_t kAirlinerModel = 302;
constexpr int32_t kSecondPlaneModel = 380;
// The type word of a plane's object: always drawn, a plane.
constexpr uint16_t kPlaneObjectType = kDyobjDrawn | kDyobjPlane;
// Hits of code 3 the second plane takes before it dives.
constexpr int32_t kSecondPlaneHits = 10;

// A plane crossing the sky above the buildings. It is placed out of the viewer's sight,
// flies toward the viewer's area, changes course now and then and is moved again when it
// leaves the view; hit, or started by its mission, it dives and crashes in flames. The
// second plane (model 380) flies only while the second-plane switch is on.
class Aircraft {
public:
  explicit Aircraft(int32_t model);
  ~Aircraft();
  Aircraft(const Aircraft&) = delete;
  Aircraft& operator=(const Aircraft&) = delete;

  // The mesh copy and the object; placed on the tile when one is given (-1, -1: unplaced).
  bool Init(int32_t tileX, int32_t tileY, int32_t index);
  void Tick();
  void Update();
  void ComputeSpeed() { speed = wantedSpeed; }
  // A new place out of the viewer's sight, heading toward the viewer.
  void RespawnUnseen();
  // A hit of the helicopter's weapons (code 3 a missile, 7 a bullet).
  void Message(int32_t code);
  void Unplace();
  void Reset();
  bool MayFly() const;
  // Shows the hit faces for so many frames (0 hides them).
  void SetHitFlash(int32_t frames);

  uint8_t initialized = 0;
  uint8_t placed = 0;
  uint8_t crashRequested = 0;
  uint8_t crashing = 0;
  Vec3 direction;
  Fixedpoint remaining = 0;
  Fixedpoint speed = 0;
  Fixedpoint wantedSpeed = 0;
  TileXY tile;
  TileXY positionTile;
  Fixedpoint placeDelay = 0;
  Fixedpoint timer = 0;
  Fixedpoint verticalRate = 0;
  int32_t missionId = -1;
  TileXY crashCell;
  Fixedpoint effectTimer = 0;
  int32_t hitFlashFrames = 0;
  int32_t hitCount = 0;
  int32_t model = kAirlinerModel;
  dyobj dyObj;

private:
  void PlaceOn(TileXY at);
  void CourseUpdate();
  void FlightStep();
  void ReachTile();
  void LaserStep();
  void StartDive();
  void CrashFlight();
  // The crash at the point along this step: flash, sound, fire, debris and events.
  void Crash(const Vec3& point, bool hitObject);
  // A fire mission at the crash site when the building can burn; true when one started.
  bool StartCrashFire(TileXY at);
  void Sounds();
  void StopSounds();
  void SetHitFacesShown(bool shown);

  std::vector<Face*> mHitFaces;  // the faces stored off that a hit shows
};
