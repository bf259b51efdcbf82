#include "game/effects/ParticleRecords.h"

#include "Drovane/base/Arena.h"
#include "game/city/CellMap.h"
#include "game/world/DrawnMotion.h"
#include "game/world/DyobjArena.h"
#include "game/world/WorldResources.h"
#include "pel3d/bodies/Body.h"
#include "pel3d/bodies/BodyConstruction.h"
#include "pel3d/bodies/VertexPool.h"

std::array<ParticleRecord, kPuffCount> gPuffs;
std::array<ParticleRecord, kFlashCount> gFlashes;

namespace {

constexpr int32_t kParticleFaceType = 26;
constexpr uint32_t kParticleType = kDyobjDrawn | kDyobjNotHit | kDyobjPuff;
// Half the side of the particle's sprite, so the view lists reach every cell it covers.
constexpr Fixedpoint kParticleRadius = 8 * kFixedOne;

void SetParticle(Body& body, uint32_t particle) {
  body.faces->colour = particle;
  body.faces->textureId = particle;
}

}  // namespace

bool MakeParticleRecord(ParticleRecord& record, uint16_t slot) {
  record = {};
  auto* object = ArenaNewArray<dyobj>(DyobjArena, 1);
  Body* body = object ? CreateArenaPointBody(DyobjArena, 1, kParticleFaceType) : nullptr;
  if (!body) return false;
  if (gObjectSetPool) AttachVertexPool(body, gObjectSetPool);
  object->body = body;
  object->flags = kParticleType;
  object->ownerIndex = slot;
  object->radius = kParticleRadius;
  MatrixIdentity(object->orientation);
  record.object = object;
  return true;
}

bool StartParticle(ParticleRecord& record, int32_t cellX, int32_t cellY, const Vec3& position, uint32_t particle) {
  cell_info* cell = CellOfTile(cellX, cellY);
  // A record whose object went with its arena waits for the next start to make one.
  if (!cell || !record.object) return false;
  record.object->position = WrapPointToWorld(position);
  SetParticle(*record.object->body, particle);
  if (!LinkToCell(cell, *record.object)) return false;
  MarkPlaced(*record.object);
  record.inUse = true;
  record.cellX = cellX & (kMapSize - 1);
  record.cellY = cellY & (kMapSize - 1);
  return true;
}

void MoveParticle(ParticleRecord& record, const Vec3& position) {
  record.object->position = WrapPointToWorld(position);
  const int32_t cellX = CellXOfPoint(position.x);
  const int32_t cellY = CellYOfPoint(position.z);
  if (cellX == record.cellX && cellY == record.cellY) return;
  cell_info* cell = CellOfTile(cellX, cellY);
  if (!cell) return;
  UnlinkFromCell(CellOfTile(record.cellX, record.cellY), *record.object);
  if (!LinkToCell(cell, *record.object)) return;
  record.cellX = cellX;
  record.cellY = cellY;
}

void EndParticle(ParticleRecord& record) {
  UnlinkFromCell(CellOfTile(record.cellX, record.cellY), *record.object);
  record.inUse = false;
  record.missionId = -1;
}
