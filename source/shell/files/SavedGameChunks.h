#pragma once
#include <cstdint>
#include <string>

#include "Drovane/files/FourCharCode.h"

class RecordFile;

// A saved game's own chunks, around the event log's and the world's.
inline constexpr uint32_t kCityNameTag = FourCC("CFIL");       // the city file's name
inline constexpr uint32_t kUserGameBlockTag = FourCC("UINF");  // the user game's block
inline constexpr uint32_t kCareerBlockTag = FourCC("CINF");    // the career's block
inline constexpr uint32_t kCareerCityTag = FourCC("CSET");     // the career city's record
inline constexpr uint32_t kCitySumTag = FourCC("MUSC");        // the city file's byte sum

// The longest city name a saved game may hold, its zero included.
inline constexpr size_t kCityNameChunkMax = 260;

// Reads the current chunk as a city file's name: its zero within 1 to 260 bytes, a name
// before it with no "\" or "/". 0, or 8 (bad data) with a debug line.
int32_t ReadCityNameData(RecordFile& file, std::string& name);
// Finds the first "CFIL" chunk and reads it as above; 2 (incomplete) when there is none.
int32_t ReadCityNameChunk(RecordFile& file, std::string& name);
// Finds the "MUSC" chunk and reads the city's byte sum: 0 when there is none (a saved game
// of an earlier build). 0, or 8 (bad data) with a debug line when it is not 4 bytes.
int32_t ReadCitySumChunk(RecordFile& file, uint32_t& sum);
