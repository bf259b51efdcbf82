/*
 * Tests the helicopters' part of a saved game. EncodeHeliChunk turns the fleet into bytes,
 * CheckHeliChunk refuses damaged or out-of-range bytes with a reason, ApplyHeliChunk puts the
 * fleet back, and ReadHeliChunk takes the bytes from a RecordFile. The fixture installs
 * RidingPeople as the people services, so a load that seats the player's person aboard shows up as
 * a counted ride. Play builds the world that every test encodes: the player flying, slot 3 parked
 * and slot 5 wrecked.
 */
#include "game/heli/fleet/HeliChunk.h"

#include <gtest/gtest.h>

#include <string>

#include "game/heli/fleet/HeliBoarding.h"
#include "game/heli/fleet/HeliModel.h"
#include "game/heli/flight/HeliTick.h"
#include "game/heli/HeliWorldFixture.h"
#include "Drovane/files/RecordFile.h"
#include "platform/files/ByteOrder.h"
#include "support/QuietPeople.h"
#include "support/TempFolder.h"

namespace {

// Counts the times the player's person is put aboard the current helicopter.
class RidingPeople : public QuietPeople {
 public:
  void AvatarRideHeli() override { ++rides; }
  int32_t rides = 0;
};

class HeliChunkTest : public HeliWorld {
 protected:
  void SetUp() override {
    HeliWorld::SetUp();
    // This replaces the services that HeliWorld set up, and TearDown removes them before the base
    // class tears down.
    InstallPeopleServices(&people);
  }
  void TearDown() override {
    InstallPeopleServices(nullptr);
    HeliWorld::TearDown();
  }
  // A world with the player flying the Trainer, slot 3 parked, slot 5 wrecked on a pad.
  void Play() {
    AddOwnedHeli(3);
    AddOwnedHeli(5);
    StartHelicopters(0);
    gCameraMode = kCameraChase;
    HandPlayerControls();
    HeliRec& player = gHeliRecs[kStartingHeliModel];
    player.state = kHeliFlying;
    player.headingAngle = 450 * kFixedOne;
    player.fuel = 7 * kFixedOne;
    // Lifting the body 200.0 puts the flying helicopter in the air rather than on its pad.
    Body(kStartingHeliModel).position.y += 200 * kFixedOne;
    gHeliRecs[5].state = kHeliWrecked;
    // The wreck's hit points are below zero, so a load must take negative values in that word.
    gHeliRecs[5].hitPoints = -3;
  }
  RidingPeople people;
};

// Writes a little-endian 32-bit value at word index `word`, which is byte offset word × 4, so a
// test can damage a single field.
void PutWord(std::vector<uint8_t>& bytes, size_t word, int32_t value) {
  platform::WriteLE32(&bytes[word * 4], static_cast<uint32_t>(value));
}

TEST_F(HeliChunkTest, ARoundTripGivesTheSameHelicoptersAndPutsThePlayerAboard) {
  Play();
  const std::vector<uint8_t> saved = EncodeHeliChunk();
  const Vec3 flying = Body(kStartingHeliModel).position;
  // Restarting the fleet and switching to the person camera means the checks below can pass only
  // if the apply restores them.
  StartHelicopters(1);
  gCameraMode = CMODE_PERSON;
  std::string error;
  ASSERT_TRUE(CheckHeliChunk(saved, error)) << error;
  ApplyHeliChunk(saved);
  // Encoding again after the load must give the saved bytes exactly.
  EXPECT_EQ(EncodeHeliChunk(), saved);
  EXPECT_EQ(gCameraMode, kCameraChase);
  EXPECT_EQ(gCurrentHeli, &gHeliRecs[kStartingHeliModel]);
  EXPECT_TRUE(gHeliRecs[kStartingHeliModel].flags & kHeliPlayerControl);
  EXPECT_EQ(Body(kStartingHeliModel).position, flying) << "loads flying";
  // The body must also be linked into the cell under its saved position, not just placed there.
  EXPECT_TRUE(Linked(Body(kStartingHeliModel), CellXOfPoint(flying.x), CellYOfPoint(flying.z)));
  EXPECT_TRUE(IsHeliParked(gHeliRecs[3]));
  EXPECT_EQ(gHeliRecs[5].state, kHeliWrecked);
  EXPECT_EQ(people.rides, 1) << "the player's person rides along unseen";
}

TEST_F(HeliChunkTest, OneSavedOnFootLoadsWithTheHelicopterParkedAndOneCrashingAsAWreck) {
  Play();
  gHeliRecs[3].state = kHeliCrashing;
  gCameraMode = CMODE_PERSON;
  const std::vector<uint8_t> saved = EncodeHeliChunk();
  ApplyHeliChunk(saved);
  EXPECT_EQ(gCameraMode, CMODE_PERSON);
  EXPECT_TRUE(IsHeliParked(gHeliRecs[kStartingHeliModel]));
  EXPECT_EQ(gHeliRecs[kStartingHeliModel].state, kHeliLanded) << "the helicopter left in the air comes down";
  EXPECT_EQ(gHeliRecs[3].state, kHeliWrecked);
  EXPECT_EQ(gHeliRecs[3].wreckSteps, 0);
  EXPECT_EQ(people.rides, 0) << "the player's person stays on foot";
}

// People are not saved, so whoever sat aboard when the game was loaded is gone; the tools'
// timers go on from where they stood.
TEST_F(HeliChunkTest, TheCabinLoadsEmptyAndTheToolsTimersAsSaved) {
  Play();
  HeliRec& player = gHeliRecs[kStartingHeliModel];
  player.ropeTimer = 3277;
  player.turretTimer = 20000;
  player.washTimer = -1000;
  const std::vector<uint8_t> saved = EncodeHeliChunk();
  player.ropeTimer = player.turretTimer = player.washTimer = 0;
  ASSERT_NE(player.cabin.AddPassenger(1, 1, 512, 100), 0);
  player.liftMargin = HeliLiftMargin(player);
  ApplyHeliChunk(saved);
  EXPECT_EQ(player.cabin.Count(), 0);
  EXPECT_EQ(player.liftMargin, HeliLiftMargin(player)) << "the lift counts the empty cabin";
  EXPECT_EQ(player.ropeTimer, 3277);
  EXPECT_EQ(player.turretTimer, 20000);
  EXPECT_EQ(player.washTimer, -1000);
}

TEST_F(HeliChunkTest, ADamagedChunkIsRefused) {
  Play();
  const std::vector<uint8_t> good = EncodeHeliChunk();
  // The chunk is nine helicopter records of `fields` words each, followed by 13 words. For
  // example, a chunk of 9 × 40 + 13 = 373 words gives fields = 40.
  const size_t fields = (good.size() / 4 - 13) / 9;  // the words of one helicopter
  const size_t table = fields * 9;
  struct Case {
    const char* what;
    size_t word;
    int32_t value;
  };
  // Each case corrupts one word. Word fields × 2 is the first word of slot 2's record, and from
  // `table` on come the current slot, the autopilot slot, the parked count and the parked slots.
  // The values in 65536ths are whole units, so 61 × 65536 is 61.0.
  const Case cases[] = {
      {"model out of its slot", fields * 2, 3},
      {"state unknown", 1, 7},
      {"hit points above the model's", 4, gHeliModels[0].maxHitPoints + 1},
      {"current slot none", table, -1},
      {"autopilot slot 9", table + 1, 9},
      {"parked count 10", table + 2, 10},
      {"parked slot twice", table + 4, 3},
      {"camera mode 4", table + 12, 4},
      {"winch command 3", 31, 3},
      {"spotlight aim beyond 500.0", 38, 501 * 65536},
      {"rope timer beyond a minute", 40, 61 * 65536},
      {"turret timer a minute below 0", 41, -61 * 65536},
      {"wash timer beyond a minute", 42, 61 * 65536},
      {"on the world's east edge", 43, 8192 * 65536},
      {"on the world's north edge", 45, 8192 * 65536},
  };
  std::string error;
  for (const Case& c : cases) {
    std::vector<uint8_t> bad = good;
    PutWord(bad, c.word, c.value);
    EXPECT_FALSE(CheckHeliChunk(bad, error)) << c.what;
  }
  // A chunk one word short is refused even though all of its fields are in range.
  std::vector<uint8_t> shorter(good.begin(), good.end() - 4);
  EXPECT_FALSE(CheckHeliChunk(shorter, error));
  EXPECT_TRUE(CheckHeliChunk(good, error)) << error;
  // The flight wraps into -8192.0 up to +8192.0: the west and south edges are the world's.
  std::vector<uint8_t> edge = good;
  PutWord(edge, 43, -8192 * 65536);
  PutWord(edge, 45, -8192 * 65536);
  EXPECT_TRUE(CheckHeliChunk(edge, error)) << error;
}

// A helicopter caught on or past an edge of the world is saved where the wrapping map has it,
// so the chunk passes the load's check and the helicopter comes back over the same cell.
TEST_F(HeliChunkTest, OneStandingPastAnEdgeIsSavedWrappedIntoTheWorld) {
  Play();
  struct Case {
    const char* what;
    Fixedpoint x, z, savedX, savedZ;
  };
  // Positions wrap by 16384.0. 8300 becomes 8300 − 16384 = −8084, −8200 becomes 8184 and −8193
  // becomes 8191, while 8192 itself becomes −8192.
  const Case cases[] = {
      {"on the east edge", 8192 * kFixedOne, 0, -8192 * kFixedOne, 0},
      {"past the north edge", 100 * kFixedOne, 8300 * kFixedOne, 100 * kFixedOne, -8084 * kFixedOne},
      {"past the west and south edges", -8200 * kFixedOne, -8193 * kFixedOne, 8184 * kFixedOne, 8191 * kFixedOne},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dyobj& body = Body(kStartingHeliModel);
    body.position.x = c.x;
    body.position.z = c.z;
    const std::vector<uint8_t> saved = EncodeHeliChunk();
    std::string error;
    ASSERT_TRUE(CheckHeliChunk(saved, error)) << error;
    ApplyHeliChunk(saved);
    EXPECT_EQ(body.position.x, c.savedX);
    EXPECT_EQ(body.position.z, c.savedZ);
    // The link is checked against the cell of the unwrapped point, so the wrapped save comes back
    // over the same cell.
    EXPECT_TRUE(Linked(body, CellXOfPoint(c.x), CellYOfPoint(c.z)));
  }
}

// A saved game without the helicopters' chunk says it is missing; one cut short, that it has
// a wrong length.
TEST_F(HeliChunkTest, TheReasonSaysWhetherTheChunkIsMissingOrOfAWrongLength) {
  Play();
  const std::vector<uint8_t> good = EncodeHeliChunk();
  TempFolder folder;
  struct Case {
    const char* name;
    size_t heliBytes;  // 0: no chunk at all
    bool read;
    const char* error;
  };
  const Case cases[] = {
      {"missing", 0, false, "the chunk is missing"},
      {"cut short", good.size() - 4, false, "the chunk has a wrong length"},
      {"whole", good.size(), true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = folder.Game(std::string(c.name) + ".hvu");
    {
      RecordFile file(path.c_str());
      ASSERT_TRUE(file.OpenForWrite(1, 2, 3));
      // Each file gets a MSSN chunk, and a HELI chunk only when heliBytes is not zero, so the
      // missing case still reads a valid file that simply lacks HELI.
      file.WriteChunk(FourCC("MSSN"), "....", 4);
      if (c.heliBytes) file.WriteChunk(FourCC("HELI"), good.data(), c.heliBytes);
      ASSERT_TRUE(file.Close());
    }
    RecordFile file(path.c_str());
    ASSERT_TRUE(file.OpenForRead());
    std::vector<uint8_t> bytes;
    std::string error;
    EXPECT_EQ(ReadHeliChunk(file, bytes, error), c.read);
    EXPECT_EQ(error, c.error);
    // A failed read leaves the byte vector empty.
    EXPECT_EQ(bytes.size(), c.read ? good.size() : 0u);
  }
}

}  // namespace
