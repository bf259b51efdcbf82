#pragma once
#include <cstdint>

#include "X/Behavior/TreeNode.h"
#include "X/File/FlatResFile.h"

// What a tree simulator reads nodes from: the behaviour trees of a file, or the primitives.
class TreeSource {
public:
  virtual ~TreeSource() = default;

  // The node, or null when the tree is absent or the node lies past its end.
  virtual const TreeNode* GetNode(int32_t treeId, int32_t node) const = 0;
  // The tree's name as a Pascal string of up to 255 characters; empty when unknown.
  virtual void GetTreeName(int32_t treeId, uint8_t* name) = 0;
  virtual int32_t PrimitiveCount() const = 0;
  virtual SwizzleProc Swizzle() const { return nullptr; }
};
