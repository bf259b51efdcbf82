/*
 * Owns the puff and flash record arrays and one particle's life cycle. MakeParticleRecord gives a
 * record its object and one-point body at the world start, and StartParticle places and links it.
 * AgeParticle counts its life down and redraws its size and thinning each frame, MoveParticle
 * follows it across cells, and EndParticle unlinks and frees it. A record's cellX and cellY name
 * the cell it was linked into, and moves and ends unlink from that cell.
 */
#include "game/effects/ParticleRecords.h"

#include "Drovane/base/Arena.h"
#include "game/city/CellMap.h"
#include "game/world/DrawnMotion.h"
#include "game/world/DyobjArena.h"
#include "game/world/WorldFrameTime.h"
#include "game/world/WorldResources.h"
#include "pel3d/bodies/Body.h"
#include "pel3d/bodies/BodyConstruction.h"
#include "pel3d/bodies/VertexPool.h"
#include "pel3d/math/Wrap32.h"

std::array<ParticleRecord, kPuffCount> gPuffs;
std::array<ParticleRecord, kFlashCount> gFlashes;

namespace {

constexpr int32_t kParticleFaceType = 26;
constexpr uint32_t kParticleType = kDyobjDrawn | kDyobjNotHit | kDyobjPuff;
// Half the side of the particle's sprite, so the view lists reach every cell it covers.
constexpr Fixedpoint kParticleRadius = 8 * kFixedOne;

// The particle routine reads the face's word whether the draw takes its colour or its
// texture id.
void SetParticleWord(Body& body, uint32_t word) {
  body.faces->colour = word;
  body.faces->textureId = word;
}

void ShowAge(ParticleRecord& record) {
  // Recomputes the face word from the life left out of the whole span, so the look changes as life
  // falls.
  SetParticleWord(*record.object->body, SpreadParticleWord(record.particle, record.spread, record.life, record.span));
}

}  // namespace

bool MakeParticleRecord(ParticleRecord& record, uint16_t slot) {
  // On failure the record stays reset with a null object, which FirstFreeParticle skips.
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

bool StartParticle(ParticleRecord& record, int32_t cellX, int32_t cellY, const Vec3& position, const ParticleStart& start) {
  cell_info* cell = CellOfTile(cellX, cellY);
  // A record whose object went with its arena waits for the next start to make one.
  if (!cell || !record.object) return false;
  // The object is placed and its look set before linking; a refused link leaves the record free.
  record.object->position = WrapPointToWorld(position);
  record.particle = start.particle;
  record.life = start.life;
  record.span = start.life;
  record.spread = start.spread;
  ShowAge(record);
  if (!LinkToCell(cell, *record.object)) return false;
  MarkPlaced(*record.object);
  record.inUse = true;
  record.cellX = cellX & (kMapSize - 1);
  record.cellY = cellY & (kMapSize - 1);
  return true;
}

bool AgeParticle(ParticleRecord& record) {
  // Life may go below zero. A frame that ends it returns true without redrawing, and the caller
  // then ends the particle.
  record.life = wrap32::Sub(record.life, FrameStep);
  if (record.life <= 0) return true;
  ShowAge(record);
  return false;
}

void MoveParticle(ParticleRecord& record, const Vec3& position) {
  record.object->position = WrapPointToWorld(position);
  const int32_t cellX = CellXOfPoint(position.x);
  const int32_t cellY = CellYOfPoint(position.z);
  if (cellX == record.cellX && cellY == record.cellY) return;
  cell_info* cell = CellOfTile(cellX, cellY);
  // For a point off the map, the object has already moved but keeps its old cell link.
  if (!cell) return;
  UnlinkFromCell(CellOfTile(record.cellX, record.cellY), *record.object);
  // If the new cell refuses the link, the object is in no list while cellX and cellY still name
  // the old cell.
  if (!LinkToCell(cell, *record.object)) return;
  record.cellX = cellX;
  record.cellY = cellY;
}

// The object and body stay with the record for its next start.
void EndParticle(ParticleRecord& record) {
  UnlinkFromCell(CellOfTile(record.cellX, record.cellY), *record.object);
  record.inUse = false;
  record.missionId = -1;
}
