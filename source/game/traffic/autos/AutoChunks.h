#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "game/traffic/autos/Auto.h"
#include "game/traffic/autos/AutoTable.h"

class RecordFile;

// The autos in a saved game: 70 "AUTO" chunks of 836 bytes, one per slot of the auto table
// in slot order; an empty slot's record is all zeros.

using AutoRecords = std::array<AutoRecord, kAutoSlots>;

// The records the autos would save now.
AutoRecords CollectAutoRecords();
// Writes the 70 chunks; 0 at the first failed write, else 1.
int32_t P3AutoSave(RecordFile& file);
// Reads exactly 70 chunks of exactly 836 bytes and checks every record against its slot and
// the current city; false with the slot and the field named when one cannot be loaded.
// Nothing of the world changes.
bool ReadAutoChunks(RecordFile& file, AutoRecords& records, std::string& error);
// Puts checked records into the autos.
void ApplyAutoRecords(const AutoRecords& records);
// Reads, checks and applies; 0 (nothing changed, a debug line says why) when the chunks
// cannot be loaded.
int32_t P3AutoLoad(RecordFile& file);

// Registers the autos as the owner of the "AUTO" chunks in the saved world's load and save.
void RegisterAutoChunks();
