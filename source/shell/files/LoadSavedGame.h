#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "Drovane/files/RecordFile.h"
#include "game/career/GameStateSnapshot.h"

// What a load leaves for flight entry: the open saved game whose log and world chunks are
// still to be read, its path, and the game as it was before the open, which comes back when
// those chunks turn out damaged.
struct SavedWorldPending {
  std::unique_ptr<RecordFile> file;
  std::string path;
  GameStateSnapshot before;

  bool IsPending() const { return file != nullptr; }
  // Closes the file and forgets it.
  void Clear();
};

// Opens a saved game. Its city file's name, its block (and a career's city record) and the
// city's byte sum are read and checked before anything changes; a failure gives its code
// (3 cannot open, 4 not a saved game, 6 wrong type, 2 incomplete, 5 no city beside it, 8
// bad data) and changes nothing. Success makes the saved game the one being played (mode,
// block, day or night, city path and saved-game path) and gives 0. When the city beside
// it is the one it was saved with (same byte sum), the world chunks are left pending for
// flight entry; otherwise the game starts on the city without the saved world.
int32_t LoadSavedGame(const std::string& path, SavedWorldPending& pending);
