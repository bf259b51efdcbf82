#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Writes the game being played to a saved game and its city beside it, or nothing at all:
// "NAME.hvu" (or ".hvc") and "NAME.mv2" (cityPath), which "CFIL" names. Both go to temporary
// files first; only when every write succeeded (the city file's name, the game's block, the
// log, the world, the city and its byte sum) is the saved game renamed over the old one and
// then the city over its old one. A failure before the first rename leaves the old pair
// whole; after it, the new pair stands (the next open or save puts a city still waiting in
// its temporary file in place). The temporary files of saves stopped part way in the folder
// are cleared first. A file this game did not save (FilesAtRisk) is replaced only when the
// player agreed to replace that very file (agreedReplacements). 0, or 7 (write error) with a
// debug line. Success marks the game saved and makes the saved game and the city written the
// game's saved-game and city paths.
int32_t SaveGameFile(const std::string& savePath, const std::string& cityPath,
                     const std::vector<std::string>& agreedReplacements = {});

// The files a save to these paths would replace although this game did not save them: a
// file under the saved game's name that is no saved game, and a city file under the city's
// name that is not the city of the saved game being replaced, or that the player opened in
// a game not saved yet, or that the game could not read. Empty when there is none.
std::vector<std::string> FilesAtRisk(const std::string& savePath, const std::string& cityPath);

// The city of a saved game: its path with ".mv2" for its extension.
std::string SavedGameCityPath(const std::string& savePath);

// The city a saved game names, in the saved game's own folder; empty when the file is no
// readable saved game.
std::string CityNamedBySavedGame(const std::string& savePath);
