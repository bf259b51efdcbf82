#pragma once
#include <string>
#include <vector>

namespace platform {

// What RunBoxProcess answers when a quit signal came while the box was up.
constexpr int kBoxEndedByQuit = -1;

// Runs a message box as a program of its own (its path first, then its arguments), in a
// process group of its own that a quit signal ends together with the game, so the box never
// outlives the program and never holds a quit up. The group's first process watches the
// box: when the program dies without a word (kill -9), it ends the whole group. The program writes the number of the
// button pressed on its standard output. Returns that number; 0 when the box could not be
// shown; kBoxEndedByQuit, the box's processes ended, when a quit signal came meanwhile (the
// signal stays to be taken). The group's id goes to group when one is given.
int RunBoxProcess(const std::vector<std::string>& command, int* group = nullptr);

}  // namespace platform
