#pragma once
#include <cstdint>

struct dyobj;

// One way for effects and tools to tell a dynamic object it was hit: by the target's type
// bits to the handler its subsystem registered when it started.

// Hit codes.
enum HitCode : int32_t {
  kHitDebris = 0,
  kHitHail = 1,
  kHitRelease = 2,
  kHitMissile = 3,
  kHitWater = 4,
  kHitTearGas = 5,
  kHitBullet = 7,
  kHitThrown = 12,
  kHitBurningDebris = 15,
  kHitLaser = 16,
};

using HitHandler = int32_t (*)(int32_t code, int32_t data, dyobj& target, dyobj* sender, int32_t missionId,
                               int32_t flag);

// Registers the handler of the objects carrying the type bit (helicopter, person, auto,
// plane, debris); null forgets it.
void RegisterHitHandler(uint32_t typeBit, HitHandler handler);
void ClearHitHandlers();

// Hands the hit to the target's handler; the handler's answer, or 0 when the target takes no
// message (not collidable, or no handler for its type).
int32_t DispatchObjectHit(int32_t code, int32_t data, dyobj& target, dyobj* sender, int32_t missionId,
                          int32_t flag);
