#pragma once
#include <cstdint>
#include <memory>

#include "X/Behavior/TreeFrame.h"
#include "X/Behavior/TreeNode.h"
#include "X/Behavior/TreeSource.h"

// Primitive result codes.
constexpr int32_t kPrimUndefined = -1;  // stop this run; run returns 0
constexpr int32_t kPrimFalse = 0;
constexpr int32_t kPrimTrue = 1;
constexpr int32_t kPrimStop = 2;      // stop this run, resume at this node; run returns 1
constexpr int32_t kPrimContinue = 3;  // go on with the top frame as it now stands

// Simulator error codes passed to the error operation.
constexpr int32_t kTreeErrorStackFull = 1000;
constexpr int32_t kTreeErrorRootReturned = 1001;
constexpr int32_t kTreeErrorTooManyPasses = 1002;
constexpr int32_t kTreeErrorStackEmpty = 1003;
constexpr int32_t kTreeErrorNoNode = 1004;     // a tree absent from its source, or a node past its end
constexpr int32_t kTreeErrorBadTarget = 1005;  // a branch target outside the tree
// Errors of tree parameters.
constexpr int32_t kParamErrorBadAttribute = 6;
constexpr int32_t kParamErrorBadLocal = 7;
constexpr int32_t kParamErrorBadScope = 8;
// Errors of the tree primitives.
constexpr int32_t kPrimErrorBadOperator = 0;
constexpr int32_t kPrimErrorEmptyRange = 3;
constexpr int32_t kPrimErrorBadBit = 12;
constexpr int32_t kPrimErrorLiteralTarget = 18;

// Scopes of a tree parameter.
constexpr int16_t kScopeAttribute = 3;
constexpr int16_t kScopeLiteral = 7;
constexpr int16_t kScopeLocal = 9;

// The evaluator of behaviour trees: a stack of frames, one per tree being evaluated. A run
// fetches the top frame's current node; a primitive is carried out by the derived class
// (tryelement), a tree id is called like a subroutine, and the node's true or false target is
// followed, returning to the caller at -1 and -2. The stack has a fixed capacity; nothing is
// allocated after construction.
class TreeSim {
public:
  // The most passes one run may take before it gives up (error 1002).
  static constexpr int32_t kMaxPasses = 128;

  // defaultParams: 8 bytes that a frame pushed without parameters receives; they must outlive
  // the simulator.
  TreeSim(int16_t maxDepth, uint16_t rootTree, TreeSource* rootSource, const uint8_t* defaultParams);
  virtual ~TreeSim() = default;
  TreeSim(const TreeSim&) = delete;
  TreeSim& operator=(const TreeSim&) = delete;

  // Carries out a primitive node; returns a primitive result code.
  virtual int32_t tryelement(TreeFrame& frame, const TreeNode& node) = 0;
  // Reports a simulator or primitive error code.
  virtual void error(int32_t code) = 0;
  // Reports a value clamped by an expression.
  virtual void overflow() {}
  // A tree parameter of the scope and index; *address receives the variable's address, null
  // for a literal or a refused parameter.
  virtual int16_t treeparam(int16_t scope, int16_t index, int16_t** address);

  // One run: nodes are evaluated until a primitive stops it (-1, 2), an error ends it, or, in
  // single-step mode, after one node. Returns 1 when the last primitive result was 2 or an
  // error ended the run, else 0. An empty stack, or a frame without a source, runs nothing.
  int32_t run(int32_t ignored, bool singleStep);
  // Restarts on a root tree: the stack holds one frame, at node 0 of the tree.
  void pushroot(TreeSource* source, uint16_t treeId);
  // Pushes a frame for the tree; null source and parameters take the caller's source and the
  // default parameters. Returns 1, or 0 with error 1000 when the stack is full.
  int32_t push(TreeSource* source, const uint8_t* params, uint16_t treeId);
  // Follows the top frame's target for the truth, returning through -1 and -2 targets.
  // Returns the new node index, -3 when the stack ran empty (error 1003), -4 when the target
  // lies outside the tree (error 1005).
  int32_t branch(bool truth);

  int16_t Depth() const { return mDepth; }
  int16_t MaxDepth() const { return mMaxDepth; }
  bool Empty() const { return mDepth == 0; }
  // The top frame; null when the stack is empty.
  TreeFrame* Top() { return mDepth > 0 ? &mFrames[mDepth - 1] : nullptr; }
  const TreeFrame* Top() const { return mDepth > 0 ? &mFrames[mDepth - 1] : nullptr; }
  const TreeFrame& Frame(int32_t index) const { return mFrames[index]; }

protected:
  // The block of attributes that scope 3 addresses; the derived class hands in its own.
  void SetAttributes(int16_t* attributes, int16_t count) {
    mAttributes = attributes;
    mAttributeCount = count;
  }

private:
  int32_t RunPrimitive(const TreeNode& node, int32_t& lastResult);
  bool CallTree(const TreeNode& node);
  static bool NoParameters(const TreeNode& node);

  std::unique_ptr<TreeFrame[]> mFrames;
  int16_t mDepth = 0;
  int16_t mMaxDepth = 0;
  int16_t mPassCount = 0;
  const uint8_t* mDefaultParams = nullptr;
  int16_t* mAttributes = nullptr;
  int16_t mAttributeCount = 0;
};
