#pragma once
#include <cstdint>

#include "pel3d/math/Vec3.h"

// The sounds the autos play: horns, tyres, engines and sirens. The base class plays them through the
// sound effects; a test installs a recorder in its place.
class AutoSounds {
public:
  virtual ~AutoSounds() = default;
  virtual void Play(int32_t number, const Vec3& position);
  virtual bool IsPlaying(int32_t number);
  // The looping sirens: started at a place, moved, turned down (0 full, -10000 silent), stopped.
  virtual void Loop(int32_t number, const Vec3& position);
  virtual void Move(int32_t number, const Vec3& position);
  virtual void SetVolume(int32_t number, int32_t offset);
  virtual void Stop(int32_t number);
};

// Installs the sounds the autos call (null brings the playing ones back); the caller keeps
// ownership.
void InstallAutoSounds(AutoSounds* sounds);
AutoSounds& GetAutoSounds();
