#pragma once
#include "X/Behavior/TreeSource.h"

// The source of primitive ids: it holds no nodes (primitives are carried out, never fetched)
// and hands out the 'BHAV' swizzle that the behaviour manager loads trees with.
class PrimTreeSource : public TreeSource {
public:
  static constexpr int32_t kPrimitiveCount = 64;

  const TreeNode* GetNode(int32_t treeId, int32_t node) const override;
  void GetTreeName(int32_t treeId, uint8_t* name) override;
  int32_t PrimitiveCount() const override { return kPrimitiveCount; }
  SwizzleProc Swizzle() const override;
};
