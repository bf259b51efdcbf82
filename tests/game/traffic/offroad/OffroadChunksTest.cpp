/*
 * Tests saving and loading of the boat, plane and train records, compared byte for byte through
 * CollectOffroadRecords. Fill puts each kind into an unusual state; a world that is saved, reset
 * and loaded must give back the same bytes and run on. Records written one kind at a time, with a
 * field damaged or a record cut short, missing or extra, must be refused with an error naming the
 * slot and no vehicle changed. One damaged chunk in a whole world save makes WorldLoad refuse
 * everything.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Drovane/files/FourCharCode.h"
#include "Drovane/files/RecordFile.h"
#include "OffroadWorld.h"
#include "game/TestRecordCodes.h"
#include "game/traffic/offroad/Aircraft.h"
#include "game/traffic/offroad/Boat.h"
#include "game/traffic/offroad/BoatChunks.h"
#include "game/traffic/offroad/BoatTable.h"
#include "game/traffic/offroad/PlaneTable.h"
#include "game/traffic/offroad/TrainTable.h"
#include "game/traffic/offroad/OffroadVehicles.h"
#include "game/traffic/offroad/PlaneChunks.h"
#include "game/traffic/offroad/Train.h"
#include "game/traffic/offroad/TrainChunk.h"
#include "game/world/WorldChunks.h"
#include "game/world/WorldGlobals.h"
#include "platform/files/ByteOrder.h"

namespace {

class OffroadChunks : public OffroadWorld {
protected:
  void SetUp() override {
    OffroadWorld::SetUp();
    std::vector<std::string> rows;
    // Seven rows of water at x 40 to 46; the row at y 43 runs on with five more tiles to x 51,
    // where the train is placed.
    for (int y = 0; y < 7; ++y) rows.push_back(y == 3 ? "w w w w w w w 45 45 45 45 45" : "w w w w w w w");
    StartCity(rows, 40, 40, 44, 44);
  }

  // Boats out on the water and the rescue boat sinking, the airliner diving and the saucer
  // lit by a hit, the train turning about.
  void Fill() {
    random.script = {42, 41, 0, 0};
    ASSERT_NE(P3StartBoatRescue(3), nullptr);
    random.script = {1};
    ASSERT_EQ(BoatAt(1).PlaceNearTile(45, 45), 1);
    // Forty ticks take the wanderer away from the state placing gives it.
    for (int frame = 0; frame < 40; ++frame) BoatAt(1).Tick();
    gSecondPlaneSwitch = 1;
    random.script = {3};
    PlaneAt(0).RespawnUnseen();
    ASSERT_TRUE(PlaneAt(0).placed);
    PlaneAt(0).crashRequested = 1;
    PlaneAt(0).Tick();
    ASSERT_TRUE(PlaneAt(0).crashing);
    PlaneAt(1).hitCount = 4;
    PlaneAt(1).SetHitFlash(2);
    random.script = {2};
    ASSERT_EQ(TheTrain().PlaceNearTile(49, 43), 1);
    // The train runs for at most 400 updates until it starts reversing, then one more, so the
    // record is saved while it turns about.
    for (int frame = 0; frame < 400 && !TheTrain().reversing; ++frame) TheTrain().Update();
    ASSERT_TRUE(TheTrain().reversing);
    TheTrain().Update();
    // Left-over draws would otherwise feed later ticks.
    random.script.clear();
  }
  std::string SavePath() { return folder.Game("world.sav"); }
  bool SaveWorld() {
    RecordFile file(SavePath().c_str());
    // Every call must return 1, and && stops at the first failure, so a failed open skips the
    // save.
    return file.OpenForWrite(kCreator, kType, 1) == 1 && WorldSave(file) == 1 && file.Close() == 1;
  }
  int32_t LoadWorld() {
    RecordFile file(SavePath().c_str());
    EXPECT_EQ(file.OpenForRead(), 1);
    return WorldLoad(&file);
  }
  static std::vector<OffroadRecords> All() {
    return {CollectOffroadRecords(BoatChunkKind()), CollectOffroadRecords(PlaneChunkKind()),
            CollectOffroadRecords(TrainChunkKind())};
  }
  // Writes the kind's records as its chunks, the chunk at `odd` cut to `oddSize` bytes.
  void WriteChunks(const OffroadChunkKind& kind, const OffroadRecords& records, size_t odd = SIZE_MAX, size_t oddSize = 0) {
    RecordFile file(SavePath().c_str());
    ASSERT_EQ(file.OpenForWrite(kCreator, kType, 1), 1);
    for (size_t i = 0; i < records.size(); ++i) {
      std::vector<uint8_t> bytes = records[i];
      if (i == odd) bytes.resize(oddSize);
      ASSERT_EQ(file.WriteChunk(kind.tag, bytes.data(), bytes.size()), 1);
    }
    ASSERT_EQ(file.Close(), 1);
  }
  bool ReadChunks(const OffroadChunkKind& kind, std::string& error) {
    RecordFile file(SavePath().c_str());
    EXPECT_EQ(file.OpenForRead(), 1);
    OffroadRecords records;
    // The records read go into a local list; only the result and the error text are looked at.
    return ReadOffroadChunks(file, kind, records, error);
  }
};

TEST_F(OffroadChunks, RoundTripByteForByte) {
  Fill();
  // before[kind][slot] is one record's bytes, with the kinds in the order boats, planes, train;
  // words are read little-endian.
  const std::vector<OffroadRecords> before = All();
  EXPECT_EQ(platform::ReadLE32(&before[0][0][123]), 355u);  // the rescue boat's model
  EXPECT_EQ(before[0][0][5], 1);                            // placed
  EXPECT_EQ(platform::ReadLE32(&before[1][1][84]), 380u);
  EXPECT_EQ(platform::ReadLE32(&before[1][1][80]), 4u);     // hits
  EXPECT_EQ(platform::ReadLE32(&before[2][0][149]), 301u);
  EXPECT_EQ(before[2][0][8], 1);                            // reversing
  ASSERT_TRUE(SaveWorld());
  P3OffroadResetAll();
  // The reset must change the records, or an equal result after loading would prove nothing.
  ASSERT_NE(All(), before);
  ASSERT_EQ(LoadWorld(), 1);
  EXPECT_EQ(All(), before);
  for (int frame = 0; frame < 30; ++frame) {
    P3BoatTickAll();
    P3PlaneTickAll();
    P3TrainTickAll();
  }
  EXPECT_TRUE(assertions.empty());
}

TEST_F(OffroadChunks, RefuseDamagedRecordsAndChangeNothing) {
  Fill();
  const std::vector<OffroadRecords> pristine = All();
  const struct {
    const char* what;
    size_t kind;  // 0 boats, 1 planes, 2 train
    size_t slot;
    std::function<void(std::vector<uint8_t>&)> damage;
  } cases[] = {
      {"a pointer word", 0, 1, [](auto& r) { r[0] = 1; }},
      {"not initialized", 0, 2, [](auto& r) { r[4] = 0; }},
      {"a flag byte of 2", 0, 1, [](auto& r) { r[6] = 2; }},
      {"travel bit 3", 0, 1, [](auto& r) { r[15] = 3; }},
      {"a tile far off", 0, 1, [](auto& r) { platform::WriteLE32(&r[51], 400); }},
      {"another model", 0, 0, [](auto& r) { platform::WriteLE32(&r[123], 303); }},
      {"another object type", 0, 1, [](auto& r) { r[127 + 12] = 0x81; }},
      {"a speed beyond reach", 1, 0, [](auto& r) { platform::WriteLE32(&r[24], 0x7FFFFFFF); }},
      {"too many hits", 1, 1, [](auto& r) { platform::WriteLE32(&r[80], 11); }},
      {"a tile below -128", 1, 0, [](auto& r) { platform::WriteLE32(&r[64], static_cast<uint32_t>(-129)); }},
      {"direction word 5", 2, 0, [](auto& r) { platform::WriteLE32(&r[17], 5); }},
      {"word after reversing 7", 2, 0, [](auto& r) { platform::WriteLE32(&r[41], 7); }},
      {"another body", 2, 0, [](auto& r) { platform::WriteLE32(&r[153], 333); }},
      {"a car pointer", 2, 0, [](auto& r) { r[470] = 1; }},
      {"a placed train going nowhere", 2, 0, [](auto& r) { platform::WriteLE32(&r[17], 0); }},
  };
  const OffroadChunkKind* kinds[] = {&BoatChunkKind(), &PlaneChunkKind(), &TrainChunkKind()};
  // Each case damages one record in a copy and writes only that kind's chunks. The read must fail
  // with an error naming that slot, leaving the live vehicles unchanged.
  for (const auto& c : cases) {
    OffroadRecords records = pristine[c.kind];
    c.damage(records[c.slot]);
    WriteChunks(*kinds[c.kind], records);
    std::string error;
    EXPECT_FALSE(ReadChunks(*kinds[c.kind], error)) << c.what;
    EXPECT_NE(error.find("slot " + std::to_string(c.slot)), std::string::npos) << c.what << ": " << error;
    EXPECT_EQ(All(), pristine) << c.what;
  }
  for (size_t k = 0; k < 3; ++k) {
    std::string error;
    // The first record one byte short, one record too few, and one too many are each refused. The
    // pristine records then read back to show that the writing works.
    WriteChunks(*kinds[k], pristine[k], 0, kinds[k]->size - 1);
    EXPECT_FALSE(ReadChunks(*kinds[k], error)) << kinds[k]->name;
    OffroadRecords fewer(pristine[k].begin(), pristine[k].end() - 1);
    WriteChunks(*kinds[k], fewer);
    EXPECT_FALSE(ReadChunks(*kinds[k], error)) << kinds[k]->name;
    OffroadRecords more = pristine[k];
    more.push_back(more.back());
    WriteChunks(*kinds[k], more);
    EXPECT_FALSE(ReadChunks(*kinds[k], error)) << kinds[k]->name;
    WriteChunks(*kinds[k], pristine[k]);
    EXPECT_TRUE(ReadChunks(*kinds[k], error)) << kinds[k]->name << ": " << error;
  }
  EXPECT_EQ(All(), pristine);
}

TEST_F(OffroadChunks, ADamagedChunkMakesTheWholeWorldLoadChangeNothing) {
  Fill();
  // A saved world whose train record holds an impossible direction word.
  const int32_t word = TheTrain().directionWord;
  TheTrain().directionWord = 5;
  // The train is saved with the same impossible word as the damage case and then set right. The
  // boats tick on, so the refused load is seen to leave even the validly saved boats as they are
  // now.
  ASSERT_TRUE(SaveWorld());
  TheTrain().directionWord = word;
  for (int frame = 0; frame < 30; ++frame) P3BoatTickAll();
  const std::vector<OffroadRecords> now = All();
  EXPECT_EQ(LoadWorld(), 0);
  EXPECT_EQ(All(), now);  // the boats saved before are not taken back either
}

TEST_F(OffroadChunks, AVehicleNeverMadeSavesZeros) {
  const OffroadChunkKind& kind = BoatChunkKind();
  Boat* missing = gBoatTable[2];
  // Slot 2 is emptied and given back at the end, which is always reached since the EXPECTs do not
  // return. An all-zero record passes the check for slot 2, while slot 1's real record is refused
  // there.
  gBoatTable[2] = nullptr;
  const OffroadRecords records = CollectOffroadRecords(kind);
  EXPECT_EQ(records[2], std::vector<uint8_t>(kBoatRecordSize, 0));
  EXPECT_EQ(kind.check(2, records[2]), nullptr);
  EXPECT_NE(kind.check(2, records[1]), nullptr);
  gBoatTable[2] = missing;
}

}  // namespace
