/*
 * Checks that autos are written as one "AUTO" chunk per table slot and read back. Each field lands
 * at a fixed offset of the record, and a criminal car appends its own state behind it. A saved
 * world loads back to the same bytes, with each placed auto linked once into its cell and pointing
 * at the same road vertex. Damaged records, a wrong chunk count and chunks of the wrong size must
 * make P3AutoLoad return 0 and leave every record as it was.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Drovane/files/FourCharCode.h"
#include "Drovane/files/RecordFile.h"
#include "game/TestRecordCodes.h"
#include "game/traffic/TrafficWorld.h"
#include "game/traffic/autos/AutoChunks.h"
#include "game/traffic/autos/AutoRecordLayout.h"
#include "game/traffic/autos/CriminalAuto.h"
#include "game/traffic/roads/RoadGraph.h"
#include "game/world/WorldChunks.h"

namespace {

using namespace auto_record;

// The getaway car's slot follows the civilian slots and three blocks of kKindSlots in the
// collected records.
constexpr int kGetawaySlot = kCivilianAutoSlots + 3 * kKindSlots;

class AutoChunks : public TrafficWorld {
protected:
  std::string SavePath() { return folder.Game("world.sav"); }
  // The first entry of the criminal-car table, which P3StartCriminalCar fills in FillRing and
  // Fill.
  static CriminalAuto& Getaway() { return static_cast<CriminalAuto&>(*gKindTables[kKindCriminalCar][0]); }

  // Every kind of auto on the ring: one unplaced after a drive, one driving, one burning,
  // one jammed, one standing at the kerb, a speeder and a fleeing getaway car.
  void FillRing() {
    StartRing();
    Place(Car(0), 41, 45, 3);
    Run(Car(0), 40);
    Car(0).Unplace();
    Place(Car(1), 41, 45, 3);
    Run(Car(1), 20);
    Car(1).edgeHeight += 3;  // kept as saved, not measured again
    Place(Car(2), 46, 42, 0);
    Car(2).SetBurning(5);
    Run(Car(2), 10);
    Place(Car(3), 43, 43, 1);
    Car(3).SetJammed(6);
    Place(Car(4), 42, 40, 1);
    Car(4).UpdateMode(-1);
    // The car is ticked at most 100 frames until it stands; it has not stopped if the loop ran
    // out.
    for (int frame = 0; frame < 100 && !(Car(4).flags & kAutoStopped); ++frame) Car(4).Tick();
    ASSERT_TRUE(Car(4).flags & kAutoStopped);
    Place(Car(5), 46, 44, 2);
    Car(5).flags |= kAutoMissionCar;
    Car(5).ComputeTargetSpeed();
    Car(5).hailCount = 3;
    Car(5).pendingTarget = 1;
    Car(5).pendingValue = 4;
    // The getaway car is started in its own slot, so the test passes when the call returns 1.
    ASSERT_EQ(P3StartCriminalCar(9, 3, 40, 42), 1);
    Getaway().hailCount = 2;
    Run(Getaway(), 30);
    // Thirty frames of driving bring the getaway car into its fleeing state, so that state is part
    // of the saved record.
    ASSERT_EQ(Getaway().state, CriminalAuto::kFleeing);
  }

  // Slot 0 unplaced, 1 on a road, 3 on a junction, the getaway car driving off.
  void Fill() {
    StartRing();
    Place(Car(0), 41, 45, 3);
    Car(0).Unplace();
    Place(Car(1), 41, 45, 3);
    Run(Car(1), 5);
    Place(Car(3), 43, 43, 1);
    ASSERT_EQ(Car(3).goal.edge, 1);
    ASSERT_EQ(P3StartCriminalCar(9, 3, 40, 42), 1);
  }

  bool SaveWorld() {
    RecordFile file(SavePath().c_str());
    // Each step must return 1; a failure in any step makes the save count as failed.
    return file.OpenForWrite(kCreator, kType, 1) == 1 && WorldSave(file) == 1 && file.Close() == 1;
  }
  int32_t LoadWorld() {
    RecordFile file(SavePath().c_str());
    // EXPECT rather than ASSERT, because ASSERT cannot return from a function with a value.
    EXPECT_EQ(file.OpenForRead(), 1);
    return WorldLoad(&file);
  }
  // Writes the records as "AUTO" chunks, the chunk at `odd` with `oddSize` bytes.
  void WriteChunks(const std::vector<AutoRecord>& records, size_t odd = SIZE_MAX, size_t oddSize = 0) {
    RecordFile file(SavePath().c_str());
    ASSERT_EQ(file.OpenForWrite(kCreator, kType, 1), 1);
    for (size_t i = 0; i < records.size(); ++i) {
      std::vector<uint8_t> bytes(records[i].begin(), records[i].end());
      // resize cuts the record short or pads it with zero bytes.
      if (i == odd) bytes.resize(oddSize);
      ASSERT_EQ(file.WriteChunk(kAutoTag, bytes.data(), bytes.size()), 1);
    }
    ASSERT_EQ(file.Close(), 1);
  }
  int32_t LoadAutos() {
    RecordFile file(SavePath().c_str());
    EXPECT_EQ(file.OpenForRead(), 1);
    // Only the autos are read, not the whole world, so a refusal can be checked against the autos'
    // records alone.
    return P3AutoLoad(file);
  }
  static std::vector<AutoRecord> Records() {
    const AutoRecords records = CollectAutoRecords();
    return {records.begin(), records.end()};
  }
  // Saves, loads into a world whose autos were reset, and expects the same bytes back, every
  // placed auto in its cell once and the traffic running on cleanly.
  void ExpectRoundTrip() {
    const std::vector<AutoRecord> before = Records();
    std::vector<RoadGraphVertex*> vertices;
    // Vertex pointers are noted before the save, so that after the load each one can be checked to
    // resolve to the same vertex.
    for (const Auto* car : gAutoTable) vertices.push_back(car && car->IsPlaced() ? car->goal.pRGV : nullptr);
    ASSERT_TRUE(SaveWorld());
    // After the reset the load itself has to rebuild each auto and relink it into its cell.
    P3AutoResetAll();
    ASSERT_EQ(LoadWorld(), 1);
    const std::vector<AutoRecord> after = Records();
    for (size_t slot = 0; slot < before.size(); ++slot) {
      EXPECT_EQ(after[slot], before[slot]) << "slot " << slot;
      const Auto* car = gAutoTable[slot];
      if (!car || !car->IsPlaced()) continue;
      EXPECT_TRUE(LinkedOnceIntoItsCell(*car)) << "slot " << slot;
      EXPECT_EQ(car->goal.pRGV, vertices[slot]) << "slot " << slot;
    }
    // Ten ticks after the load must raise no world assertion.
    for (int frame = 0; frame < 10; ++frame) P3AutoTickAll();
    EXPECT_TRUE(assertions.empty());
  }
};

struct FieldAt {
  size_t offset;
  int32_t value;
};

TEST_F(AutoChunks, ARecordHoldsEachFieldAtItsOffset) {
  StartRing();
  Auto& car = Car(3);
  Place(car, 41, 45, 3);
  car.flags = AUTO_INITIALIZED | AUTO_PLACED | kAutoMissionCar;
  car.dyObj.position = {101, 102, 103};
  // orientation[i] is stored at offset 40 + 4 * i, so offset 100 holds i = 15, that is 215.
  for (size_t i = 0; i < 16; ++i) car.dyObj.orientation[i] = 200 + static_cast<int32_t>(i);
  car.goal.stepIndex = 1;
  car.goal.tileCount = 2;
  car.goal.edge = 3;
  car.goal.heading = 1;
  car.goal.drivingWord = 304;
  car.goal.openDirections = 305;
  car.goal.deadEndDirections = 306;
  car.goal.highway = 307;
  car.goal.slope = 2;
  car.sideOffset = 401;
  car.waitTime = 402;
  car.direction = {403, 404, 405};
  car.spare = 406;
  car.slowSpeed = 407;
  car.fastSpeed = 408;
  car.placeDelay = 409;
  car.timer = 410;
  car.edgeHeight = 411;
  car.countdown = 412;
  car.travelBit = 4;
  car.highwayTile = {5, 6};
  car.nextTile = {7, 8};
  for (int i = 0; i < 4; ++i) car.neighbourTiles[i] = {static_cast<uint8_t>(9 + 2 * i), static_cast<uint8_t>(10 + 2 * i)};
  car.speed = 501;
  car.travelDirection = 2;
  car.lane = 3;
  car.distance = 504;
  car.step = 9;
  car.pendingTarget = 1;
  car.pendingValue = 507;
  car.exitTime = 508;
  car.incidentTimer = 509;
  car.smokeTimer = 510;
  car.smokeHandle = 5;
  car.missionId = 512;
  car.hailCount = 7;
  AutoRecord record{};
  car.SaveRecord(record);
  // Each field gets a distinct value, so a field written at the wrong offset shows up under that
  // offset.
  const FieldAt fields[] = {
      {0, static_cast<int32_t>(AUTO_INITIALIZED | AUTO_PLACED | kAutoMissionCar)},
      {4, 0}, {8, 0}, {12, 0}, {16, 0x11 | 3 << 16}, {20, car.dyObj.radius}, {24, car.dyObj.height},
      {28, 101}, {32, 102}, {36, 103}, {40, 200}, {100, 215},
      {104, 0}, {108, 1}, {112, 2}, {118, 3}, {122, 1}, {126, 304}, {130, 305}, {134, 306}, {138, 307}, {142, 2},
      {148, 401}, {152, 402}, {156, 403}, {160, 404}, {164, 405}, {168, 406}, {172, 407}, {176, 408}, {180, 409},
      {184, 410}, {188, 411}, {192, 412}, {196, 4}, {200, 5 | 6 << 8 | 7 << 16 | 8 << 24},
      {204, 9 | 10 << 8 | 11 << 16 | 12 << 24}, {208, 13 | 14 << 8 | 15 << 16 | 16 << 24},
      {212, 501}, {216, 2}, {220, 3}, {224, 504}, {228, 9}, {232, 0}, {236, 1}, {240, 507}, {244, 508}, {248, 509},
      {252, 510}, {256, 5}, {260, 512}, {266, 7}};
  // Offset 200 holds the x and y bytes of highwayTile and then of nextTile, the first byte lowest.
  // The neighbour tiles 9 to 16 fill offsets 204 and 208 the same way. Offset 232 stays 0 whatever
  // the car holds.
  for (const FieldAt& field : fields) EXPECT_EQ(Get32(record, field.offset), field.value) << "offset " << field.offset;
  // Bytes 116 and 117 hold the goal tile, 146 and 147 the vertex's coordinates, and 264 and 265
  // the current tile.
  EXPECT_EQ(record[116], 41);
  EXPECT_EQ(record[117], 45);
  EXPECT_EQ(record[146], car.goal.pRGV->x);
  EXPECT_EQ(record[147], car.goal.pRGV->y);
  EXPECT_EQ(record[264], 41);
  EXPECT_EQ(record[265], 45);
  // A plain auto writes nothing from offset 270 on; that space is where a criminal car's state
  // goes.
  EXPECT_TRUE(ZeroFrom(record, 270));

  // Unplaced, the vertex and current tiles stay 0; burning, the object's type says so.
  car.flags = AUTO_INITIALIZED | kAutoBurning;
  AutoRecord unplaced{};
  car.SaveRecord(unplaced);
  EXPECT_TRUE(ZeroFrom(unplaced, 146, 148));
  EXPECT_TRUE(ZeroFrom(unplaced, 264, 266));
  // Here only the low 16 bits of the word at 16 are compared.
  EXPECT_EQ(Get32(unplaced, 16) & 0xFFFF, 0x1011);
}

TEST_F(AutoChunks, TheCriminalCarAddsItsStateBehindTheAuto) {
  StartRing();
  CriminalAuto& car = Getaway();
  car.state = 2;
  car.kind = 4;
  car.stateTimer = 601;
  car.fleeTimer = 602;
  AutoRecord record{};
  car.SaveRecord(record);
  // The four state words follow the auto part, at 270, 274, 278 and 282.
  EXPECT_EQ(Get32(record, 270), 2);
  EXPECT_EQ(Get32(record, 274), 4);
  EXPECT_EQ(Get32(record, 278), 601);
  EXPECT_EQ(Get32(record, 282), 602);
  EXPECT_TRUE(ZeroFrom(record, 286));
  // The record collected for the whole world carries the same bytes at the getaway slot.
  EXPECT_EQ(Records()[static_cast<size_t>(kGetawaySlot)], record);
}

TEST_F(AutoChunks, EveryKindOfAutoComesBackByteForByte) {
  FillRing();
  ExpectRoundTrip();
}

TEST_F(AutoChunks, AHighwayAutoComesBackIntoItsHighwayTilesCell) {
  ASSERT_NO_FATAL_FAILURE(StartCarOnTheHighway());
  // The highway tile's row differs from the goal's, so the round trip shows the auto is relinked
  // by its highway tile.
  ASSERT_NE(Car(0).highwayTile.y, Car(0).goal.gridLoc.y);
  // A highway auto saves kNoVertex in both vertex bytes.
  EXPECT_EQ(Records()[0][146], kNoVertex);
  EXPECT_EQ(Records()[0][147], kNoVertex);
  ExpectRoundTrip();
}

TEST_F(AutoChunks, AnUnplacedSavedAutoIsPlacedAgainAfterItsDelay) {
  StartGrid();
  ASSERT_TRUE(SaveWorld());
  ASSERT_EQ(LoadWorld(), 1);
  Auto& car = Car(0);
  EXPECT_FALSE(car.IsPlaced());
  // With the timer set to the delay, a single tick places the loaded auto again.
  car.timer = car.placeDelay;
  Run(car, 1);
  EXPECT_TRUE(car.IsPlaced());
}

struct Damage {
  const char* name;
  int slot;
  // Words are written first and bytes after them, so a byte change can override part of a word.
  std::vector<FieldAt> words;  // 32-bit values written at offsets
  std::vector<std::pair<size_t, uint8_t>> bytes;
};

// Gives each case's name to gtest's output.
void PrintTo(const Damage& d, std::ostream* out) { *out << d.name; }

class DamagedAutos : public AutoChunks, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedAutos, AreRefusedWithTheWorldUnchanged) {
  const Damage& d = GetParam();
  Fill();
  std::vector<AutoRecord> records = Records();
  AutoRecord& record = records[static_cast<size_t>(d.slot)];
  for (const FieldAt& word : d.words) Put32(record, word.offset, word.value);
  for (const auto& [offset, value] : d.bytes) record[offset] = value;
  WriteChunks(records);
  const std::vector<AutoRecord> before = Records();
  // A refused load must leave the records untouched and car 1 still linked once into its cell.
  EXPECT_EQ(LoadAutos(), 0);
  EXPECT_EQ(Records(), before);
  EXPECT_TRUE(LinkedOnceIntoItsCell(Car(1)));
}

// The flags car 1 holds after Fill, the base onto which a damaged flag bit is added.
constexpr int32_t kFlagsOf1 = static_cast<int32_t>(AUTO_INITIALIZED | AUTO_PLACED);

// Each case damages one record of the Fill world. OnTheVertexWithASteps, for example, gives car 3
// edge -2 together with step index 1.
INSTANTIATE_TEST_SUITE_P(
    Fields, DamagedAutos,
    testing::Values(Damage{"UnknownFlag", 1, {{0, kFlagsOf1 | 0x8}}, {}},
                    Damage{"NotInitialized", 0, {{0, 0}}, {}},
                    Damage{"TwoKerbModes", 1, {{0, kFlagsOf1 | 0x30}}, {}},
                    Damage{"UnplacedBurning", 0, {{0, static_cast<int32_t>(AUTO_INITIALIZED | kAutoBurning)}}, {}},
                    Damage{"FormedAJamItDoesNotStandIn", 1, {{0, kFlagsOf1 | static_cast<int32_t>(kAutoFormedJam)}}, {}},
                    Damage{"AfterTheAmbulance", 60, {}, {{700, 1}}},
                    Damage{"ObjectOwner", 1, {}, {{18, 9}}},
                    Damage{"GoalPointer", 1, {{104, 1}}, {}},
                    Damage{"Lane4", 1, {{220, 4}}, {}},
                    Damage{"Step11", 1, {{228, 11}}, {}},
                    Damage{"DirectionOfTravel4", 1, {{216, 4}}, {}},
                    Damage{"Slope3", 1, {{142, 3}}, {}},
                    Damage{"TileOutsideTheCity", 0, {}, {{116, 128}}},
                    Damage{"HighwayTileOutside", 0, {{0, static_cast<int32_t>(AUTO_INITIALIZED | kAutoHighway)}}, {{201, 200}}},
                    Damage{"NoVertexThere", 1, {}, {{146, 0}, {147, 0}}},
                    Damage{"NullGoalOffTheHighway", 1, {}, {{146, 255}, {147, 255}}},
                    Damage{"Heading4", 1, {{122, 4}}, {}},
                    Damage{"OnTheVertexWithASteps", 3, {{118, -2}, {108, 1}}, {}},
                    Damage{"EdgeOutOfRange", 1, {{118, 7}}, {}},
                    Damage{"StepIndexBeyond", 1, {{108, 200}}, {}},
                    Damage{"TileCountBeyond", 1, {{112, 200}}, {}},
                    Damage{"CurrentTile", 1, {}, {{264, 40}}},
                    Damage{"Unwritten232", 1, {{232, 1}}, {}},
                    Damage{"SmokeHandle", 1, {{256, 8}}, {}},
                    Damage{"HailCount", 1, {{266, 12}}, {}},
                    Damage{"AfterTheAuto", 1, {}, {{280, 1}}},
                    Damage{"CriminalState5", kGetawaySlot, {{270, 5}}, {}},
                    Damage{"CriminalKind5", kGetawaySlot, {{274, 5}}, {}},
                    Damage{"AfterTheCriminal", kGetawaySlot, {}, {{300, 1}}}),
    [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

struct Layout {
  const char* name;
  // The chunk count, the index of the chunk written at an odd size, and that size.
  size_t count;
  size_t odd;
  size_t oddSize;
};

TEST_F(AutoChunks, MissingExtraShortOrLongChunksAreRefused) {
  Fill();
  const std::vector<AutoRecord> before = Records();
  // 69 or 71 chunks where 70 are written, chunk 5 cut to 835 or grown to 837 bytes, or chunk 0
  // left empty.
  for (const Layout& l : {Layout{"69", 69, SIZE_MAX, 0}, Layout{"71", 71, SIZE_MAX, 0}, Layout{"short", 70, 5, 835},
                          Layout{"long", 70, 5, 837}, Layout{"empty", 70, 0, 0}}) {
    std::vector<AutoRecord> records = before;
    // Growing the list appends a zeroed record, and shrinking it drops the last one.
    records.resize(l.count, AutoRecord{});
    WriteChunks(records, l.odd, l.oddSize);
    EXPECT_EQ(LoadAutos(), 0) << l.name;
    EXPECT_EQ(Records(), before) << l.name;
  }
  // After the refusals, the unchanged records written whole still load and give the same bytes
  // back.
  WriteChunks(before);
  EXPECT_EQ(LoadAutos(), 1);
  EXPECT_EQ(Records(), before);
}

}  // namespace
