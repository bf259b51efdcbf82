#pragma once
#include <cstdint>
#include <string>

// What a save stopped part way (the program killed, the disk failing) leaves behind, and how
// the next open or save of the folder deals with it. A save writes its saved game and its
// city to temporary files, then renames the saved game into place and then the city: stopped
// between the two renames, the saved game names its city by the city's own name while the
// city it was written with still waits in its temporary file.

// When the city under the name is not the one the saved game was written with (missing, or
// another byte sum) and its temporary file is, the temporary file takes the name, with a
// debug line. Nothing happens without a sum (0).
void FinishInterruptedSave(const std::string& cityPath, uint32_t citySum);

// Finishes the saves of the folder whose city waits in a temporary file, then removes every
// temporary file a stopped save left there (names ending ".hvu.tmp", ".hvc.tmp", ".mv2.tmp",
// ".mv2.tmp.tmp"; folders stay).
void ClearStoppedSaves(const std::string& folder);
