#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "pel3d/math/Vec3.h"

class RecordFile;

// The fire in a saved game: a "FIRE" chunk of 160 bytes per live flame, then one "CFID"
// chunk of 8-byte records, one per burning cell (cell x and y as 16-bit, the number of its
// flames as 32-bit), all little-endian. A flame names its burning cell by its record's place
// in "CFID".

constexpr size_t kFireChunkSize = 160;
constexpr size_t kBurningCellRecordSize = 8;

struct SavedFire {
  uint32_t flags = 0;
  Fixedpoint burnTimer = 0;
  Fixedpoint smokeTimer = 0;
  Fixedpoint spreadClock = 0;
  int32_t strength = 0;
  Fixedpoint stepHeight = 0;
  Vec3 relative;
  int32_t floorsLeft = 0;
  Vec3 world;
  int32_t cellX = 0;
  int32_t cellY = 0;
  int32_t burningCell = 0;
  int32_t missionId = -1;
};

struct SavedBurningCell {
  int32_t x = 0;
  int32_t y = 0;
  int32_t count = 0;
};

struct SavedFires {
  std::vector<SavedFire> fires;
  std::vector<SavedBurningCell> cells;
};

// The world's fire as it would be saved, and its chunks' bytes.
SavedFires CollectFires();
std::vector<uint8_t> EncodeFire(const SavedFire& fire);
std::vector<uint8_t> EncodeBurningCells(const std::vector<SavedBurningCell>& cells);

// Reads the chunks' bytes and checks every field against the started city: each cell in the
// city with a building, each flame on its burning cell, the counts matching the flames.
// False, with the reason, for anything else; nothing of the world changes either way.
bool DecodeFires(const std::vector<std::vector<uint8_t>>& fireChunks, const std::vector<uint8_t>& cellChunk,
                 SavedFires& fires, std::string& error);

// Puts the checked fires into the world in place of the burning ones: nodes linked again,
// flames placed, cells marked burning.
void ApplyFires(const SavedFires& fires);

// Writes and checks the chunks of a saved game.
bool SaveFireChunks(RecordFile& file);
bool ReadFireChunks(RecordFile& file, SavedFires& fires, std::string& error);

// Registers the fire as the owner of its chunks in the saved world's load and save.
void RegisterFireChunks();
