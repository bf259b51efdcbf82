/*
 * Gives primitive ids no nodes and empty names, and hands out the 'BHAV' swizzle the manager loads
 * trees with.
 */
#include "X/Behavior/PrimTreeSource.h"

#include "X/Behavior/BhavSwizzle.h"

const TreeNode* PrimTreeSource::GetNode(int32_t /*treeId*/, int32_t /*node*/) const { return nullptr; }

void PrimTreeSource::GetTreeName(int32_t /*treeId*/, uint8_t* name) {
  if (name) name[0] = 0;
}

SwizzleProc PrimTreeSource::Swizzle() const { return SwizzleBhav; }
