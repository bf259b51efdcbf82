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

// The saved games' record-file codes, written as every record-file code is: little-endian,
// so their characters stand reversed on disk.
inline constexpr uint32_t kSavedGameCreator = FourCC("TRVD");   // "DVRT" on disk
inline constexpr uint32_t kSavedUserGameType = FourCC("USER");  // "RESU" on disk
inline constexpr uint32_t kSavedCareerType = FourCC("CRER");    // "RERC" on disk
inline constexpr uint32_t kSavedGameTypeVersion = 256;
// Earlier builds wrote each of those codes the other way round ("TRVD", "USER", "CRER" on
// disk); the games they saved still open.
inline constexpr uint32_t kEarlierSavedGameCreator = FourCC("DVRT");
inline constexpr uint32_t kEarlierSavedUserGameType = FourCC("RESU");
inline constexpr uint32_t kEarlierSavedCareerType = FourCC("RERC");

// Whether a record file's creator is the saved games' (in either order).
bool IsSavedGameCreator(uint32_t creator);
// kGameFileUserGame or kGameFileCareerGame for a saved game's file type (in either order),
// else kGameFileNone.
int32_t SavedGameKindOfType(uint32_t fileType);

// The kind of the file and a file error code: 0 for a city file (kind 1) or a saved game
// (3, 4); 6 ("Wrong type") for anything else. A network city file ("MVX ") is kind 6 too:
// the game reads none, and a debug line says so.
int32_t ClassifyGameFile(const std::string& path, int32_t& kind);
// 3 for a complete record file by "TRVD" of type "USER" holding a "CFIL" chunk, 4 likewise
// for type "CRER", else 0; the codes of earlier builds count too.
int32_t GetSavedGameKind(const std::string& path);
