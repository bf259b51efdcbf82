/*
 * Starts a flash particle, in the first free flash record, at an offset from a cell's centre,
 * tagged with its kind and mission.
 */
#include "game/city/CellMap.h"
#include "game/effects/ParticleRecords.h"
#include "game/effects/PuffTable.h"
#include "game/effects/Puffs.h"
#include "pel3d/math/Wrap32.h"

void AddFlash(int32_t cellX, int32_t cellY, const Vec3& offset, int32_t kind, int32_t missionId) {
  // Kinds outside 1 to 4 and a full flash pool start nothing, and no error is reported.
  if (kind < kFirstFlashKind || kind > kLastFlashKind) return;
  ParticleRecord* record = FirstFreeParticle(gFlashes);
  if (!record) return;
  const Vec3 centre = CellCentre(cellX, cellY);
  const Vec3 position{wrap32::Add(centre.x, offset.x), wrap32::Add(centre.y, offset.y), wrap32::Add(centre.z, offset.z)};
  const uint32_t particle = kind <= 2 ? kSmallFlashParticle : kBigFlashParticle;
  if (!StartParticle(*record, cellX, cellY, position, {particle, kFlashLife, FlashSpread(kind)})) return;
  // Kind and mission are set only after a successful start; a failed start leaves the record free.
  record->kind = kind;
  record->missionId = missionId;
}
