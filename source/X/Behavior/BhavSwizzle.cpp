/*
 * Swizzles a 'BHAV' resource in place. The count is checked against the size before any byte is
 * turned, so a refused resource keeps its stored bytes except its count word.
 */
#include "X/Behavior/BhavSwizzle.h"

#include <cstring>

#include "platform/files/BigEndian.h"

namespace {

// Each word is read big-endian and stored in the machine's order.
void Native16(uint8_t* word) {
  uint16_t value = platform::ReadBE16(word);
  std::memcpy(word, &value, sizeof value);
}

void Native32(uint8_t* word) {
  uint32_t value = platform::ReadBE32(word);
  std::memcpy(word, &value, sizeof value);
}

void SwizzleParameters(int16_t opcode, uint8_t* params) {
  if (opcode == 1 || opcode == 6) {
    Native32(params);
    return;
  }
  Native16(params);
  Native16(params + 2);
  // Opcode 2 keeps bytes 4-7 as single bytes, which the expression reads one by one as operator
  // and scopes.
  if (opcode == 2) return;
  Native16(params + 4);
  Native16(params + 6);
}

void MarkRefused(uint8_t* bytes, uint32_t size) {
  if (size < 2) return;
  const int16_t refused = -1;
  std::memcpy(bytes, &refused, sizeof refused);
}

}  // namespace

void SwizzleBhav(uint8_t* bytes, uint32_t size) {
  if (!bytes || size < 2) return;
  int16_t count = static_cast<int16_t>(platform::ReadBE16(bytes));
  if (count < 0 || BhavSize(count) > size) {
    MarkRefused(bytes, size);
    return;
  }
  Native16(bytes);
  for (int32_t i = 0; i < count; ++i) {
    // Node i starts at 2 + 12i, so BhavSize(i) is also its offset: node 0 at 2, node 1 at 14.
    uint8_t* node = bytes + BhavSize(i);
    Native16(node);
    int16_t opcode;
    // The opcode is read after Native16 turned it, so it is in the machine's order.
    std::memcpy(&opcode, node, sizeof opcode);
    SwizzleParameters(opcode, node + 4);
  }
}
