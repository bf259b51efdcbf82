/*
 * Checks a loaded behaviour file before any person runs it. CheckTrees first reports any tree the
 * manager left out, then walks the global and private tables in turn, checking every node of each
 * tree and stopping at the first fault. NodeFault phrases each fault as "tree N, node M: ...", and
 * the empty string means every rule held.
 */
#include "X/Behavior/TreeCheck.h"

#include "X/Behavior/BehaviorManager.h"
#include "X/Behavior/PrimitiveTable.h"

namespace {

std::string NodeFault(int32_t treeId, int32_t node, const std::string& what) {
  return "tree " + std::to_string(treeId) + ", node " + std::to_string(node) + ": " + what;
}

bool TargetInTree(int8_t target, int32_t count) {
  // Example: with 5 nodes, targets 0-4, -1 and -2 pass, while 5 or -3 fail.
  return target == kReturnTrue || target == kReturnFalse || (target >= 0 && target < count);
}

std::string CheckNode(const BehaviorManager& trees, const PrimitiveTable& primitives, int32_t treeId,
                      int32_t index) {
  // The dereference relies on the index lying in 0 to count-1, which CheckTree's loop keeps.
  const TreeNode& node = *trees.GetNode(treeId, index);
  const int32_t count = trees.NodeCount(treeId);
  // Negative opcodes fall under this branch as well, since they are below 256, and are refused as
  // unknown primitives.
  if (node.opcode < kFirstTreeId && (node.opcode < 0 || !primitives.Find(node.opcode)))
    return NodeFault(treeId, index, "primitive " + std::to_string(node.opcode) + " is unknown");
  if (node.opcode >= kFirstTreeId && !trees.HasTree(node.opcode))
    return NodeFault(treeId, index, "calls tree " + std::to_string(node.opcode) + ", which the file lacks");
  for (int8_t target : {node.trueTarget, node.falseTarget}) {
    if (!TargetInTree(target, count))
      return NodeFault(treeId, index, "branches to node " + std::to_string(target) + ", outside its tree");
  }
  return {};
}

std::string CheckTree(const BehaviorManager& trees, const PrimitiveTable& primitives, int32_t treeId) {
  const int32_t count = trees.NodeCount(treeId);
  // A tree with no nodes is refused because a run starts at node 0.
  if (count < 1) return "tree " + std::to_string(treeId) + " has no nodes";
  for (int32_t index = 0; index < count; ++index) {
    std::string fault = CheckNode(trees, primitives, treeId, index);
    if (!fault.empty()) return fault;
  }
  return {};
}

}  // namespace

std::string CheckTrees(const BehaviorManager& trees, const PrimitiveTable& primitives) {
  if (int32_t leftOut = trees.FirstLeftOut(); leftOut >= 0)
    return "tree " + std::to_string(leftOut) + ": its node count does not fit its resource";
  for (bool privateTable : {false, true}) {
    for (int32_t i = 0; i < trees.TreeCount(privateTable); ++i) {
      const int32_t treeId = trees.TreeIdAt(privateTable, i);
      // One file may serve both tables; each tree is checked where its id is looked up.
      if ((treeId >= BehaviorManager::kFirstPrivateId) != privateTable) continue;
      std::string fault = CheckTree(trees, primitives, treeId);
      if (!fault.empty()) return fault;
    }
  }
  return {};
}
