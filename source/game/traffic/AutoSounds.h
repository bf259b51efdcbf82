#pragma once
#include <cstdint>

#include "pel3d/math/Vec3.h"

// The sounds the autos play: horns, tyres and engines. The base class plays them through the
// sound effects; a test installs a recorder in its place.
class AutoSounds {
public:
  virtual ~AutoSounds() = default;
  virtual void Play(int32_t number, const Vec3& position);
  virtual bool IsPlaying(int32_t number);
};

// Installs the sounds the autos call (null brings the playing ones back); the caller keeps
// ownership.
void InstallAutoSounds(AutoSounds* sounds);
AutoSounds& GetAutoSounds();
