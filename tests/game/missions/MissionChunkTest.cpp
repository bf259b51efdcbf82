/*
 * Checks that the mission table is turned into a fixed-size little-endian chunk and back, and that
 * it is saved and loaded through the world's chunk owners. EncodeMissionTable writes a 56-byte
 * header, then one kMissionRecordBytes record per slot. DecodeMissionTable checks sizes, names,
 * states, type bits, places and ids. On any failure it leaves the target table as it was. On
 * success it recounts the active and delayed missions from the slot states. MissionSaveTest writes
 * a record file with either a full WorldSave or a raw MSSN chunk, then reads it back through
 * WorldLoad.
 */
#include "game/missions/MissionChunk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <functional>
#include <vector>

#include "Drovane/files/FourCharCode.h"
#include "Drovane/files/RecordFile.h"
#include "game/career/EventLog.h"
#include "game/missions/MissionSystem.h"
#include "game/missions/MissionTypes.h"
#include "game/missions/Missions.h"
#include "game/world/WorldChunks.h"
#include "platform/files/ByteOrder.h"
#include "support/TempFolder.h"

namespace {

// Bytes before the first record, and the header offset of the further count.
constexpr size_t kHeader = 56;
constexpr size_t kFurtherCountAt = 48;
// Field offsets inside a record.
constexpr size_t kIdAt = 36, kPlaceXAt = 40, kDestYAt = 52, kFlagsAt = 76, kTypeAt = 80, kStateAt = 84;

// Byte offset of a slot's record: slot 2 starts at 56 + 2 * kMissionRecordBytes.
size_t RecordAt(int32_t slot) { return kHeader + static_cast<size_t>(slot) * kMissionRecordBytes; }

// Writes a signed value as a little-endian 32-bit word, so -1 becomes four 0xFF bytes.
void PutWordAt(std::vector<uint8_t>& bytes, size_t at, int32_t value) {
  platform::WriteLE32(&bytes[at], static_cast<uint32_t>(value));
}

// Every field gets its own value, so a field dropped or swapped on the way shows in the byte
// comparison. destX 255 is the top of the place range, and elapsed carries 5 raw units past 12 s.
MissionRec Mission(const char* name, int32_t id, uint32_t type, int32_t state, int32_t x, int32_t y) {
  MissionRec m;
  // Copies at most sizeof name - 1 bytes, so the copy never writes the last byte.
  std::strncpy(m.name, name, sizeof m.name - 1);
  m.id = id;
  m.typeBits = type;
  m.state = state;
  m.flags = kMissionInUse;
  m.placeX = x;
  m.placeY = y;
  m.destX = 255;
  m.thirdY = 3;
  m.elapsed = 12 * kFixedOne + 5;
  m.savedWorthPoints = 34;
  m.savedWorthMoney = 35;
  for (int32_t i = 0; i < kMissionEventCounters; ++i) m.counters[i] = 100 + i;
  return m;
}

// Three missions (a delayed jam before the running fire, a crash handed on), saved with
// counts that do not match them.
MissionTable SampleTable() {
  // The saved counts of 9 do not match the slots, which shows that decoding recounts them. All ids
  // (3, 5, 1) are at most furtherCount 5 and differ from each other.
  MissionTable t;
  for (int32_t i = 0; i < kMissionNameCounters; ++i) t.nameCounters[i] = i + 2;
  t.activeCount = 9;
  t.delayedCount = 9;
  t.furtherCount = 5;
  t.currentId = 3;
  t.slots[0] = Mission("TRAFFIC JAM 1", 3, kMissionTrafficJam, kMissionDelayed, 1, 2);
  t.slots[2] = Mission("FIRE 4", 5, kMissionFire | kMissionDebris, kMissionRunning, 127, 0);
  t.slots[7] = Mission("PLANE CRASH 1", 1, kMissionPlaneCrash, kMissionHandedOn, 40, 80);
  // A free slot's words are not looked at.
  std::memset(t.slots[9].name, 'x', sizeof t.slots[9].name);
  // Slot 9 is not in use, yet it holds a name with no zero and an unknown state, and it must still
  // decode.
  t.slots[9].state = 77;
  return t;
}

void ExpectSameTables(const MissionTable& a, const MissionTable& b) {
  // Compares the encoded bytes, so one check covers every field the encoder writes.
  EXPECT_EQ(EncodeMissionTable(a), EncodeMissionTable(b));
}

TEST(MissionChunkTest, TheTableRoundTripsFieldByField) {
  MissionTable saved = SampleTable();
  std::vector<uint8_t> bytes = EncodeMissionTable(saved);
  // One running slot makes activeCount 1; the delayed and handed-on slots make delayedCount 2.
  ASSERT_EQ(bytes.size(), 6416u);
  EXPECT_EQ(platform::ReadLE32Signed(&bytes[kFurtherCountAt]), 5);
  EXPECT_EQ(std::memcmp(&bytes[RecordAt(2)], "FIRE 4", 7), 0);
  EXPECT_EQ(platform::ReadLE32(&bytes[RecordAt(2) + kTypeAt]), kMissionFire | kMissionDebris);
  // Elapsed time sits at record offset 64 as its raw fixed-point word.
  EXPECT_EQ(platform::ReadLE32Signed(&bytes[RecordAt(2) + 64]), 12 * kFixedOne + 5) << "times as raw words";
  MissionTable loaded;
  ASSERT_TRUE(DecodeMissionTable(bytes.data(), bytes.size(), loaded));
  EXPECT_EQ(loaded.activeCount, 1) << "slots in state 0";
  EXPECT_EQ(loaded.delayedCount, 2) << "slots in states 2 and 4";
  saved.activeCount = 1;
  saved.delayedCount = 2;
  ExpectSameTables(loaded, saved);
}

// Each case damages a fresh sample in one way. Decoding must fail, leave furtherCount at 42 and
// leave slot 2 free, so nothing is written before every check passes. States 1 and 6 fail, while
// 0, 2 and 4 pass. Ids must lie between 1 and the further count and be used once. A further count
// of INT32_MAX fails as well.
TEST(MissionChunkTest, ADamagedChunkLeavesTheTableAlone) {
  struct Case {
    const char* name;
    std::function<void(std::vector<uint8_t>&)> damage;
  };
  const Case cases[] = {
      {"one byte short", [](auto& b) { b.pop_back(); }},
      {"one byte long", [](auto& b) { b.push_back(0); }},
      {"a name without its zero", [](auto& b) { std::memset(&b[RecordAt(2)], 'A', kMissionNameBytes); }},
      {"state 1", [](auto& b) { PutWordAt(b, RecordAt(2) + kStateAt, 1); }},
      {"state 6", [](auto& b) { PutWordAt(b, RecordAt(0) + kStateAt, 6); }},
      {"an unknown type bit", [](auto& b) { PutWordAt(b, RecordAt(2) + kTypeAt, 0x40001); }},
      {"only the bits events add", [](auto& b) { PutWordAt(b, RecordAt(2) + kTypeAt, kMissionDebris); }},
      {"no type", [](auto& b) { PutWordAt(b, RecordAt(2) + kTypeAt, 0); }},
      {"a place beyond 255", [](auto& b) { PutWordAt(b, RecordAt(7) + kPlaceXAt, 256); }},
      {"a destination below 0", [](auto& b) { PutWordAt(b, RecordAt(7) + kDestYAt, -1); }},
      {"id 0", [](auto& b) { PutWordAt(b, RecordAt(7) + kIdAt, 0); }},
      {"an id beyond the further count", [](auto& b) { PutWordAt(b, RecordAt(7) + kIdAt, 6); }},
      {"an id used twice", [](auto& b) { PutWordAt(b, RecordAt(7) + kIdAt, 5); }},
      {"a negative further count", [](auto& b) { PutWordAt(b, kFurtherCountAt, -1); }},
      {"a further count with no id left", [](auto& b) { PutWordAt(b, kFurtherCountAt, INT32_MAX); }},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes = EncodeMissionTable(SampleTable());
    c.damage(bytes);
    MissionTable table;
    table.furtherCount = 42;
    EXPECT_FALSE(DecodeMissionTable(bytes.data(), bytes.size(), table)) << c.name;
    EXPECT_EQ(table.furtherCount, 42) << c.name;
    EXPECT_FALSE(table.slots[2].InUse()) << c.name;
  }
}

// A free slot's negative id and other flags word are not checked.
TEST(MissionChunkTest, AFreeSlotMayHoldAnything) {
  std::vector<uint8_t> bytes = EncodeMissionTable(SampleTable());
  PutWordAt(bytes, RecordAt(9) + kIdAt, -7);
  PutWordAt(bytes, RecordAt(9) + kFlagsAt, 0x10);
  MissionTable table;
  EXPECT_TRUE(DecodeMissionTable(bytes.data(), bytes.size(), table));
}

class MissionSaveTest : public testing::Test {
protected:
  void SetUp() override {
    ClearWorldChunkOwners();
    // Only the mission owner is registered, so WorldSave and WorldLoad handle the mission chunk
    // alone.
    RegisterMissionChunkOwner();
    MissionReset();
  }
  void TearDown() override {
    ClearWorldChunkOwners();
    MissionReset();
  }

  std::string Path() const { return folder.Game("world.sav"); }
  // Null writes a full WorldSave. Otherwise the given bytes go in unchanged as the MSSN chunk,
  // which lets damaged data reach the loader.
  void WriteFile(const std::vector<uint8_t>* missions) {
    RecordFile file(Path().c_str());
    ASSERT_EQ(file.OpenForWrite(FourCC("TEST"), FourCC("SAVE"), 1), 1);
    if (missions) {
      ASSERT_EQ(file.WriteChunk(FourCC("MSSN"), missions->data(), missions->size()), 1);
    } else {
      ASSERT_EQ(WorldSave(file), 1);
    }
    ASSERT_EQ(file.Close(), 1);
  }
  // WorldLoad's result: 1 for a good load, 0 for a damaged or missing chunk.
  int32_t Load() {
    RecordFile file(Path().c_str());
    EXPECT_EQ(file.OpenForRead(), 1);
    return WorldLoad(&file);
  }

  TempFolder folder;
};

TEST_F(MissionSaveTest, ASavedGameBringsTheTableBackAndSelectsTheFirstRunningMission) {
  GetMissionTable() = SampleTable();
  WriteFile(nullptr);
  MissionReset();
  ASSERT_EQ(Load(), 1);
  MissionTable expected = SampleTable();
  expected.activeCount = 1;
  expected.delayedCount = 2;
  // The saved currentId of 3 gives way to 5, the id of FIRE 4, the first running mission.
  expected.currentId = 5;
  ExpectSameTables(GetMissionTable(), expected);
  ASSERT_NE(GetCurrentMission(), nullptr);
  EXPECT_STREQ(GetCurrentMission()->name, "FIRE 4");
}

// A saved game holds none of the people: the running missions made of people come back
// canceled (in the log), those still waiting for their incident and the others play on.
TEST_F(MissionSaveTest, RunningMissionsWhosePeopleAreNotSavedAreCanceledAtLoad) {
  // Registers the mission types so their hooks decide what a load cancels.
  RegisterMissionTypes();
  TheEventLog().Clear();
  struct Case {
    MissionRec mission;
    bool canceled;
  };
  using enum WorldEventKind;
  // Zeroes every counter, then sets one, so only that count describes the mission's people.
  auto placed = [](MissionRec m, WorldEventKind kind, int32_t count) {
    std::fill(std::begin(m.counters), std::end(m.counters), 0);
    *MissionCounter(m, kind) = count;
    return m;
  };
  const Case cases[] = {
      {placed(Mission("RIOT 1", 1, kMissionRiot, kMissionRunning, 5, 5), kPeoplePlaced, 6), true},
      {placed(Mission("MEDEVAC 1", 2, kMissionMedevac, kMissionRunning, 5, 5), kPeoplePlaced, 2), true},
      {placed(Mission("TRANSPORT 1", 3, kMissionTransport, kMissionRunning, 5, 5), kPeoplePlaced, 3), true},
      {placed(Mission("BOAT RESCUE 1", 4, kMissionBoat | kMissionRescue, kMissionRunning, 5, 5), kPeopleStranded, 3), true},
      {placed(Mission("ROOFTOP RESCUE 1", 5, kMissionRooftop | kMissionRescue, kMissionRunning, 5, 5), kPeoplePlaced, 2), true},
      {placed(Mission("PLANE CRASH 1", 6, kMissionPlaneCrash, kMissionRunning, 5, 5), kPeoplePlaced, 4), true},
      {placed(Mission("PLANE CRASH 2", 7, kMissionPlaneCrash, kMissionDelayed, 5, 5), kPeoplePlaced, 0), false},
      {placed(Mission("FIRE 1", 8, kMissionFire, kMissionRunning, 5, 5), kFlameAdded, 2), false},
      {placed(Mission("ROBBER 1", 9, kMissionRobber, kMissionRunning, 5, 5), kPeoplePlaced, 0), false},
  };
  MissionTable table;
  // Lets ids 1 to 9 pass the id check.
  table.furtherCount = 10;  // the ids handed out so far
  int32_t slot = 0;
  for (const Case& c : cases) table.slots[slot++] = c.mission;
  GetMissionTable() = table;
  WriteFile(nullptr);
  MissionReset();
  ASSERT_EQ(Load(), 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mission.name);
    EXPECT_EQ(GetMission(c.mission.id) == nullptr, c.canceled);
    const std::string line = std::string(c.mission.name) + ":  Canceled.";
    const auto& entries = TheEventLog().Entries();
    const bool logged = std::any_of(entries.begin(), entries.end(), [&](const EventLogEntry& e) { return line == e.text.data(); });
    EXPECT_EQ(logged, c.canceled);
  }
  // Of the nine, six are canceled. The running fire and robber stay active, and the delayed PLANE
  // CRASH 2 stays delayed.
  EXPECT_EQ(GetMissionTable().activeCount, 2);
  EXPECT_EQ(GetMissionTable().delayedCount, 1);
  ClearMissionTypeHooks();
  TheEventLog().Clear();
}

// State 3 fails the checks, a 100-byte chunk has the wrong size, and a file with no chunk loads
// nothing. Each returns 0 and leaves furtherCount at 17.
TEST_F(MissionSaveTest, ADamagedOrMissingChunkChangesNothing) {
  std::vector<uint8_t> damaged = EncodeMissionTable(SampleTable());
  PutWordAt(damaged, RecordAt(2) + kStateAt, 3);
  std::vector<uint8_t> shortChunk(100, 0);
  for (const std::vector<uint8_t>* chunk : {&damaged, &shortChunk}) {
    WriteFile(chunk);
    MissionReset();
    // Set after the reset, so a change can only come from Load.
    GetMissionTable().furtherCount = 17;
    EXPECT_EQ(Load(), 0);
    EXPECT_EQ(GetMissionTable().furtherCount, 17);
  }
  RecordFile empty(Path().c_str());
  ASSERT_EQ(empty.OpenForWrite(FourCC("TEST"), FourCC("SAVE"), 1), 1);
  ASSERT_EQ(empty.Close(), 1);
  EXPECT_EQ(Load(), 0);
  EXPECT_EQ(GetMissionTable().furtherCount, 17);
}

}  // namespace
