#include "game/heli/body/HeliCellLink.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "game/heli/HeliWorldFixture.h"
#include "game/heli/fleet/HeliChunk.h"
#include "game/heli/fleet/HeliModel.h"
#include "support/QuietPeople.h"

namespace {

// The helicopter's parts but its body, each a dynamic object of its own as the world start
// makes them.
class HeliCellLinkTest : public HeliWorld {
protected:
  void SetUp() override {
    HeliWorld::SetUp();
    InstallPeopleServices(&people);
    gCurrentHeli = &Heli();
    for (int32_t slot = 0; slot < kHeliPartCount; ++slot) {
      if (slot == kHeliPartBody) continue;
      parts[static_cast<std::size_t>(slot)].flags = kDyobjHelicopter | kDyobjDrawn | kDyobjNotHit;
      Heli().parts[static_cast<std::size_t>(slot)] = &parts[static_cast<std::size_t>(slot)];
    }
  }
  void TearDown() override {
    InstallPeopleServices(nullptr);
    HeliWorld::TearDown();
  }
  static HeliRec& Heli() { return gHeliRecs[kStartingHeliModel]; }
  static bool RidesOnBody(int32_t slot) {
    return slot != kHeliPartRopeHook && slot != kHeliPartRopeEnd && slot != kHeliPartSpot &&
           slot != kHeliPartBucket && slot != kHeliPartHarness;
  }
  // The slots of the parts the cell (x, y) lists.
  static std::vector<int32_t> SlotsIn(int x, int y) {
    std::vector<int32_t> slots;
    for (int32_t slot = 0; slot < kHeliPartCount; ++slot)
      if (Linked(*Heli().parts[static_cast<std::size_t>(slot)], x, y)) slots.push_back(slot);
    return slots;
  }
  static std::vector<int32_t> RidingSlots() {
    std::vector<int32_t> slots;
    for (int32_t slot = 0; slot < kHeliPartCount; ++slot)
      if (RidesOnBody(slot)) slots.push_back(slot);
    return slots;
  }

  QuietPeople people;
  std::array<dyobj, kHeliPartCount> parts{};
};

// However the helicopter comes to stand somewhere, the body and every part riding on it
// (rotors, windscreen and doors, winch, equipment) stand in the cell under it and in no
// other, the parts fixed to the body where it is; the rope's parts keep out of it.
TEST_F(HeliCellLinkTest, EveryRidingPartStandsInTheCellUnderTheBodyAndNoOther) {
  struct Case {
    std::string way;
    std::function<void()> put;
    int x, y;
  };
  const Case cases[] = {
      {"placed on a pad", [] { HeliPlace(Heli(), 20, 20); }, 20, 20},
      {"placed again on another pad", [] { HeliPlace(Heli(), 22, 20); }, 22, 20},
      {"flown into the next cell", [] { LinkHeliToCell(Heli(), 23, 20); }, 23, 20},
      {"loaded where it was saved",
       [] {
         HeliPlace(Heli(), 24, 20);
         const std::vector<uint8_t> saved = EncodeHeliChunk();
         HeliPlace(Heli(), 20, 20);
         ApplyHeliChunk(saved);
       },
       24, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.way);
    c.put();
    EXPECT_EQ(SlotsIn(c.x, c.y), RidingSlots());
    for (int x : {20, 22, 23, 24}) {
      if (x != c.x) {
        EXPECT_TRUE(SlotsIn(x, 20).empty()) << "cell " << x;
      }
    }
    EXPECT_EQ(Heli().linkedCellX, c.x);
    EXPECT_EQ(Heli().linkedCellY, c.y);
  }
  const dyobj& body = *HeliBody(Heli());
  for (int32_t slot : {kHeliPartEquipment, kHeliPartMainRotor, kHeliPartWreckFirst, kHeliPartWreckLast, kHeliPartWinch})
    EXPECT_EQ(parts[static_cast<std::size_t>(slot)].position, body.position) << "slot " << slot;
}

TEST_F(HeliCellLinkTest, ASoldHelicopterLeavesNoPartInItsCell) {
  ASSERT_TRUE(HeliPlace(Heli(), 20, 20));
  RemoveParkedHeli(Heli());
  EXPECT_TRUE(SlotsIn(20, 20).empty());
  UnlinkHeliFromCell(Heli());  // nothing left to take out
  EXPECT_TRUE(assertions.empty());
}

}  // namespace
