#pragma once
#include <cstddef>
#include <cstdint>

#include "game/career/CityRecord.h"
#include "game/career/GameStateData.h"

// The game's state as a saved game holds it: the user game's block (its city record, its
// saved flag and its game record) or the career's (the three offered cities, the current
// city, the saved flag and its game record), all little-endian words. A saved career also
// keeps its current city's record, whose day word is the one in force.
constexpr size_t kUserGameBlockBytes = 128;
constexpr size_t kCareerBlockBytes = 108;
// Where each block keeps its saved flag.
constexpr size_t kUserSavedFlagAt = 36;
constexpr size_t kCareerSavedFlagAt = 16;

// The day words are written as the world is lit now (1 day, 0 night), not as the record
// was tuned, so a game saved at night comes back at night.
void WriteUserGameBlock(uint8_t* bytes);
void WriteCareerBlock(uint8_t* bytes);
void WriteCareerCityBlock(uint8_t* bytes);

// Reads and checks a block without changing the game: false, with a debug line, for a block
// of another size, a difficulty outside 0..3, a day word other than 0 or 1, a name without
// its zero, a current city outside 0..30 or an offered city outside -1..31.
bool ReadUserGameBlock(const uint8_t* bytes, size_t size, UserGameData& out);
bool ReadCareerBlock(const uint8_t* bytes, size_t size, CareerData& out);
bool ReadCareerCityBlock(const uint8_t* bytes, size_t size, CityRecord& out);

// Makes a checked block's game the one being played (mode 1 or 2).
void ApplyUserGameBlock(const UserGameData& game);
void ApplyCareerBlock(const CareerData& career);

// Check and apply in one: a damaged block is refused and changes nothing.
bool RestoreUserGameBlock(const uint8_t* bytes, size_t size);
bool RestoreCareerBlock(const uint8_t* bytes, size_t size);
