#pragma once
#include <cstdint>
#include <string>
#include <vector>

class RecordFile;

// The helicopters in a saved game: one "HELI" chunk of little-endian words. Per helicopter
// slot 0 to 8 the fields its flight keeps from tick to tick (no pointers, no cabin: the
// people are not saved), then the slots of the player's helicopter and of the autopilot's
// (-1 none), the number of parked ones and their nine slots (-1 padding), then the camera
// mode.

// The chunk's bytes for the running world.
std::vector<uint8_t> EncodeHeliChunk();
// Finds and reads the chunk; false with the reason ("missing", "wrong length") otherwise.
bool ReadHeliChunk(RecordFile& file, std::vector<uint8_t>& bytes, std::string& error);
// Checks the bytes whole against the model table and the world; false with the reason, and
// nothing changed, when any field is out of its range.
bool CheckHeliChunk(const std::vector<uint8_t>& bytes, std::string& error);
// Puts checked bytes into the world: every helicopter relinked to its cell and its matrices
// rebuilt; the player aboard unless the camera was on foot.
void ApplyHeliChunk(const std::vector<uint8_t>& bytes);

// Registers the chunk's owner with the world's save and load.
void RegisterHeliChunk();
