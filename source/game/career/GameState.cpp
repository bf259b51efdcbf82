/*
 * Holds the game being played: a user game and a career, each with its own GameRecord. gGameMode
 * chooses which of them the money, points, tear-gas, helicopter, equipment, city-record and
 * finished calls reach. Starting or advancing a game sets the record, the city path and the day or
 * night the world starts in, and restarts the play timer; StartCareer and StartUserGame also empty
 * the event log. Paths are kept only while shorter than kGamePathSize, and ResetGameState returns
 * everything to no game.
 */
#include "game/career/GameState.h"

#include <limits>

#include "Drovane/files/DataPaths.h"
#include "Drovane/time/DateTime.h"
#include "Drovane/debug/DebugLog.h"
#include "Drovane/files/PrefsFile.h"
#include "game/career/CareerTable.h"
#include "game/career/EventLog.h"
#include "game/career/GameStateData.h"
#include "game/career/PlayTimer.h"
#include "game/camera/ViewState.h"

namespace {

constexpr int32_t kStartingMoney = 4000;
// Only the starting model's bit is set.
constexpr uint32_t kStartingHelis = 1u << kStartingHeliModel;
// All 32 equipment bits are set.
constexpr uint32_t kAllEquipment = 0xFFFFFFFFu;
constexpr int32_t kCareerStartingTeargas = 10;

int32_t gGameMode = kGameModeNone;
UserGameData gUserGame;
CareerData gCareer;
std::string gCityPath;
std::string gSavedGamePath;
int32_t gStartNightState = 0;

// Any mode other than the user game, none included, reaches the career's record.
GameRecord& CurrentRecord() { return gGameMode == kGameModeUser ? gUserGame.record : gCareer.record; }

CityRecord& CurrentCityRecord() {
  // In a career the city record is the current row's entry in the career table, so SetCityRecord
  // retunes that table row.
  return gGameMode == kGameModeUser ? gUserGame.city : CareerCityAt(gCareer.current).city;
}

// Adds in 64 bits and clamps: 2147483640 + 10 gives 2147483647 instead of wrapping.
int32_t SaturatedSum(int32_t value, int32_t amount) {
  int64_t sum = static_cast<int64_t>(value) + amount;
  if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(sum);
}

// Only the score and possessions: the name stays as it is.
void ClearScore(GameRecord& record) {
  record.money = 0;
  record.ownedHelis = 0;
  record.equipment = 0;
  record.reserved = 0;
  record.points = 0;
  record.teargas = 0;
}

GameRecord StartingRecord(uint32_t equipment, int32_t teargas) {
  GameRecord record;
  record.money = kStartingMoney;
  record.ownedHelis = kStartingHelis;
  record.equipment = equipment;
  record.teargas = teargas;
  return record;
}

bool StorePath(std::string& target, const std::string& path, const char* what) {
  // The size must leave room for a terminating zero; a path that is too long clears the stored one
  // instead of keeping the old path.
  if (path.size() >= kGamePathSize) {
    DebugPrintf("The %s path \"%.40s...\" is longer than %zu characters.\n", what, path.c_str(), kGamePathSize - 1);
    target.clear();
    return false;
  }
  target = path;
  return true;
}

void SetCareerCityPath(int32_t row) {
  std::string path;
  // For row 3 the file name is "city3.mv2", resolved under kDataCareerCities.
  gDataPaths.GetPathString(kDataCareerCities, 0, MakeCareerFileName(kCareerCityFile, CareerCityAt(row).name), path);
  SetCityPath(path);
}

// The preferences' city record replaces the user game's when it has the record's size.
void ApplyUserCityPreferences() {
  const PrefsFile* prefs = GetPrefsFile();
  // A missing preferences file, or a record of another size, leaves the city as it was.
  if (prefs == nullptr || prefs->GetSize(kUserCityPrefsId) != kCityRecordBytes) return;
  gUserGame.city = ReadCityRecord(static_cast<const uint8_t*>(prefs->GetData(kUserCityPrefsId)));
}

}  // namespace

UserGameData& TheUserGame() { return gUserGame; }

CareerData& TheCareer() { return gCareer; }

void SetGameMode(int32_t mode) { gGameMode = mode; }

int32_t GetGameMode() { return gGameMode; }

const GameRecord& GetGameRecord() { return CurrentRecord(); }

void SetGameRecord(const GameRecord& record) {
  if (gGameMode == kGameModeUser) gUserGame.record = record;
  gCareer.record = record;
}

int32_t GetMoney() { return CurrentRecord().money; }

void SetMoney(int32_t money) { CurrentRecord().money = money; }

void AddMoney(int32_t amount) { CurrentRecord().money = SaturatedSum(CurrentRecord().money, amount); }

int32_t GetPoints() { return CurrentRecord().points; }

void SetPoints(int32_t points) { CurrentRecord().points = points; }

void AddPoints(int32_t amount) { CurrentRecord().points = SaturatedSum(CurrentRecord().points, amount); }

int32_t GetTeargas() { return CurrentRecord().teargas; }

void SetTeargas(int32_t count) { CurrentRecord().teargas = count; }

bool OwnsHeli(int32_t model) {
  // Models outside 0..31 answer false, since shifting 1u by 32 or more is undefined.
  return model >= 0 && model < 32 && (CurrentRecord().ownedHelis & (1u << model)) != 0;
}

void AddOwnedHeli(int32_t model) {
  if (model >= 0 && model < 32) CurrentRecord().ownedHelis |= 1u << model;
}

bool HasEquipment(int32_t item) {
  return item >= 0 && item < 32 && (CurrentRecord().equipment & (1u << item)) != 0;
}

const CityRecord& GetCityRecord() { return CurrentCityRecord(); }

void SetCityRecord(const CityRecord& record) { CurrentCityRecord() = record; }

const std::string& GetCityPath() { return gCityPath; }

bool SetCityPath(const std::string& path) { return StorePath(gCityPath, path, "city"); }

const std::string& GetSavedGamePath() { return gSavedGamePath; }

bool SetSavedGamePath(const std::string& path) { return StorePath(gSavedGamePath, path, "saved game"); }

// Mode none sets the career's flag, because this branch takes every mode but the user game.
void SetGameFinished(int32_t flag) {
  if (gGameMode == kGameModeUser) {
    gUserGame.finished = flag;
  } else {
    gCareer.finished = flag;
  }
}

int32_t IsGameFinished() { return gGameMode == kGameModeUser ? gUserGame.finished : gCareer.finished; }

int32_t CurrentCareerCity() { return gCareer.current; }

const std::array<int32_t, 3>& CareerNextChoices() { return gCareer.nextChoices; }

void ResetGameState() {
  gCityPath.clear();
  gSavedGamePath.clear();
  // The first three rows are offered, as in a new career.
  gCareer.nextChoices = {0, 1, 2};
  gCareer.current = 0;
  gCareer.finished = 0;
  gCareer.record.name.fill('\0');
  ClearScore(gCareer.record);
  gUserGame.record.name.fill('\0');
  ClearScore(gUserGame.record);
  // Only the user city's difficulty and day flag are reset; its weights keep their values.
  gUserGame.city.difficulty = 0;
  gUserGame.city.dayFlag = 0;
  gUserGame.finished = 0;
  gGameMode = kGameModeNone;
}

void StartCareer(int32_t n) {
  // A row outside 0..30 starts the career at row 0.
  if (!IsCareerRow(n)) n = 0;
  SetCareerCityPath(n);
  gCareer.nextChoices = {0, 1, 2};
  gCareer.current = n;
  gCareer.finished = 0;
  gSavedGamePath.clear();
  // 4000 money, the starting helicopter, all equipment and 10 tear-gas canisters; the name is
  // empty, as StartingRecord leaves it.
  gCareer.record = StartingRecord(kAllEquipment, kCareerStartingTeargas);
  gGameMode = kGameModeCareer;
  TheEventLog().Clear();
  // The city's day flag picks the start: a day city (flag 1) starts with night state 0.
  gStartNightState = NightStateOfDayFlag(CareerCityAt(n).city.dayFlag);
  SetDayNight(gStartNightState);
  RestartPlayTime();
}

void StartUserGame() {
  // Row 0's tuned record is the base; the preferences' record then replaces it when one is
  // present.
  gUserGame.city = CareerCityAt(0).city;
  ApplyUserCityPreferences();
  gUserGame.finished = 0;
  gSavedGamePath.clear();
  gUserGame.record = StartingRecord(0, 0);
  gGameMode = kGameModeUser;
  TheEventLog().Clear();
  // The user game starts by day when IsDaytime holds, and at night otherwise.
  gStartNightState = IsDaytime() ? 0 : 1;
  SetDayNight(gStartNightState);
  RestartPlayTime();
}

bool AdvanceCareer(int32_t n) {
  if (!IsCareerRow(n)) {
    DebugPrintf("The career cannot go on to city %d: the ladder has cities 0 to %d.\n", n, kCareerPlayableRows - 1);
    return false;
  }
  SetCareerCityPath(n);
  // Read before current changes: the offers are the links of the city being left, not those of n.
  gCareer.nextChoices = CareerCityAt(gCareer.current).next;
  gCareer.current = n;
  gStartNightState = NightStateOfDayFlag(CareerCityAt(n).city.dayFlag);
  SetDayNight(gStartNightState);
  RestartPlayTime();
  // Points start again for each city while money and possessions carry over; SetPoints writes the
  // record of the current mode.
  SetPoints(0);
  return true;
}

int32_t StartNightState() { return gStartNightState; }

// Any nonzero day flag counts as day and gives night state 0.
int32_t NightStateOfDayFlag(int32_t dayFlag) { return dayFlag != 0 ? 0 : 1; }
