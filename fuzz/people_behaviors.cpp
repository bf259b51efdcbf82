// The people's behaviour trees over an arbitrary "People.df": the manager's tables, the
// check of every tree, every node of every tree, tree names, and one bounded run of each tree
// whose primitives answer from the input.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzFolder.h"
#include "PeopleFuzz.h"
#include "X/Behavior/BehaviorManager.h"
#include "X/Behavior/PrimitiveTable.h"
#include "X/Behavior/TreeCheck.h"
#include "X/Behavior/TreeSim.h"

namespace {

constexpr int32_t kMostTrees = 64;
constexpr int16_t kStackDepth = 10;
constexpr int32_t kRunsPerTree = 3;
const uint8_t kDefaults[8] = {0xFF, 0, 1, 0, 2, 0, 3, 0};
volatile uint32_t gSink;

// A person whose primitives answer with results drawn from the input (including bad ones),
// and whose tree parameters are read through every scope.
class FuzzPerson : public TreeSim {
public:
  FuzzPerson(uint16_t root, TreeSource* source, const uint8_t* data, size_t size)
      : TreeSim(kStackDepth, root, source, kDefaults), mData(data), mSize(size) {
    SetAttributes(mAttributes, 48);
  }
  int32_t tryelement(TreeFrame& frame, const TreeNode& node) override {
    uint8_t byte = mSize ? mData[mNext++ % mSize] : 0;
    int16_t* address = nullptr;
    gSink = static_cast<uint32_t>(treeparam(static_cast<int16_t>(byte % 13), node.Word(byte % 4), &address));
    if (address) *address = static_cast<int16_t>(*address + 1);
    if (byte & 0x80) push(nullptr, frame.params, static_cast<uint16_t>(node.Word(1)));
    return static_cast<int32_t>(byte % 6) - 1;  // -1 to 4: every result, and one that is refused
  }
  void error(int32_t code) override { gSink = static_cast<uint32_t>(code); }

private:
  const uint8_t* mData;
  size_t mSize;
  size_t mNext = 0;
  int16_t mAttributes[48] = {};
};

void VisitTree(BehaviorManager& manager, int32_t id, const uint8_t* data, size_t size) {
  int32_t count = manager.NodeCount(id);
  for (int32_t i = -1; i <= count; ++i)
    if (const TreeNode* node = manager.GetNode(id, i)) gSink = static_cast<uint32_t>(node->opcode + node->Long());
  uint8_t name[256];
  manager.GetTreeName(id, name);
  gSink = name[0];
  FuzzPerson person(static_cast<uint16_t>(id), &manager, data, size);
  for (int32_t run = 0; run < kRunsPerTree; ++run) gSink = static_cast<uint32_t>(person.run(0, run == 0));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  IgnorePeopleAssertions();
  std::string path = WriteFuzzFile("People.df", data, size);
  {
    CachedResFile file;
    if (file.Open(path.c_str()) == 0) {
      PrimTreeSource primitives;
      BehaviorManager manager(&primitives, &file, &file);
      // The check a file's trees pass as the game opens it.
      PrimitiveTable table;
      RegisterTreePrimitives(table);
      gSink = static_cast<uint32_t>(CheckTrees(manager, table).size());
      for (bool privateTable : {false, true})
        for (int32_t i = 0; i < manager.TreeCount(privateTable) && i < kMostTrees; ++i)
          VisitTree(manager, manager.TreeIdAt(privateTable, i), data, size);
      file.Close();
    }
  }
  CheckPeopleLibraryIsEmpty();
  return 0;
}
