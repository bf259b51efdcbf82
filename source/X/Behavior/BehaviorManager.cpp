/*
 * Loads the 'BHAV' tables of the global and private files once, through the primitive source's
 * swizzle, and indexes each into a vector of id, node count and node pointer. Lookups search these
 * vectors linearly, choosing the table by whether the id is 4095 or above. GetTreeName instead
 * fetches the resource from its file to read the name. Trees whose count word does not fit their
 * bytes are recorded in mLeftOut, where CheckTrees reports them.
 */
#include "X/Behavior/BehaviorManager.h"

#include <cstring>

#include "Drovane/debug/DebugLog.h"
#include "X/Behavior/BhavSwizzle.h"
#include "X/Y/XAssert.h"

// mSwizzle is declared after the tables, but the tables are filled in the body, so every
// initializer, mSwizzle included, has run before either load passes it.
BehaviorManager::BehaviorManager(PrimTreeSource* primitives, CachedResFile* globalFile, CachedResFile* privateFile)
    : mGlobalFile(globalFile),
      mPrivateFile(privateFile),
      mPrimitives(primitives),
      mSwizzle(primitives ? primitives->Swizzle() : nullptr) {
  if (mGlobalFile) mGlobalTrees = IndexTable(mGlobalFile->LoadResourceTypeTable(kBhavType, mSwizzle), mLeftOut);
  if (mPrivateFile) mPrivateTrees = IndexTable(mPrivateFile->LoadResourceTypeTable(kBhavType, mSwizzle), mLeftOut);
}

// The trees of a loaded table whose node count fits their resource; the others are named in
// a debug line and left out, so no fetch can read past a resource.
std::vector<BehaviorManager::Tree> BehaviorManager::IndexTable(const ResTypeTable* table,
                                                              std::vector<int32_t>& leftOut) {
  std::vector<Tree> trees;
  if (!table) return trees;
  for (const ResTypeTable::Entry& entry : table->entries) {
    if (!entry.bytes) continue;
    uint32_t size = GetHandleSize(entry.handle);
    int16_t count = -1;
    // The count is read in the machine's order because the swizzle already turned it; a refused
    // resource carries -1 there, and under 2 bytes the count stays -1, so both fail below.
    if (size >= 2) std::memcpy(&count, entry.bytes, sizeof count);
    // Example: a count of 3 needs 2 + 36 = 38 bytes, so a 30-byte resource is left out.
    if (count < 0 || BhavSize(count) > size) {
      DebugPrintf("behavior tree %d left out: its node count does not fit its %u bytes\n", entry.id, size);
      leftOut.push_back(entry.id);
      continue;
    }
    // Nodes start right after the 2-byte count word, 12 bytes each.
    trees.push_back({entry.id, count, reinterpret_cast<const TreeNode*>(entry.bytes + 2)});
  }
  return trees;
}

const BehaviorManager::Tree* BehaviorManager::Find(int32_t treeId) const {
  // Every id below 4095, primitive ids below 256 included, searches the global table.
  const std::vector<Tree>& trees = treeId >= kFirstPrivateId ? mPrivateTrees : mGlobalTrees;
  for (const Tree& tree : trees)
    if (tree.id == treeId) return &tree;
  return nullptr;
}

const TreeNode* BehaviorManager::GetNode(int32_t treeId, int32_t node) const {
  const Tree* tree = Find(treeId);
  // A node index outside 0 to count-1 gets null instead of a pointer past the tree.
  if (!tree || node < 0 || node >= tree->count) return nullptr;
  return tree->nodes + node;
}

int32_t BehaviorManager::NodeCount(int32_t treeId) const {
  const Tree* tree = Find(treeId);
  return tree ? tree->count : -1;
}

int32_t BehaviorManager::TreeCount(bool privateTable) const {
  return static_cast<int32_t>((privateTable ? mPrivateTrees : mGlobalTrees).size());
}

int32_t BehaviorManager::TreeIdAt(bool privateTable, int32_t index) const {
  const std::vector<Tree>& trees = privateTable ? mPrivateTrees : mGlobalTrees;
  if (index < 0 || index >= static_cast<int32_t>(trees.size())) return -1;
  return trees[static_cast<size_t>(index)].id;
}

CachedResFile* BehaviorManager::FileForId(int32_t treeId) const {
  if (treeId < kFirstTreeId) return nullptr;
  return treeId < kFirstPrivateId ? mGlobalFile : mPrivateFile;
}

void BehaviorManager::GetTreeName(int32_t treeId, uint8_t* name) {
  if (!name) return;
  name[0] = 0;
  // Primitive ids are named by the primitive source, and PrimTreeSource leaves the name empty.
  if (treeId < kFirstTreeId) {
    if (mPrimitives) mPrimitives->GetTreeName(treeId, name);
    return;
  }
  CachedResFile* file = FileForId(treeId);
  // Resources have 16-bit ids, so a larger id is treated as a missing tree.
  Handle tree = (file && treeId <= INT16_MAX) ? file->GetResource(kBhavType, static_cast<int16_t>(treeId), mSwizzle)
                                              : nullptr;
  if (!tree) {
    X_ASSERT("couldn't get tree from global behavior file");
    return;
  }
  file->GetResName(tree, name);
}

int32_t BehaviorManager::PrimitiveCount() const { return mPrimitives ? mPrimitives->PrimitiveCount() : 0; }
