#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "game/city/CellRecords.h"
#include "game/effects/PuffTable.h"
#include "pel3d/math/FixedPoint.h"
#include "pel3d/math/Vec3.h"

// The records of the smoke puffs and flashes: each draws a one-point particle body through
// a dynamic object of its own, made at the world's start, and stands in its cell's dynamic
// list while it lives.
struct ParticleRecord {
  bool inUse = false;
  int32_t kind = 0;
  Fixedpoint life = 0;  // seconds left
  Fixedpoint span = 0;  // the whole life, seconds
  uint32_t particle = 0;
  ParticleSpread spread;
  Fixedpoint rise = 0;  // units per second
  int32_t cellX = 0;  // the cell whose dynamic list holds the object
  int32_t cellY = 0;
  int32_t missionId = -1;  // a flash's mission; -1 for none
  dyobj* object = nullptr;  // null when the world start could not make it: never used
};

constexpr std::size_t kPuffCount = 100;
constexpr std::size_t kFlashCount = 20;
extern std::array<ParticleRecord, kPuffCount> gPuffs;
extern std::array<ParticleRecord, kFlashCount> gFlashes;

// A fresh record with its object (type 0x61: drawn, never hit, a puff; the owner index is
// the slot) and body from the dynamic-object arena; false, leaving the record without an
// object, when the arena cannot give them.
bool MakeParticleRecord(ParticleRecord& record, uint16_t slot);

// The first free record that has an object; null when none is.
template <std::size_t N>
ParticleRecord* FirstFreeParticle(std::array<ParticleRecord, N>& pool) {
  for (ParticleRecord& record : pool) {
    if (!record.inUse && record.object) return &record;
  }
  return nullptr;
}

// What a particle is and how long it lives: it starts with the spread's first look.
struct ParticleStart {
  uint32_t particle = 0;
  Fixedpoint life = 0;
  ParticleSpread spread;
};

// Shows the particle at the position and links it into the cell; false (the record stays
// free) when the map has no such cell.
bool StartParticle(ParticleRecord& record, int32_t cellX, int32_t cellY, const Vec3& position, const ParticleStart& start);
// Ages a live particle by the frame time and draws it with its look at that age; true when its
// life has run out.
bool AgeParticle(ParticleRecord& record);
// Moves a live particle to the point and into the cell under it.
void MoveParticle(ParticleRecord& record, const Vec3& position);
// Unlinks the particle from its cell and frees the record.
void EndParticle(ParticleRecord& record);
