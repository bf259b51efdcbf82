#pragma once
#include <cstdint>
#include <string>

// Writes the game being played to a saved game and its city beside it, or nothing at all.
// The city's name takes turns: "NAME.mv2" (cityPath) and "NAME~1.mv2", whichever the saved
// game being replaced does not use, and "CFIL" names it. Both files go to temporary files
// first; only when every write succeeded (the city file's name, the game's block, the log,
// the world, the city and its byte sum) is the city renamed to its name, then the saved game
// over the old one, and then the old city removed. A failure at any step leaves a whole pair:
// the old one up to the second rename, the new one after it. A city file already under the
// name is replaced only when it belongs to the replaced save's pair, unless it is
// CityFileAtRisk and the player agreed to replace that very file (agreedReplacement). The
// old city is left in place when the player opened it or the game could not read it. 0, or 7
// (write error) with a debug line. Success marks the game saved and makes the saved game and
// the city written the game's saved-game and city paths.
int32_t SaveGameFile(const std::string& savePath, const std::string& cityPath,
                     const std::string& agreedReplacement = {});

// The city file that a save to these paths would replace although it is not the game's own
// (no city of the replaced save's pair, or the city the player opened in a game not saved
// yet, or a city the game could not read); empty when there is none.
std::string CityFileAtRisk(const std::string& savePath, const std::string& cityPath);

// The first name of the city pair of a saved game: its path with ".mv2" for its extension.
std::string SavedGameCityPath(const std::string& savePath);

// The city a saved game names, in the saved game's own folder; empty when the file is no
// readable saved game.
std::string CityNamedBySavedGame(const std::string& savePath);
