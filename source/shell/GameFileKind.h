#pragma once
#include <cstdint>
#include <string>

#include "Drovane/files/FourCharCode.h"

// What a file the player chose holds, told by its content, never by its extension.
enum GameFileKind : int32_t {
  kGameFileNone = 0,
  kGameFileCity = 1,
  kGameFileUserGame = 3,
  kGameFileCareerGame = 4,
  kGameFileNetworkCity = 5,
  kGameFileOther = 6,
};

// The saved games' record-file codes.
inline constexpr uint32_t kSavedGameCreator = FourCC("DVRT");  // "TRVD" on disk
inline constexpr uint32_t kSavedUserGameType = FourCC("RESU");  // "USER" on disk
inline constexpr uint32_t kSavedCareerType = FourCC("RERC");    // "CRER" on disk
inline constexpr uint32_t kSavedGameTypeVersion = 256;

// The kind of the file and a file error code: 0 for a city file (kind 1) or a saved game
// (3, 4); 6 ("Wrong type") for anything else. A network city file ("MVX ") is kind 6 too:
// the game reads none, and a debug line says so.
int32_t ClassifyGameFile(const std::string& path, int32_t& kind);
// 3 for a complete record file by "TRVD" of type "USER" holding a "CFIL" chunk, 4 likewise
// for type "CRER", else 0.
int32_t GetSavedGameKind(const std::string& path);
