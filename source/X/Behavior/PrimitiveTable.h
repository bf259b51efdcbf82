#pragma once
#include <cstdint>

#include "X/Behavior/TreeFrame.h"
#include "X/Behavior/TreeNode.h"

class TreeSim;

// A primitive: acts on the person (the simulator that runs it), the top frame and the node,
// and returns a primitive result code. Person-specific primitives cast the simulator to the
// person class that registered them.
using PrimitiveProc = int32_t (*)(TreeSim& person, TreeFrame& frame, const TreeNode& node);

// The 64 primitive slots, each empty or a routine. The people's start fills one table; tests
// register their own.
class PrimitiveTable {
public:
  static constexpr int32_t kSlotCount = 64;

  // Asserts "primitive enum out of range when registering primitive" outside 0-63.
  void Register(int32_t number, PrimitiveProc proc);
  PrimitiveProc Find(int32_t number) const;
  // Carries out the node's primitive: asserts "primcode out of range in tryelement" and
  // "primproc not defined for a primitive" (result -1), and "didn't define result in a
  // primitive!" when the primitive leaves -1.
  int32_t Run(TreeSim& person, TreeFrame& frame, const TreeNode& node) const;
  void Clear();

private:
  PrimitiveProc mSlots[kSlotCount] = {};
};

// Registers the primitives that need only the tree machinery: 0 count down a local, 2 the
// expression, 7 a random local.
void RegisterTreePrimitives(PrimitiveTable& table);
