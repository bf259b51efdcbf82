#pragma once
#include <cstdint>

#include "pel3d/math/FixedPoint.h"
#include "pel3d/math/Vec3.h"

struct EffectRecord;
struct dyobj;

// What the flight model does to the world around it and asks of it: sounds, effects, smoke
// puffs and flashes, and how near a fire the helicopter is. The base class forwards each call
// to the sound effects, the effect pools and the fire; a test installs a recorder in its
// place, so that a flight can be replayed and compared call by call.
class HeliServices {
public:
  virtual ~HeliServices() = default;
  virtual void PlaySound(int32_t number, const Vec3& position);
  virtual bool IsSoundPlaying(int32_t number);
  // A looping sound: started at a place unless it plays already (never a second copy),
  // turned down (0 full, -10000 silent), retuned by hertz from its file's own rate, stopped.
  virtual void LoopSound(int32_t number, const Vec3& position);
  virtual void SetSoundVolume(int32_t number, int32_t offset);
  virtual void ShiftSoundPitch(int32_t number, int32_t delta);
  virtual void StopSound(int32_t number);
  // An effect of the helicopter's, for the mission (-1 none); the record, or null when its
  // pool is full.
  virtual EffectRecord* StartEffect(int32_t kind, int32_t cellX, int32_t cellY, const Vec3& position,
                                    const Vec3& direction, int32_t level, dyobj* owner, Fixedpoint value,
                                    int32_t missionId);
  // The sound effect plays another file of the sound folder from its next play on.
  virtual void ReplaceSound(int32_t number, const char* fileName);
  virtual void AddPuff(int32_t cellX, int32_t cellY, const Vec3& position, int32_t kind);
  // A flash at the offset from the cell's centre.
  virtual void AddFlash(int32_t cellX, int32_t cellY, const Vec3& offset, int32_t kind);
  // The fire's nearness height at the position; 0 where no fire is near.
  virtual Fixedpoint PointInFire(const Vec3& position);
};

constexpr int32_t kNoMission = -1;

// Installs the services the flight model calls (null brings the forwarding ones back); the
// caller keeps ownership.
void InstallHeliServices(HeliServices* services);
HeliServices& GetHeliServices();
