#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/missions/MissionTable.h"

class RecordFile;

// The mission table in a saved game: one "MSSN" chunk of 6416 bytes, every field
// little-endian in the table's order (times as raw 16.16 words).
constexpr size_t kMissionRecordBytes = 212;
constexpr size_t kMissionChunkBytes = 56 + kMissionSlots * kMissionRecordBytes;

std::vector<uint8_t> EncodeMissionTable(const MissionTable& table);
// Reads and checks a chunk's bytes: the exact size, and in every slot in use a zero inside
// the name, a state of 0, 2 or 4, type bits of a known type, places on the map, and an id
// from 1 to the further count that no other slot holds. The counts come from the states.
// False (with a debug line, the table left alone) when any check fails.
bool DecodeMissionTable(const uint8_t* bytes, size_t size, MissionTable& table);

// The missions' place among the world's chunk owners: the table is checked, kept aside and
// applied whole, and the first running mission is selected.
void RegisterMissionChunkOwner();
