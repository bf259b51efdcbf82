#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "game/career/CityRecord.h"
#include "game/career/GameRecord.h"

// The game in progress: which kind of game runs, the records of the user game and of the
// career, the city being played and the saved game it came from. Missions and awards change
// money and points only through the operations here.
enum GameKind : int32_t {
  kGameModeNone = 0,
  kGameModeUser = 1,
  kGameModeCareer = 2,
};

// The preferences record holding the player's choice of the user game's city record.
constexpr uint32_t kUserCityPrefsId = 0x5EEEEEE;
// The model every new game owns, the Trainer 300: the new player's helicopter, waiting full
// on the start site.
constexpr int32_t kStartingHeliModel = 4;
// Paths are kept in the game's 260-character buffers, the zero included.
constexpr size_t kGamePathSize = 260;

int32_t GetGameMode();

// The user game's record in a user game, the career's otherwise.
const GameRecord& GetGameRecord();
// Copied into the career's record always, and into the user game's in a user game.
void SetGameRecord(const GameRecord& record);

int32_t GetMoney();
void SetMoney(int32_t money);
// Adds a signed amount; the sum stays within the 32-bit range.
void AddMoney(int32_t amount);
int32_t GetPoints();
void SetPoints(int32_t points);
void AddPoints(int32_t amount);
int32_t GetTeargas();
void SetTeargas(int32_t count);
// Helicopter models 0 to 31 and equipment items 0 to 31; others are never owned.
bool OwnsHeli(int32_t model);
void AddOwnedHeli(int32_t model);
bool HasEquipment(int32_t item);

// The user game's city record in a user game, else the current career city's.
const CityRecord& GetCityRecord();
void SetCityRecord(const CityRecord& record);

const std::string& GetCityPath();
// False, with a debug line and the path emptied, when the text does not fit 260 characters.
bool SetCityPath(const std::string& path);
const std::string& GetSavedGamePath();
bool SetSavedGamePath(const std::string& path);

// The finished flag of the game being played; a save sets it, so the next save needs no
// file dialog.
void SetGameFinished(int32_t flag = 1);
int32_t IsGameFinished();

// The career's place on the ladder.
int32_t CurrentCareerCity();
const std::array<int32_t, 3>& CareerNextChoices();

// No game: empty paths and records, the career at its first city, mode 0.
void ResetGameState();
// The two starts empty the event log and forget the saved game: a new game's first save
// asks for a name.
// A career from row n (0 to 30; another row starts at 0) with the career's starting record.
void StartCareer(int32_t n);
// A user game on the city path set beforehand, tuned by the player's preferences record.
void StartUserGame();
// Moves the career on to row n, offering the cities the row left leads to. A row outside
// 0 to 30 is refused with a debug line and changes nothing.
bool AdvanceCareer(int32_t n);

// The day/night state (1 night, 0 day) the last start asked the world's day/night switch
// for. Career rows keep a day flag (1 day), so the starts turn it round here, once.
int32_t StartNightState();
int32_t NightStateOfDayFlag(int32_t dayFlag);
