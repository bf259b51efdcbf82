#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/effects/EffectPools.h"

class RecordFile;

// The saved game's chunks of the effects that outlive a moment: "TGAS" holds the tear-gas
// grenades, "DBRS" the debris and thrown objects. Each is little-endian: a count, then per
// live record its type word, life, puff timer, trail phase, speed, direction, position,
// cell, landed flag, level, base radius and mission id (the owner is not kept).

constexpr std::size_t kEffectChunkRecordBytes = 17 * 4;

// The chunk's bytes for the pool's live records.
std::vector<uint8_t> EncodeEffectChunk(EffectPoolId pool);

// The records of a chunk, read and checked against the pool, waiting to be applied.
struct KeptEffects {
  std::vector<EffectRecord> records;  // with their positions, not yet objects of the world
  std::vector<Vec3> positions;
};

// Reads the chunk's bytes for the pool: false (kept left empty) when the length, the count
// or any field or cell is out of bounds.
bool DecodeEffectChunk(EffectPoolId pool, const uint8_t* data, std::size_t size, KeptEffects& kept);
// Frees the pool's records and puts the kept ones in their place, linked and counted.
void ApplyEffectChunk(EffectPoolId pool, const KeptEffects& kept);

// Registers the owners of "TGAS" and "DBRS" with the world's saved games.
void RegisterEffectChunkOwners();
