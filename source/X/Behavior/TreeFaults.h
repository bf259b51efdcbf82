#pragma once
#include <cstdint>
#include <string>

// A tree of the behaviour file that breaks a rule while a person runs it (a parameter the
// people never use, a call nested too deep, a loop that never stops) shows the file is
// damaged: it is reported as the data set's fault, naming the file, and the game leaves the
// city; no box asks Abort, Retry or Ignore.

// The behaviour file the people run their trees from.
void SetTreeFile(const std::string& path);
// Reports the fault of the tree at the node: what the simulator's or primitive's error code
// means ("tree 600, node 0: a local out of range (error 7)"), or the given text for a code
// of the people's own.
void ReportTreeFault(int32_t treeId, int32_t node, int32_t code, const char* text);
