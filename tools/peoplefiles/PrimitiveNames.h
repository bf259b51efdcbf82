#pragma once
#include <cstdint>
#include <string>

// The names by which tree sources call the primitives. An unnamed or empty slot has none.
// The opcode of a name, -1 when there is none.
int32_t PrimitiveByName(const std::string& name);
// The name of an opcode, empty when it has none.
std::string PrimitiveName(int32_t opcode);
