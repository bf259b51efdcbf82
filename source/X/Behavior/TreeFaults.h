#pragma once
#include <cstdint>
#include <string>

// A tree of the behaviour file that breaks a rule while a person runs it (a parameter the
// people never use, a call nested too deep) shows the file is damaged: it is reported as the
// data set's fault, naming the file, and the game leaves the city; no box asks Abort, Retry
// or Ignore. A run that found no stop in its nodes is not such a rule: whether a tree loops
// hangs on what the person meets in play, so it is refused as play refuses (a debug line)
// and the person ends that tree.

// The behaviour file the people run their trees from.
void SetTreeFile(const std::string& path);
// Reports the fault of the tree at the node: what the simulator's or primitive's error code
// means ("tree 600, node 0: a local out of range (error 7)"), or the given text for a code
// of the people's own.
void ReportTreeFault(int32_t treeId, int32_t node, int32_t code, const char* text);
// Whether the error code is the behaviour file's fault rather than the play's.
bool IsTreeFileFault(int32_t code);
// Writes the refusal of a run that found no stop, naming the tree and the node.
void RefuseEndlessRun(int32_t treeId, int32_t node);
