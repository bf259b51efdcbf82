#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "X/Behavior/PeopleBehaviors.h"
#include "X/Objects/PeopleWorld.h"
#include "X/Objects/pool/YObject.h"
#include "X/Y/PeopleRandom.h"
#include "Drovane/files/DataSetFault.h"
#include "peoplefiles/PeopleFileWriter.h"
#include "peoplefiles/TreeCompiler.h"

namespace {

// A node as the file holds it: opcode, true and false targets, four parameter words.
std::array<uint8_t, 12> Node(int16_t opcode, int8_t onTrue, int8_t onFalse) {
  return {static_cast<uint8_t>(opcode >> 8), static_cast<uint8_t>(opcode), static_cast<uint8_t>(onTrue),
          static_cast<uint8_t>(onFalse), 0, 0, 0, 0, 0, 0, 0, 0};
}

// A tree's resource: its node count, then the nodes.
std::vector<uint8_t> Tree(int16_t count, const std::vector<std::array<uint8_t, 12>>& nodes) {
  std::vector<uint8_t> bytes = {static_cast<uint8_t>(count >> 8), static_cast<uint8_t>(count)};
  for (const auto& node : nodes) bytes.insert(bytes.end(), node.begin(), node.end());
  return bytes;
}

// The first primitive number the people do not run.
int16_t UnknownPrimitive() {
  int16_t number = 0;
  while (YObject::Primitives().Find(number)) ++number;
  return number;
}

class TreeFaultTest : public PeopleWorld {
protected:
  // Writes the trees (id and resource) as a behaviour file of the folder; its game path.
  std::string Write(const std::string& name, const std::vector<std::pair<int16_t, std::vector<uint8_t>>>& trees) {
    PeopleFileWriter writer;
    for (const auto& [id, bytes] : trees) writer.AddResource("BHAV", id, "", bytes);
    EXPECT_TRUE(writer.Save(folder.Game(name)));
    return folder.Game(name);
  }
};

// A file whose trees would send a person where there is nothing is refused as it opens,
// with the rule it breaks, and no box asks anything.
TEST_F(TreeFaultTest, TreesThatBreakARuleRefuseTheirFileAsItOpens) {
  constexpr int16_t kCountDown = 0;  // a primitive the people run
  struct Case {
    const char* what;
    std::vector<std::pair<int16_t, std::vector<uint8_t>>> trees;
    std::string fault;
  };
  const Case cases[] = {
      {"a count past the resource", {{600, Tree(3, {Node(kCountDown, -2, -2)})}},
       "tree 600: its node count does not fit its resource"},
      {"no nodes", {{600, Tree(0, {})}}, "tree 600 has no nodes"},
      {"an unknown primitive", {{600, Tree(1, {Node(UnknownPrimitive(), -2, -2)})}},
       "tree 600, node 0: primitive " + std::to_string(UnknownPrimitive()) + " is unknown"},
      {"a negative opcode", {{600, Tree(1, {Node(-5, -2, -2)})}}, "tree 600, node 0: primitive -5 is unknown"},
      {"a call of a tree the file lacks", {{600, Tree(1, {Node(601, -2, -2)})}},
       "tree 600, node 0: calls tree 601, which the file lacks"},
      {"a branch past the tree", {{600, Tree(2, {Node(kCountDown, 1, -1), Node(kCountDown, 2, -2)})}},
       "tree 600, node 1: branches to node 2, outside its tree"},
      {"a branch below the returns", {{600, Tree(1, {Node(kCountDown, -2, -3)})}},
       "tree 600, node 0: branches to node -3, outside its tree"},
      {"a private tree's fault", {{600, Tree(1, {Node(4095, -2, -2)})}, {4095, Tree(1, {Node(4096, -2, -2)})}},
       "tree 4095, node 0: calls tree 4096, which the file lacks"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    xasserts.clear();
    PeopleBehaviors behaviors;
    std::string fault;
    EXPECT_FALSE(behaviors.Open(Write("Damaged.df", c.trees).c_str(), &fault, &YObject::Primitives()));
    EXPECT_EQ(fault, c.fault);
    EXPECT_EQ(behaviors.Manager(), nullptr);
    EXPECT_TRUE(xasserts.empty()) << xasserts.front();
  }
  // Trees that keep the rules, calling each other across the private boundary, open.
  PeopleBehaviors behaviors;
  std::string fault;
  EXPECT_TRUE(behaviors.Open(Write("Sound.df", {{600, Tree(2, {Node(4095, 1, -1), Node(kCountDown, 0, -2)})},
                                               {4095, Tree(1, {Node(kCountDown, -1, -2)})}})
                                 .c_str(),
                             &fault, &YObject::Primitives()))
      << fault;
}

TEST_F(TreeFaultTest, TheGeneratedTreesKeepEveryRule) {
  std::string error;
  ASSERT_TRUE(WritePeopleFile(HALVORINE_SOURCE_DATA, folder.System("People.df"), error)) << error;
  PeopleBehaviors behaviors;
  std::string fault;
  EXPECT_TRUE(behaviors.Open(folder.Game("People.df").c_str(), &fault, &YObject::Primitives())) << fault;
  EXPECT_TRUE(xasserts.empty());
}

// A tree that breaks a rule only as it runs (here a parameter scope the people never use)
// is the behaviour file's fault: it is kept as the data set's, naming the file, the tree and
// the node, and no box asks anything.
TEST_F(TreeFaultTest, ATreeThatBreaksARuleAsItRunsIsTheFilesFault) {
  std::vector<CompiledTree> trees;
  std::string error;
  ASSERT_TRUE(CompileTrees({{"bad.tree", "tree 600 Bad\nprim 7 0 0 0 4 always false\n"}}, trees,
                           error))
      << error;
  PeopleFileWriter writer;
  AddTrees(trees, writer);
  ASSERT_TRUE(writer.Save(folder.Game("Bad.df")));
  PeopleBehaviors bad;
  ASSERT_TRUE(bad.Open(folder.Game("Bad.df").c_str(), nullptr, &YObject::Primitives()));
  RandomSeed(4242);
  {
    YObject person(0, bad.Manager(), {}, 31);
    person.gotosleep();
    SetCellToLocation(person, CellMiddle(60, 30), 60, 30);
    person.wake();
    for (int tick = 0; tick < 50 && !HasDataSetFault(); ++tick) person.simanim();
    person.gotosleep();
  }
  bad.Close();
  ASSERT_TRUE(HasDataSetFault());
  // Outside the data set's folders the file is named by its whole path.
  EXPECT_EQ(DataSetFaultText(), "The data file \"" + folder.System("Bad.df") +
                                    "\" is damaged: tree 600, node 0: a parameter scope the people never use (error 8)");
  // No figures are loaded here, so the person's body and animation are asserted missing;
  // nothing else is.
  for (const std::string& message : xasserts)
    EXPECT_TRUE(message == "couldn't get a body" || message == "can't simanim without an anim") << message;
}

// Whether a tree loops hangs on what the person meets in play, not on the file: a run that
// finds no stop is refused with a debug line, the person ends the tree it looped in and
// starts over on its root, and the game goes on.
TEST_F(TreeFaultTest, ARunThatFindsNoStopIsRefusedAndEndsItsTree) {
  std::vector<CompiledTree> trees;
  std::string error;
  ASSERT_TRUE(CompileTrees({{"root.tree", "tree 600 Root\nstart: call 601 no parameters always start\n"},
                            {"loop.tree", "tree 601 Loop\nloop: local 0 = 1 always loop\n"}},
                           trees, error))
      << error;
  PeopleFileWriter writer;
  AddTrees(trees, writer);
  ASSERT_TRUE(writer.Save(folder.Game("Loops.df")));
  PeopleBehaviors loops;
  std::string fault;
  ASSERT_TRUE(loops.Open(folder.Game("Loops.df").c_str(), &fault, &YObject::Primitives())) << fault;
  RandomSeed(4242);
  {
    YObject person(0, loops.Manager(), {}, 31);
    person.gotosleep();
    SetCellToLocation(person, CellMiddle(60, 30), 60, 30);
    person.wake();
    for (int tick = 1; tick <= 3; ++tick) {
      person.simanim();
      EXPECT_EQ(refusals.size(), static_cast<size_t>(tick));
      ASSERT_EQ(person.Depth(), 1) << "the looping tree is ended";
      EXPECT_EQ(person.Top()->treeId, 600);
      EXPECT_EQ(person.Top()->node, 0);
    }
    person.gotosleep();
  }
  loops.Close();
  EXPECT_FALSE(HasDataSetFault()) << DataSetFaultText();
  EXPECT_TRUE(Refused("tree 601, node 0: no stop in 128 nodes (error 1002)"));
}

}  // namespace
