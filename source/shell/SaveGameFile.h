#pragma once
#include <cstdint>
#include <string>

// Writes the game being played to a saved game and its city beside it, or nothing at all:
// both go to temporary files first, and only when every write succeeded (the city file's
// name, the game's block, the log, the world, the city and its byte sum) are they renamed
// into place, the city first; otherwise both temporaries go and the old files stay byte
// for byte. A city file already at the city path is replaced only when it is the current
// city or the one the replaced saved game names. 0, or 7 (write error) with a debug line.
// Success marks the game saved and makes the two paths the game's saved-game and city paths.
int32_t SaveGameFile(const std::string& savePath, const std::string& cityPath);

// The city a saved game names, in the saved game's own folder; empty when the file is no
// readable saved game.
std::string CityNamedBySavedGame(const std::string& savePath);
