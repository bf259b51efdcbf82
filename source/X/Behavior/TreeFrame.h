#pragma once
#include <cstdint>
#include <cstring>

struct dyobj;
class TreeSource;

// One tree being evaluated: its id, the current node, the object its primitives work on, its
// 8 parameter bytes (read and written as four signed 16-bit locals) and where its nodes come
// from.
struct TreeFrame {
  static constexpr int32_t kLocalCount = 4;

  uint16_t treeId = 0;
  uint16_t node = 0;
  dyobj* stackObject = nullptr;
  uint8_t params[8] = {};
  TreeSource* source = nullptr;

  int16_t Local(int32_t index) const {
    int16_t word;
    std::memcpy(&word, params + 2 * index, sizeof word);
    return word;
  }
  void SetLocal(int32_t index, int16_t value) { std::memcpy(params + 2 * index, &value, sizeof value); }
  // The address of local 0-3, for operations that write through a tree parameter.
  int16_t* LocalAddress(int32_t index) { return reinterpret_cast<int16_t*>(params) + index; }
};
