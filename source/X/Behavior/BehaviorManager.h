#pragma once
#include <cstdint>
#include <vector>

#include "X/Behavior/PrimTreeSource.h"
#include "X/Behavior/TreeSource.h"
#include "X/File/CachedResFile.h"

// The behaviour trees of the people: every 'BHAV' resource of the global file (ids below
// 4095) and of the private file (4095 on), loaded and swizzled once at construction. A node
// fetch is a search of the table by id, with no allocation and no file access.
class BehaviorManager : public TreeSource {
public:
  // The boundary of the global and private tables.
  static constexpr int32_t kFirstPrivateId = 4095;

  BehaviorManager(PrimTreeSource* primitives, CachedResFile* globalFile, CachedResFile* privateFile);

  const TreeNode* GetNode(int32_t treeId, int32_t node) const override;
  void GetTreeName(int32_t treeId, uint8_t* name) override;
  int32_t PrimitiveCount() const override;
  SwizzleProc Swizzle() const override { return mSwizzle; }

  // The file that holds the tree: none below 256.
  CachedResFile* FileForId(int32_t treeId) const;
  // The node count of a loaded tree; -1 when the tree is absent.
  int32_t NodeCount(int32_t treeId) const;
  bool HasTree(int32_t treeId) const { return NodeCount(treeId) >= 0; }
  // The number of trees in the global and the private table.
  int32_t TreeCount(bool privateTable) const;
  // The id of the index-th tree of a table, for walking every tree.
  int32_t TreeIdAt(bool privateTable, int32_t index) const;
  // The first tree left out because its node count does not fit its resource; -1 for none.
  int32_t FirstLeftOut() const { return mLeftOut.empty() ? -1 : mLeftOut.front(); }

private:
  struct Tree {
    int32_t id;
    int32_t count;
    const TreeNode* nodes;
  };
  static std::vector<Tree> IndexTable(const ResTypeTable* table, std::vector<int32_t>& leftOut);
  const Tree* Find(int32_t treeId) const;

  CachedResFile* mGlobalFile;
  CachedResFile* mPrivateFile;
  std::vector<Tree> mGlobalTrees;
  std::vector<Tree> mPrivateTrees;
  std::vector<int32_t> mLeftOut;
  PrimTreeSource* mPrimitives;
  SwizzleProc mSwizzle;
};
