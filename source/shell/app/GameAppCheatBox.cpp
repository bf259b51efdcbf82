// The cheat box's phrases: four switches, the career's jump to a city and a mission of a
// chosen kind started near the helicopter.
#include <cctype>
#include <charconv>
#include <string>
#include <string_view>

#include "game/GameSwitches.h"
#include "game/career/CareerTable.h"
#include "game/career/GameState.h"
#include "game/heli/fleet/CheatFlags.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/missions/MissionTypes.h"
#include "game/missions/Missions.h"
#include "game/world/WorldGlobals.h"
#include "shell/app/GameApp.h"
#include "shell/app/GameAppCareer.h"

namespace {

struct CheatSwitch {
  const char* phrase;
  CheatFlag flag;
};

constexpr CheatSwitch kCheatSwitches[] = {
    {"IRONHULL", kCheatNoDamage},
    {"BOTTOMLESS", kCheatUnlimitedFuel},
    {"SKYROCKET", kCheatFastClimb},
    {"ATLAS", kCheatMap},
};
constexpr std::string_view kCityPhrase = "CITY";
constexpr std::string_view kMissionPhrase = "MISSION";
constexpr std::string_view kBlanks = " \t";

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

// "CITY", blanks, then a number and nothing after it.
bool ParseCityPhrase(std::string_view phrase, int32_t& city) {
  if (phrase.substr(0, kCityPhrase.size()) != kCityPhrase) return false;
  std::string_view rest = phrase.substr(kCityPhrase.size());
  if (rest.empty() || kBlanks.find(rest.front()) == std::string_view::npos) return false;
  rest = Trimmed(rest);
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), city);
  return error == std::errc() && end == rest.data() + rest.size();
}

// "MISSION", blanks, then the kind's name as its missions are named ("PLANE CRASH"), the
// words parted by blanks; the kind's type bits, or 0.
uint32_t ParseMissionPhrase(std::string_view phrase) {
  if (phrase.substr(0, kMissionPhrase.size()) != kMissionPhrase) return 0;
  std::string_view rest = phrase.substr(kMissionPhrase.size());
  if (rest.empty() || kBlanks.find(rest.front()) == std::string_view::npos) return 0;
  std::string words;
  for (char c : Trimmed(rest)) {
    const bool blank = kBlanks.find(c) != std::string_view::npos;
    if (!blank) {
      words += c;
    } else if (words.back() != ' ') {
      words += ' ';
    }
  }
  const int32_t row = FindMissionTypeRowNamed(words);
  return row >= 0 ? MissionTypeRowAt(row).bits : 0;
}

// A mission of the kind at the first place near the helicopter that takes one, selected:
// the mission box, the radar and the autopilot go to the mission the player asked for.
bool StartMissionNearHeli(uint32_t typeBits) {
  if (typeBits == 0 || gCurrentHeli == nullptr) return false;
  return SelectMission(StartMissionNear(typeBits, gCurrentHeli->cellX, gCurrentHeli->cellY));
}

}  // namespace

int32_t CGameApp::ApplyCheatCode(const std::string& text) {
  const std::string phrase = UpperCase(Trimmed(text));
  for (const CheatSwitch& cheat : kCheatSwitches) {
    if (phrase != cheat.phrase) continue;
    gCheatFlags[cheat.flag] = gCheatFlags[cheat.flag] ? 0 : 1;
    return 1;
  }
  if (phrase.starts_with(kMissionPhrase)) return StartMissionNearHeli(ParseMissionPhrase(phrase)) ? 1 : 0;
  int32_t city = 0;
  if (!ParseCityPhrase(phrase, city) || GetGameMode() != kGameModeCareer || !IsCareerRow(city)) return 0;
  Career().mPendingCareerJump = city + 1;
  return 1;
}

void CGameApp::ApplyCommandLineCheat() {
  if (!gGameSwitches.cheatPhrase.empty()) ApplyCheatCode(gGameSwitches.cheatPhrase);
}
