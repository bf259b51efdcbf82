#include <cstdint>

#include "X/Behavior/PrimitiveTable.h"
#include "X/Behavior/TreeSim.h"
#include "X/Y/PeopleRandom.h"

// The primitives that work on the tree machinery alone: frame locals, tree parameters and
// the people's random numbers.

namespace {

constexpr int32_t kExpressionLimit = 25000;
constexpr int32_t kHighestBit = 14;

// A local's number is the tree's own word: one out of range is a fault of the file.
bool ValidLocal(TreeSim& person, int32_t index) {
  if (index >= 0 && index < TreeFrame::kLocalCount) return true;
  person.error(kParamErrorBadLocal);
  return false;
}

// 0: counts local p0 down by one per run; true once it reaches 0.
int32_t CountDown(TreeSim& person, TreeFrame& frame, const TreeNode& node) {
  int32_t local = node.Word(0);
  if (!ValidLocal(person, local)) return kPrimTrue;
  int16_t left = frame.Local(local);
  if (left == 0) return kPrimTrue;
  frame.SetLocal(local, static_cast<int16_t>(left - 1));
  return kPrimStop;
}

// 7: local p1 = a random number below the tree parameter (scope p2, index p3).
int32_t RandomLocal(TreeSim& person, TreeFrame& frame, const TreeNode& node) {
  int32_t local = node.Word(1);
  int16_t range = person.treeparam(node.Word(2), node.Word(3), nullptr);
  if (range <= 0) {
    person.error(kPrimErrorEmptyRange);
    return kPrimTrue;
  }
  if (ValidLocal(person, local)) frame.SetLocal(local, static_cast<int16_t>(Random(static_cast<uint16_t>(range))));
  return kPrimTrue;
}

// The operator's new value for lhs; false for a division by zero, which leaves lhs as it is.
bool Assign(int32_t op, int32_t lhs, int32_t rhs, int32_t& value) {
  switch (op) {
    case 3: value = lhs + rhs; return true;
    case 4: value = lhs - rhs; return true;
    case 5: value = rhs; return true;
    case 6: value = lhs * rhs; return true;
    case 7:
      if (rhs == 0) return false;
      value = lhs / rhs;
      return true;
    case 9: value = lhs | (1 << (rhs - 1)); return true;
    default: value = lhs & ~(1 << (rhs - 1)); return true;
  }
}

int32_t Clamp(TreeSim& person, int32_t value) {
  if (value <= kExpressionLimit && value >= -kExpressionLimit) return value;
  person.overflow();
  return value > 0 ? kExpressionLimit : -kExpressionLimit;
}

// 2: lhs (scope byte 6, index word 0) against or from rhs (scope byte 7, index word 1) by the
// operator in byte 5.
int32_t Expression(TreeSim& person, TreeFrame&, const TreeNode& node) {
  int16_t* address = nullptr;
  int32_t lhs = person.treeparam(node.params[6], node.Word(0), &address);
  int32_t rhs = person.treeparam(node.params[7], node.Word(1), nullptr);
  int32_t op = static_cast<int8_t>(node.params[5]);
  if (op < 0 || op > 10) {
    person.error(kPrimErrorBadOperator);
    return kPrimUndefined;
  }
  if (op >= 8 && (rhs < 1 || rhs > kHighestBit)) {
    person.error(kPrimErrorBadBit);
    return kPrimUndefined;
  }
  switch (op) {
    case 0: return lhs > rhs ? kPrimTrue : kPrimFalse;
    case 1: return lhs < rhs ? kPrimTrue : kPrimFalse;
    case 2: return lhs == rhs ? kPrimTrue : kPrimFalse;
    case 8: return (lhs & (1 << (rhs - 1))) ? kPrimTrue : kPrimFalse;
    default: break;
  }
  if (!address) {
    person.error(kPrimErrorLiteralTarget);
    return kPrimUndefined;
  }
  int32_t value = lhs;
  if (!Assign(op, lhs, rhs, value)) {
    person.error(kPrimErrorBadOperator);
    return kPrimUndefined;
  }
  *address = static_cast<int16_t>(Clamp(person, value));
  return kPrimTrue;
}

}  // namespace

void RegisterTreePrimitives(PrimitiveTable& table) {
  table.Register(0, CountDown);
  table.Register(2, Expression);
  table.Register(7, RandomLocal);
}
