#pragma once
#include <cstdint>
#include <cstring>

// One node of a behaviour tree as it sits, swizzled, in a loaded 'BHAV' resource: an opcode
// (below 256 a primitive, from 256 a tree to call), the true and false targets (0-127 a node
// of the same tree, -1 return false, -2 return true) and 8 bytes of parameters.
struct TreeNode {
  int16_t opcode;
  int8_t trueTarget;
  int8_t falseTarget;
  uint8_t params[8];

  // Parameter word 0-3, as the swizzle left it in the machine's order.
  int16_t Word(int32_t index) const {
    int16_t word;
    std::memcpy(&word, params + 2 * index, sizeof word);
    return word;
  }
  // The 32-bit value of bytes 0-3 (the four-character code of opcodes 1 and 6).
  uint32_t Long() const {
    uint32_t value;
    std::memcpy(&value, params, sizeof value);
    return value;
  }
};
static_assert(sizeof(TreeNode) == 12, "a node is 12 bytes in the file and in memory");

// Tree node targets that leave the tree.
constexpr int8_t kReturnFalse = -1;
constexpr int8_t kReturnTrue = -2;
// The largest node count of a tree: targets are signed bytes.
constexpr int32_t kMaxTreeNodes = 128;
// Opcodes from here on name a tree to call.
constexpr int32_t kFirstTreeId = 256;
