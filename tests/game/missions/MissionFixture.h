#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "Drovane/base/GameRandom.h"
#include "game/career/CareerTable.h"
#include "game/career/EventLog.h"
#include "game/career/GameState.h"
#include "game/missions/MissionSounds.h"
#include "game/missions/MissionSystem.h"
#include "game/missions/MissionTypes.h"
#include "game/missions/Missions.h"

// A random source that gives the scripted values first, then 0 for ever.
class MissionRandom : public GameRandomSource {
public:
  std::deque<int32_t> values;
  int32_t drawn = 0;
  int32_t Next() override {
    ++drawn;
    if (values.empty()) return 0;
    int32_t value = values.front();
    values.pop_front();
    return value;
  }
};

struct LoggedLine {
  int32_t type;
  uint32_t first;
  int32_t second;
  std::string text;
  bool operator==(const LoggedLine&) const = default;
};

struct HeardSound {
  int32_t effect;
  int32_t delayMs;  // -1 for an effect played at once
  bool operator==(const HeardSound&) const = default;
};

// The missions reset, on a scripted random source, with their sounds recorded and no type
// hooks but those a test sets.
class MissionFixture : public testing::Test {
protected:
  void SetUp() override {
    gHeard = &heard;
    SetMissionSoundCalls(&kRecorders);
    SetGameRandomSource(&random);
    InstallMissionServices(&system);
    ClearMissionTypeHooks();
    MissionReset();
    ResetRecords();
  }
  void TearDown() override {
    ClearMissionTypeHooks();
    MissionReset();
    InstallMissionServices(nullptr);
    SetEventMessageSink(nullptr);
    TheEventLog().Clear();
    ResetGameState();
    SetGameRandomSource(nullptr);
    SetMissionSoundCalls(nullptr);
    gHeard = nullptr;
  }

  MissionTable& Table() { return GetMissionTable(); }

  // A mission in use in the slot, counted as its state says.
  MissionRec& Use(int32_t slot, int32_t id, const char* name, uint32_t type, int32_t state) {
    MissionRec& m = Table().slots[slot];
    m = MissionRec{};
    std::snprintf(m.name, sizeof m.name, "%s", name);
    m.flags = kMissionInUse;
    m.id = id;
    m.typeBits = type;
    m.state = state;
    ++(m.CountsAsDelayed() ? Table().delayedCount : Table().activeCount);
    if (id > Table().furtherCount) Table().furtherCount = id;
    return m;
  }

  // No game (the career at its first city), an empty log, and a recorder of shown lines.
  void ResetRecords() {
    ResetGameState();
    InitCareerTable();
    TheEventLog().Clear();
    SetEventMessageSink(&shown);
  }
  static int32_t Money() { return GetMoney(); }
  static int32_t Points() { return GetPoints(); }
  static void SetCityDifficulty(int32_t difficulty) {
    CityRecord city = GetCityRecord();
    city.difficulty = difficulty;
    SetCityRecord(city);
  }
  static std::vector<LoggedLine> Logged() {
    std::vector<LoggedLine> lines;
    for (const EventLogEntry& e : TheEventLog().Entries())
      lines.push_back({e.type, static_cast<uint32_t>(e.first), e.second, e.text.data()});
    return lines;
  }
  const std::vector<std::string>& Shown() const { return shown.lines; }

  struct ShownLines : EventMessageSink {
    std::vector<std::string> lines;
    void AddMessage(const std::string& text) override { lines.push_back(text); }
  } shown;

  MissionSystem system;
  MissionRandom random;
  std::vector<HeardSound> heard;

private:
  static inline std::vector<HeardSound>* gHeard = nullptr;
  static void Play(int32_t effect) { gHeard->push_back({effect, -1}); }
  static void Queue(int32_t effect, uint32_t delayMs) { gHeard->push_back({effect, static_cast<int32_t>(delayMs)}); }
  static constexpr MissionSoundCalls kRecorders{Play, Queue};
};

// A starter that accepts the positions a test lists (any when none), keeping the place.
struct ScriptedStarter {
  static inline std::vector<std::pair<int32_t, int32_t>> accepted;
  static inline std::vector<std::pair<int32_t, int32_t>> tried;
  static inline int32_t state = kMissionRunning;
  static void Reset() {
    accepted.clear();
    tried.clear();
    state = kMissionRunning;
  }
  static bool Start(MissionRec& mission, int32_t x, int32_t y) {
    tried.push_back({x, y});
    bool any = accepted.empty();
    for (auto& place : accepted) any = any || (place.first == x && place.second == y);
    if (!any) return false;
    mission.placeX = x;
    mission.placeY = y;
    mission.state = state;
    return true;
  }
};
