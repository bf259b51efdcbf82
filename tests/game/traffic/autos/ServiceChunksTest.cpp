/*
 * Saves the autos' records to a record file and loads them back. It checks that service vehicles
 * sent out in several states return unchanged and that damaged records are refused. SendOut builds
 * the scene, Records collects each slot's record, Save writes one chunk per record and Load reads
 * the file through P3AutoLoad. Between save and load ResetWorld sends the autos home and rebuilds
 * the station lists, so a good load has to restore the stations' dispatch counts and the map blips
 * too. A damaged file is loaded without that reset, and everything must stay as it was.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Drovane/files/FourCharCode.h"
#include "Drovane/files/RecordFile.h"
#include "game/TestRecordCodes.h"
#include "game/traffic/ServiceWorld.h"
#include "game/traffic/autos/AutoChunks.h"
#include "game/traffic/autos/AutoRecordLayout.h"
#include "game/traffic/services/ServiceVehicles.h"

namespace {

using namespace auto_record;

class ServiceChunks : public ServiceWorld {
protected:
  // The save file inside the test's game folder; Save and Load both open it.
  std::string SavePath() { return folder.Game("autos.sav"); }

  // An ambulance on its way, a fire truck at home after finding no fire, and police cars from
  // four stations: one on its way to the scene, one in pursuit, one stopped at a scene with
  // nobody there, and one following a mission car it found from the kerb.
  void SendOut() {
    // Three more police stations beside roads, so that the four police dispatches below are met.
    Building(31, 31, kPoliceStation);  // road (32, 30)
    Building(41, 21, kPoliceStation);  // road (40, 22)
    Building(47, 31, kPoliceStation);  // road (48, 30)
    StartWithStations();
    ASSERT_EQ(P3AmbulanceDispatch(2, 4, 45, 40), 1);
    Run(FirstAmbulance(), 30);
    ASSERT_EQ(P3FireTruckDispatch(1, 4, 46, 40), 1);
    FireTruck& truck = FirstFireTruck();
    // Runs the truck for at most 3000 frames until it is home again, since no fire is found where
    // it was sent.
    ASSERT_TRUE(RunUntil(truck, 3000, [&] { return truck.speedState == kStateHome; }));
    ASSERT_EQ(P3PoliceDispatch(4, 4, 40, 47), 1);
    PoliceCar& toScene = Police(0);
    Run(toScene, 40);
    ASSERT_EQ(toScene.speedState, kStateToScene);
    ASSERT_EQ(P3PoliceDispatch(3, 3, 34, 30), 1);
    PoliceCar& pursuit = Police(1);
    Run(pursuit, 20);
    ASSERT_EQ(pursuit.speedState, kStateUrgent);
    ASSERT_EQ(P3PoliceDispatch(4, 4, 46, 30), 1);
    PoliceCar& atKerb = Police(2);
    // Nobody is at this scene, so the car drops back to cruising.
    ASSERT_TRUE(RunUntil(atKerb, 3000, [&] { return atKerb.speedState != kStateToScene; }));
    ASSERT_EQ(atKerb.speedState, kStateCruise);
    ASSERT_EQ(P3PoliceDispatch(4, 4, 40, 25), 1);
    PoliceCar& following = Police(3);
    ASSERT_TRUE(RunUntil(following, 3000, [&] { return following.speedState != kStateToScene; }));
    ASSERT_EQ(following.speedState, kStateCruise);
    Auto& suspect = Car(0);
    Place(suspect, 40, 27, 0);
    suspect.flags |= kAutoMissionCar;
    suspect.speed = 0;
    following.exitTime = 10 * kFixedOne;  // still at the kerb when the suspect turns up
    Run(following, 5);
    ASSERT_EQ(following.speedState, kStateFollowing);
  }
  static PoliceCar& Police(int i) { return Vehicle<PoliceCar>(kKindPoliceCar, i); }
  // Every write must succeed; the first failure stops the test.
  void Save(const std::vector<AutoRecord>& records) {
    RecordFile file(SavePath().c_str());
    ASSERT_EQ(file.OpenForWrite(kCreator, kType, 1), 1);
    for (const AutoRecord& record : records) ASSERT_EQ(file.WriteChunk(kAutoTag, record.data(), record.size()), 1);
    ASSERT_EQ(file.Close(), 1);
  }
  // EXPECT rather than ASSERT, so the function still returns P3AutoLoad's result: 1 when the file
  // loads and 0 when it is refused.
  int32_t Load() {
    RecordFile file(SavePath().c_str());
    EXPECT_EQ(file.OpenForRead(), 1);
    return P3AutoLoad(file);
  }
  static std::vector<AutoRecord> Records() {
    const AutoRecords records = CollectAutoRecords();
    // Copies the records into a vector so they can be compared and altered.
    return {records.begin(), records.end()};
  }
  // The world reset before a load: the autos home, the stations listed again.
  static void ResetWorld() {
    // Before a load the autos go home and the station lists are made again, so what the test finds
    // afterwards comes from the file.
    P3AutoResetAll();
    P3CreateStationLists();
  }
  // Adds up the vehicles each station in the list has out.
  static int StationCount(StationList* list) {
    int out = 0;
    for (const StationRecord& station : list->stationList) out += station.quanVehiclesDispatched;
    return out;
  }
  // Counts the map blips in use, which must match before and after a load.
  static int Blips() {
    int count = 0;
    for (const MapBlip& blip : MapBlips()) count += blip.InUse();
    return count;
  }
};

// Record indices of the vehicles the damage cases alter: the ambulance, the fire truck and a
// police car.
constexpr int kAmbulanceSlot = 60;
constexpr int kFireTruckSlot = 55;
constexpr int kPoliceSlot = 50;

}  // namespace

TEST_F(ServiceChunks, VehiclesOutComeBackByteForByte) {
  SendOut();
  const std::vector<AutoRecord> before = Records();
  const int blips = Blips();
  Save(before);
  ResetWorld();
  ASSERT_EQ(Load(), 1);
  const std::vector<AutoRecord> after = Records();
  // Compares every slot's record with the one saved; a mismatch names its slot.
  for (size_t slot = 0; slot < before.size(); ++slot) EXPECT_EQ(after[slot], before[slot]) << "slot " << slot;
  EXPECT_EQ(Blips(), blips);
  // One ambulance and four police cars are out; the fire truck is home, so no fire station has one
  // dispatched.
  EXPECT_EQ(StationCount(gAmbulanceList), 1);
  EXPECT_EQ(StationCount(gPoliceList), 4);
  EXPECT_EQ(StationCount(gFireList), 0);
  // The icons stay linked only in the states whose driving step keeps them.
  const struct {
    int police;
    int32_t state;
    bool iconLinked;
  } police[] = {{0, kStateToScene, true}, {1, kStateUrgent, true}, {2, kStateCruise, false}, {3, kStateFollowing, false}};
  for (const auto& p : police) {
    EXPECT_EQ(Police(p.police).speedState, p.state) << "police " << p.police;
    EXPECT_TRUE(Police(p.police).IsPlaced()) << "police " << p.police;
    EXPECT_EQ(Police(p.police).IconLinked(), p.iconLinked) << "police " << p.police;
  }
  EXPECT_TRUE(FirstAmbulance().IconLinked());
  // The ambulance's icon is back in the cell of (45, 40), the tile given to its dispatch.
  EXPECT_TRUE(InCellOf(FirstAmbulance().dispatchIcon, {45, 40}));
  EXPECT_TRUE(LinkedOnceIntoItsCell(FirstAmbulance()));
  // Ten frames of ticking after the load must raise no assertion.
  for (int frame = 0; frame < 10; ++frame) P3AutoTickAll();
  EXPECT_TRUE(assertions.empty());
}

TEST_F(ServiceChunks, ALoadedVehiclesReturnReleasesItsStation) {
  SendOut();
  Save(Records());
  ResetWorld();
  ASSERT_EQ(Load(), 1);
  Ambulance& car = FirstAmbulance();
  // At the scene, a short exit time and a pending target let the ambulance finish and leave; once
  // it is gone, its station must have none dispatched.
  ASSERT_TRUE(RunUntil(car, 3000, [&] { return car.speedState == kStateAtScene; }));
  car.exitTime = kFixedOne / 60;
  car.pendingTarget = 1;
  ASSERT_TRUE(RunUntil(car, 200, [&] { return !car.IsPlaced(); }));
  EXPECT_EQ(StationCount(gAmbulanceList), 0);
  EXPECT_TRUE(assertions.empty());
}

// One change to a saved record: which slot, the byte offset within it, the value to write and its
// width.
struct ServiceDamage {
  const char* name;
  int slot;
  size_t offset;
  int32_t value;
  bool word;  // a 32-bit value, else one byte
};

class DamagedService : public ServiceChunks, public testing::WithParamInterface<ServiceDamage> {};

TEST_P(DamagedService, IsRefusedWithTheWorldUnchanged) {
  SendOut();
  std::vector<AutoRecord> records = Records();
  const ServiceDamage& d = GetParam();
  AutoRecord& record = records[static_cast<size_t>(d.slot)];
  // Put32 writes a 32-bit value at the offset; otherwise only one byte is replaced.
  if (d.word) {
    Put32(record, d.offset, d.value);
  } else {
    record[d.offset] = static_cast<uint8_t>(d.value);
  }
  Save(records);
  // Taken after the save with no reset, so a refused load must leave these records, the blips and
  // the stations exactly as they are.
  const std::vector<AutoRecord> before = Records();
  const int blips = Blips();
  EXPECT_EQ(Load(), 0);
  EXPECT_EQ(Records(), before);
  EXPECT_EQ(Blips(), blips);
  EXPECT_EQ(StationCount(gAmbulanceList), 1);
}

// Each case damages one field, named by the case, in a single record, and each must make the whole
// load fail.
INSTANTIATE_TEST_SUITE_P(
    Fields, DamagedService,
    testing::Values(ServiceDamage{"SpeedState0", kAmbulanceSlot, 664, 0, true},
                    ServiceDamage{"AmbulanceState6", kAmbulanceSlot, 664, 6, true},
                    ServiceDamage{"PoliceState7", kPoliceSlot, 664, 7, true},
                    ServiceDamage{"AmbulanceInPursuit", kAmbulanceSlot, 664, 3, true},
                    ServiceDamage{"FireTruckInPursuit", kFireTruckSlot, 664, 3, true},
                    ServiceDamage{"DispatchKind5", kAmbulanceSlot, 290, 5, true},
                    ServiceDamage{"IconTimeNegative", kPoliceSlot, 294, -1, true},
                    ServiceDamage{"PathIndexPastLength", kAmbulanceSlot, 662, 9, false},
                    ServiceDamage{"PathDirection4", kAmbulanceSlot, 406, 4, false},
                    ServiceDamage{"StationIndex", kAmbulanceSlot, 668, 1, true},
                    ServiceDamage{"HomeTileOutside", kAmbulanceSlot, 286, 200, false},
                    ServiceDamage{"IconTileOutside", kAmbulanceSlot, 289, 128, false},
                    ServiceDamage{"IconPointer", kAmbulanceSlot, 298, 1, true},
                    ServiceDamage{"Bytes402", kAmbulanceSlot, 402, 1, false},
                    ServiceDamage{"Bytes270", kAmbulanceSlot, 275, 2, false},
                    ServiceDamage{"AfterTheAmbulance", kAmbulanceSlot, 676, 1, false},
                    ServiceDamage{"PoliceFireTruckBytes", kPoliceSlot, 698, 16, false},
                    ServiceDamage{"PoliceGoalVertex", kPoliceSlot, 742, 3, false},
                    ServiceDamage{"PursuitFlag", kPoliceSlot, 832, 2, true}),
    [](const testing::TestParamInfo<ServiceDamage>& info) { return std::string(info.param.name); });
