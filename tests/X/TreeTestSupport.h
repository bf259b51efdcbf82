#pragma once
#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <vector>

#include "X/Behavior/PrimitiveTable.h"
#include "X/Behavior/TreeSim.h"
#include "X/Behavior/TreeSource.h"

// A node with its parameters given as four native words.
inline TreeNode MakeNode(int16_t opcode, int8_t onTrue, int8_t onFalse, std::array<int16_t, 4> words = {}) {
  TreeNode node{opcode, onTrue, onFalse, {}};
  std::memcpy(node.params, words.data(), sizeof node.params);
  return node;
}

// Trees held in memory, by id.
class MemoryTrees : public TreeSource {
public:
  const TreeNode* GetNode(int32_t treeId, int32_t node) const override {
    auto tree = trees.find(treeId);
    if (tree == trees.end() || node < 0 || node >= static_cast<int32_t>(tree->second.size())) return nullptr;
    return &tree->second[static_cast<size_t>(node)];
  }
  void GetTreeName(int32_t, uint8_t* name) override { name[0] = 0; }
  int32_t PrimitiveCount() const override { return 64; }

  std::map<int32_t, std::vector<TreeNode>> trees;
};

// A simulator whose primitives are a test's own: a table when one is given, otherwise a
// function; it records every primitive it carries out and every error.
class TestPerson : public TreeSim {
public:
  static constexpr uint8_t kDefaults[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  static constexpr int16_t kAttributeCount = 48;

  TestPerson(int16_t maxDepth, uint16_t root, TreeSource* source) : TreeSim(maxDepth, root, source, kDefaults) {
    SetAttributes(attributes, kAttributeCount);
  }

  int32_t tryelement(TreeFrame& frame, const TreeNode& node) override {
    calls.push_back(node.opcode);
    if (table) return table->Run(*this, frame, node);
    return primitive ? primitive(frame, node) : kPrimTrue;
  }
  void error(int32_t code) override { errors.push_back(code); }
  void overflow() override { ++overflows; }

  int16_t attributes[kAttributeCount] = {};
  const PrimitiveTable* table = nullptr;
  std::function<int32_t(TreeFrame&, const TreeNode&)> primitive;
  std::vector<int32_t> calls;
  std::vector<int32_t> errors;
  int32_t overflows = 0;
};
