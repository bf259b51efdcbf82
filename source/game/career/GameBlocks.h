#pragma once
#include <cstddef>
#include <cstdint>

// The game's state as a saved game holds it: the user game's block (its city record, its
// finished flag and its game record) or the career's (the three offered cities, the current
// city, the finished flag and its game record), all little-endian words.
constexpr size_t kUserGameBlockBytes = 128;
constexpr size_t kCareerBlockBytes = 108;

void WriteUserGameBlock(uint8_t* bytes);
void WriteCareerBlock(uint8_t* bytes);

// Makes the block's game the one being played (mode 1 or 2). A block of another size, or a
// career block whose cities are not on the ladder, is refused and changes nothing.
bool RestoreUserGameBlock(const uint8_t* bytes, size_t size);
bool RestoreCareerBlock(const uint8_t* bytes, size_t size);
