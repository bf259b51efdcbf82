#pragma once
#include <string>

class BehaviorManager;
class PrimitiveTable;

// The first rule that the trees of a loaded behaviour file break, as the reason the file is
// refused ("tree 612, node 3: calls tree 9999, which the file lacks"); empty when they keep
// every rule. Each tree's resource holds its nodes, and it has one at least; each node calls
// a primitive of the table or a tree of the file, and branches to a node of its own tree or
// returns. A file that keeps them never sends a person to a node that is not there.
std::string CheckTrees(const BehaviorManager& trees, const PrimitiveTable& primitives);
