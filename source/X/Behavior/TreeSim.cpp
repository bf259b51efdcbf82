/*
 * Runs behaviour trees on a fixed array of frames. pushroot sets frame 0, push adds called trees
 * with their parameters, and run walks the top frame's nodes, carrying out primitives through
 * tryelement and calling trees by pushing them. branch follows a node's true or false target,
 * popping frames on returns until a node is chosen. Faults are reported through error with a tree
 * error code. treeparam resolves a scope and an index to an attribute, a literal or a local of the
 * top frame.
 */
#include "X/Behavior/TreeSim.h"

#include "X/Y/XAssert.h"

TreeSim::TreeSim(int16_t maxDepth, uint16_t rootTree, TreeSource* rootSource, const uint8_t* defaultParams)
    : mMaxDepth(maxDepth), mDefaultParams(defaultParams) {
  // With maxDepth below 1 no frames are made; pushroot then asserts again and sets no root.
  if (maxDepth < 1)
    X_ASSERT("bad stack");
  else
    mFrames = std::make_unique<TreeFrame[]>(static_cast<size_t>(maxDepth));
  pushroot(rootSource, rootTree);
}

void TreeSim::pushroot(TreeSource* source, uint16_t treeId) {
  if (!mFrames || mMaxDepth <= 0) {
    X_ASSERT("bad stack");
    return;
  }
  // Pushing the root discards any frames above it, because depth goes back to 1.
  mDepth = 1;
  TreeFrame& root = mFrames[0];
  root.treeId = treeId;
  root.node = 0;
  root.stackObject = nullptr;
  root.source = source;
}

int32_t TreeSim::push(TreeSource* source, const uint8_t* params, uint16_t treeId) {
  // Example: with maxDepth 4 and depth 4, a fifth frame is refused and reported as stack full.
  if (mDepth >= mMaxDepth) {
    error(kTreeErrorStackFull);
    return 0;
  }
  const TreeFrame* caller = Top();
  TreeFrame& frame = mFrames[mDepth];
  frame.treeId = treeId;
  frame.node = 0;
  // A called tree works on its caller's object and, without a source of its own, reads its nodes
  // from the caller's source.
  frame.stackObject = caller ? caller->stackObject : nullptr;
  frame.source = source ? source : (caller ? caller->source : nullptr);
  // Parameters come from the node, else from the defaults, else they are zeros.
  const uint8_t* from = params ? params : mDefaultParams;
  if (from)
    std::memcpy(frame.params, from, sizeof frame.params);
  else
    std::memset(frame.params, 0, sizeof frame.params);
  ++mDepth;
  return 1;
}

int32_t TreeSim::branch(bool truth) {
  while (mDepth > 0) {
    TreeFrame& top = mFrames[mDepth - 1];
    const TreeNode* node = top.source ? top.source->GetNode(top.treeId, top.node) : nullptr;
    if (!node) {
      error(kTreeErrorNoNode);
      return -4;
    }
    int8_t target = truth ? node->trueTarget : node->falseTarget;
    // A return pops the frame and carries the truth upward: the caller's calling node then
    // branches by it, so a called tree's result acts as that node's primitive result.
    if (target == kReturnTrue || target == kReturnFalse) {
      --mDepth;
      truth = target == kReturnTrue;
      continue;
    }
    // A target is checked before it is taken, so a broken tree stops on the node that
    // names it instead of reading past its end.
    if (target < 0 || !top.source->GetNode(top.treeId, target)) {
      error(kTreeErrorBadTarget);
      return -4;
    }
    top.node = static_cast<uint16_t>(target);
    // The target is the frame's new node index, 0-127; -4 means a fault and -3 means the root
    // returned.
    return target;
  }
  error(kTreeErrorStackEmpty);
  // The pops emptied the stack, so the root tree itself returned.
  return -3;
}

bool TreeSim::NoParameters(const TreeNode& node) {
  // All eight bytes 0xFF mark a call without parameters of its own, and the callee then gets the
  // default parameters.
  for (uint8_t byte : node.params)
    if (byte != 0xFF) return false;
  return true;
}

// Pushes the called tree; false when the stack is already full.
bool TreeSim::CallTree(const TreeNode& node) {
  // The depth is checked here so that run learns of a full stack, since the call below ignores
  // push's answer.
  if (mDepth >= mMaxDepth) {
    error(kTreeErrorStackFull);
    return false;
  }
  // The callee starts at node 0 while the calling frame keeps its node, so after the callee
  // returns, branch resumes from the calling node.
  push(nullptr, NoParameters(node) ? nullptr : node.params, static_cast<uint16_t>(node.opcode));
  return true;
}

// Carries out a primitive and acts on its result: 0 go on, 1 stop the run, 2 the run ends
// with 1 at once (an error).
int32_t TreeSim::RunPrimitive(const TreeNode& node, int32_t& lastResult) {
  lastResult = tryelement(*Top(), node);
  switch (lastResult) {
    case kPrimUndefined:
    case kPrimStop:
      return 1;
    case kPrimFalse:
    case kPrimTrue: {
      int32_t next = branch(lastResult == kPrimTrue);
      // -3 means the root tree's own node returned, which is reported as a fault; a -4 already
      // reported its own.
      if (next == -3) error(kTreeErrorRootReturned);
      return next < 0 ? 2 : 0;
    }
    // No branch is taken, so the same node is carried out again on the next pass.
    case kPrimContinue:
      return 0;
    default:
      X_ASSERT("bad return code");
      return 1;
  }
}

int32_t TreeSim::run(int32_t /*ignored*/, bool singleStep) {
  // The pass count limits each run to kMaxPasses nodes, primitives and tree calls alike.
  mPassCount = 0;
  // A single step stops after its first node, whatever that node answered.
  bool stop = singleStep;
  int32_t lastResult = kPrimFalse;
  for (;;) {
    TreeFrame* top = Top();
    if (!top || !top->source) return 0;
    const TreeNode* node = top->source->GetNode(top->treeId, top->node);
    if (!node) {
      error(kTreeErrorNoNode);
      return 1;
    }
    if (node->opcode < kFirstTreeId) {
      int32_t outcome = RunPrimitive(*node, lastResult);
      if (outcome == 2) return 1;
      if (outcome == 1) stop = true;
    } else if (!CallTree(*node)) {
      return 1;
    }
    if (++mPassCount > kMaxPasses) {
      error(kTreeErrorTooManyPasses);
      return 1;
    }
    // Answers 1 only when the last primitive asked to stop; lastResult starts as kPrimFalse, so a
    // single step that only called a tree answers 0.
    if (stop) return lastResult == kPrimStop ? 1 : 0;
  }
}

int16_t TreeSim::treeparam(int16_t scope, int16_t index, int16_t** address) {
  int16_t* variable = nullptr;
  int16_t value = 0;
  switch (scope) {
    case kScopeAttribute:
      // A bad attribute index is reported and reads as 0, with no address.
      if (index >= 0 && index < mAttributeCount) variable = &mAttributes[index];
      else error(kParamErrorBadAttribute);
      break;
    case kScopeLiteral:
      // A literal has no address, so an expression that stores into it is refused.
      value = index;
      break;
    case kScopeLocal:
      if (Top() && index >= 0 && index < TreeFrame::kLocalCount) variable = Top()->LocalAddress(index);
      else error(kParamErrorBadLocal);
      break;
    // The scope is the tree's own word: one the people never use is a fault of the file.
    default: error(kParamErrorBadScope); break;
  }
  if (variable) value = *variable;
  // A null address tells the caller that the value was a literal or a failed lookup.
  if (address) *address = variable;
  return value;
}
