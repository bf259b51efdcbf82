/*
 * Keeps two fixed pools of particle records, puffs and flashes, held in global arrays. PuffsInit
 * makes a record for every slot and counts the ones made, PuffsReset ends the live ones, and
 * PuffsShutdown only clears the records. AddPuff takes the first free puff slot and starts it with
 * its kind's row from the puff table. PuffsTick ages every live record and ends the expired ones,
 * and it raises each puff by its rise rate times the frame step.
 */
#include "game/effects/Puffs.h"

#include "Drovane/base/GameRandom.h"
#include "game/effects/Effects.h"
#include "game/effects/ParticleRecords.h"
#include "game/effects/PuffTable.h"
#include "game/world/WorldFrameTime.h"
#include "pel3d/math/Trigonometry.h"
#include "pel3d/math/Wrap32.h"

namespace {

// This must stay a power of two, because SmokeTrailStep wraps the phase with a mask of this value
// minus one.
constexpr int32_t kTrailPhases = 8;
constexpr int32_t kSparkLevel = 1;
constexpr Fixedpoint kSparkValue = 20 * kFixedOne;
// A spark leaves upward, steeply: 45.0 to 84.9 degrees above the horizon.
constexpr int32_t kSparkLowestPitch = 450;
constexpr int32_t kSparkPitchSpread = 400;

// A unit direction of random heading, climbing steeply.
Vec3 SparkDirection() {
  Fixedpoint headingSine = 0, headingCosine = 0, pitchSine = 0, pitchCosine = 0;
  // Heading is in tenths of a degree, 0 to 3599.
  SinCos((GameRand() % 3600) * kFixedOne, headingSine, headingCosine);
  SinCos((kSparkLowestPitch + GameRand() % kSparkPitchSpread) * kFixedOne, pitchSine, pitchCosine);
  // Scaling both horizontal parts by the pitch cosine keeps the vector at unit length.
  return {FixMul(pitchCosine, headingSine), pitchSine, FixMul(pitchCosine, headingCosine)};
}

template <std::size_t N>
void MakePool(std::array<ParticleRecord, N>& pool, int32_t& made) {
  // The slot index becomes the record's 16-bit id, and only records that were made add to the
  // count.
  for (std::size_t slot = 0; slot < N; ++slot) made += MakeParticleRecord(pool[slot], static_cast<uint16_t>(slot)) ? 1 : 0;
}

template <std::size_t N>
void FreePool(std::array<ParticleRecord, N>& pool) {
  for (ParticleRecord& record : pool) {
    if (record.inUse) EndParticle(record);
  }
}

}  // namespace

int32_t PuffsInit() {
  int32_t made = 0;
  MakePool(gPuffs, made);
  MakePool(gFlashes, made);
  return made;
}

void PuffsReset() {
  FreePool(gPuffs);
  FreePool(gFlashes);
}

void PuffsShutdown() {
  // Records are reset to defaults without EndParticle.
  gPuffs.fill({});
  gFlashes.fill({});
}

void AddPuff(int32_t cellX, int32_t cellY, const Vec3& position, int32_t kind) {
  const PuffKind* row = FindPuffKind(kind);
  // With no row the record stays null, so the return below comes before row is dereferenced.
  ParticleRecord* record = row ? FirstFreeParticle(gPuffs) : nullptr;
  if (!record || !StartParticle(*record, cellX, cellY, position, {row->particle, row->life, row->spread})) return;
  record->kind = kind;
  record->rise = row->rise;
  if (kind == kPuffSpark) {
    StartEffect(kEffectSpark, cellX, cellY, position, SparkDirection(), kSparkLevel, nullptr, kSparkValue, -1);
  }
}

void SmokeTrailStep(int32_t cellX, int32_t cellY, const Vec3& position, int32_t& handle) {
  // Runs of dark and grey smoke, so that a trail shows bands as it climbs.
  handle = (handle + 1) & (kTrailPhases - 1);
  // Phases 0 to 3 give dark smoke and 4 to 7 give grey, so a handle starting at 0 lays 3 dark
  // puffs, then 4 grey, then 4 dark.
  AddPuff(cellX, cellY, position, handle < kTrailPhases / 2 ? kPuffDarkSmoke : kPuffGreySmoke);
}

void PuffsTick() {
  for (ParticleRecord& record : gPuffs) {
    if (!record.inUse) continue;
    if (AgeParticle(record)) {
      EndParticle(record);
      continue;
    }
    Vec3 position = record.object->position;
    // The climb is the rise rate times this frame's step, added with 32-bit wrap.
    position.y = wrap32::Add(position.y, FixMul(record.rise, FrameStep));
    MoveParticle(record, position);
  }
  for (ParticleRecord& record : gFlashes) {
    // Flashes do not move; they only age out.
    if (record.inUse && AgeParticle(record)) EndParticle(record);
  }
}
