#pragma once
#include <cstdint>

#include "pel3d/math/Vec3.h"

struct dyobj;

// Short-lived moving things of the world (missiles, bullets, tear gas, debris, water,
// trajectories, lasers), records of six fixed pools that the world start fills.

enum EffectKind : int32_t {
  kEffectMissile = 1,
  kEffectGunBullet = 2,
  kEffectTearGas = 3,
  kEffectDebris = 4,
  kEffectWaterCannon = 5,
  kEffectWaterSpray = 6,
  kEffectBoatWaterCannon = 7,
  kEffectTrajectory = 8,
  kEffectSpark = 9,
  kEffectThrown = 10,
  kEffectLaser = 11,
};

// Bits of an effect's type word: bit 0 in use, then one bit per kind.
constexpr uint32_t kEffectInUse = 0x1;
constexpr uint32_t kEffectMissileBit = 0x2;
constexpr uint32_t kEffectBulletBit = 0x4;
constexpr uint32_t kEffectTearGasBit = 0x8;
constexpr uint32_t kEffectDebrisBit = 0x10;
constexpr uint32_t kEffectWaterCannonBit = 0x20;
constexpr uint32_t kEffectWaterSprayBit = 0x40;
constexpr uint32_t kEffectWakeBit = 0x80;
constexpr uint32_t kEffectTrajectoryBit = 0x100;
constexpr uint32_t kEffectSparkBit = 0x200;
constexpr uint32_t kEffectThrownBit = 0x400;
constexpr uint32_t kEffectLaserBit = 0x800;

struct EffectRecord {
  uint32_t typeWord = 0;
  Fixedpoint life = 0;  // seconds left
  Fixedpoint puffTimer = 0;
  Fixedpoint speed = 0;
  Vec3 direction;  // a unit vector after each step
  dyobj* object = nullptr;  // from the dynamic-object arena, with its body
  int32_t cellX = 0;  // the cell whose dynamic list holds the object
  int32_t cellY = 0;
  int32_t landed = 0;  // debris at rest, a trajectory on the ground
  int32_t trailPhase = 0;
  dyobj* owner = nullptr;  // the launcher, never hit by its own effect
  int32_t missionId = -1;
  int32_t level = 0;
  Fixedpoint baseRadius = 0;  // the object's radius before the level scales it
};

// Starts an effect of the kind from the position along the unit direction; the record, or
// null when its pool is full (or the launch lock holds missiles and tear gas back).
EffectRecord* StartEffect(int32_t kind, int32_t cellX, int32_t cellY, const Vec3& position, const Vec3& direction,
                          int32_t level, dyobj* owner, Fixedpoint value, int32_t missionId);
