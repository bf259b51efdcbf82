#pragma once
#include <cstdint>

#include "game/effects/EffectHit.h"
#include "game/effects/Effects.h"

// How effects end: what they leave where they end, whom they tell, and how their records go
// back to their pools. The fire hooks its own outcomes into the named ones.

// Unlinks the record's object and frees the record.
void EndEffect(EffectRecord& record);

// Whether the record is burning debris: debris (not a thrown object) in flight, or lying
// with its object's burning bit (water clears it).
bool IsBurningDebris(const EffectRecord& record);

// The message code the effect's kind hits a dynamic object with.
int32_t HitCodeOfRecord(const EffectRecord& record);

// A piece of debris whose life ran out where it lies: ended, burning debris reporting it.
void DebrisLifeEnded(EffectRecord& record);
// Water that ended where the hit was: a splash.
void WaterEffectEnded(EffectRecord& record, const EffectHit& hit);
// A missile or a laser that struck a static object.
void ExplosiveHitBuilding(EffectRecord& record, const EffectHit& hit);

// What a missile, bullet, water, laser or tear-gas record does on its hit: the hit object
// told, the flash, puffs and debris left at the point, and the record ended (tear gas comes
// to rest there instead).
void EffectHitOutcome(EffectRecord& record, const EffectHit& hit);
