#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "peoplefiles/PeopleFileWriter.h"

// The behaviour trees' readable sources, one tree per text file:
//   tree ID NAME...                      the tree's id (256-30000) and name, first
//   [LABEL:] OPERATION then T else F     a node; "always T" for both targets
// An operation is a primitive by name or as "prim N" with up to four parameter words
// (numbers, or a 'four-character' literal filling two words); "call ID" a tree, with up to
// four words or "no parameters"; or an expression "LHS OP RHS" whose operands are
// "attr N", "local N", "lit N" or a bare number, OP one of > < == += -= = *= /= bit? bit+ bit-.
// A target is a label, "next" (the following node), "true" or "false" (return). '#' starts
// a comment.
struct TreeText {
  std::string file;  // the name refusals give
  std::string text;
};

// One compiled tree: its 'BHAV' resource bytes, big-endian.
struct CompiledTree {
  int16_t id = 0;
  std::string name;
  std::vector<uint8_t> bytes;
};

// Compiles every source; false with "file:line: reason" in error for an unknown primitive, a
// target past the tree, a call of a tree that is not among them, an id given twice, or more
// than 128 nodes.
bool CompileTrees(const std::vector<TreeText>& sources, std::vector<CompiledTree>& trees, std::string& error);

// The "*.tree" files of a folder, in name order; false when the folder cannot be read.
bool ReadTreeFolder(const std::string& folder, std::vector<TreeText>& sources, std::string& error);

// Adds the trees as 'BHAV' resources.
void AddTrees(const std::vector<CompiledTree>& trees, PeopleFileWriter& writer);

// The data set's "People.df" from the trees in people/trees of the source folder.
std::vector<uint8_t> BuildPeopleFile(const std::string& sourceFolder, std::string& error);
bool WritePeopleFile(const std::string& sourceFolder, const std::string& outputPath, std::string& error);
