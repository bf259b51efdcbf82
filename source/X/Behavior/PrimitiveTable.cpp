/*
 * Keeps 64 slots that Register fills and Find and Run read. Run is the path that checks and calls
 * a node's primitive. -1 is both its own failure result and the value a primitive must never
 * leave.
 */
#include "X/Behavior/PrimitiveTable.h"

#include "X/Y/XAssert.h"

void PrimitiveTable::Register(int32_t number, PrimitiveProc proc) {
  if (number < 0 || number >= kSlotCount) {
    X_ASSERT("primitive enum out of range when registering primitive");
    return;
  }
  mSlots[number] = proc;
}

PrimitiveProc PrimitiveTable::Find(int32_t number) const {
  // A number out of range gives null, as an empty slot does.
  return number >= 0 && number < kSlotCount ? mSlots[number] : nullptr;
}

int32_t PrimitiveTable::Run(TreeSim& person, TreeFrame& frame, const TreeNode& node) const {
  if (node.opcode < 0 || node.opcode >= kSlotCount) {
    X_ASSERT("primcode out of range in tryelement");
    return -1;
  }
  PrimitiveProc proc = mSlots[node.opcode];
  if (!proc) {
    X_ASSERT("primproc not defined for a primitive");
    return -1;
  }
  int32_t result = proc(person, frame, node);
  if (result == -1) X_ASSERT("didn't define result in a primitive!");
  return result;
}

void PrimitiveTable::Clear() {
  for (PrimitiveProc& slot : mSlots) slot = nullptr;
}
