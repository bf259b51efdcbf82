#pragma once
#include <cstdint>

#include "pel3d/math/Vec3.h"

// Smoke puffs (100) and flashes (20): particles that rise or glow a moment where effects,
// fires and vehicles leave them. Each call takes the first free record; none free: nothing.

// A puff of kind 0 to 10 at the world position, linked into the cell. A spark puff (kind 3)
// also throws a spark effect (level 1, value 20.0) steeply upward.
void AddPuff(int32_t cellX, int32_t cellY, const Vec3& position, int32_t kind);
// A flash of kind 1 to 4 at the offset from the cell's centre.
void AddFlash(int32_t cellX, int32_t cellY, const Vec3& offset, int32_t kind, int32_t missionId);
// Advances a smoke trail's 8-step phase (the handle, kept by the moving thing) and adds its
// puff at the position.
void SmokeTrailStep(int32_t cellX, int32_t cellY, const Vec3& position, int32_t& handle);
// Makes every record's object and body in the dynamic-object arena (world start, after the
// arena); the number made, 120 when all were.
int32_t PuffsInit();
// Frees every live puff and flash (world restart, before the old city goes).
void PuffsReset();
// Forgets the records, whose objects go with the dynamic-object arena (world shutdown).
void PuffsShutdown();

// Raises the puffs, relinks them across cells and frees puffs and flashes whose life ended.
void PuffsTick();
