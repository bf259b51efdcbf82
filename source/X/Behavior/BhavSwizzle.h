#pragma once
#include <cstdint>

// The type of behaviour-tree resources.
constexpr uint32_t kBhavType = 0x42484156;  // 'BHAV'

// Turns a 'BHAV' resource from the file's big-endian order into the machine's: the node
// count, then per node the opcode and the parameters by the opcode's layout (opcodes 1 and
// 6: one 32-bit value and four bytes as stored; 2: two 16-bit values and four bytes as
// stored; others: four 16-bit values). A resource whose count is negative or whose nodes do
// not fit its size is left unswizzled with its count word set to -1, so the manager leaves it
// out.
void SwizzleBhav(uint8_t* bytes, uint32_t size);

// The byte size a tree of the count needs.
constexpr uint32_t BhavSize(int32_t nodeCount) { return 2 + 12 * static_cast<uint32_t>(nodeCount); }
