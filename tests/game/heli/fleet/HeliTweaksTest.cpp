/*
 * Tests that the helicopters' tuning sections register and load. RegisterHeliTweaks adds twelve
 * sections, nine models followed by landing, rope and damage, and it adds them only once. Reading
 * the tweak file then writes the values straight into gHeliModels and the three tweak globals. The
 * fixture points the data roots at temp folders A and B and uses an empty tuning registry. It
 * copies the globals when the fixture is built and puts them back in TearDown, because every test
 * overwrites them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "game/EmptyTuningRegistry.h"
#include "game/P3Tweak.h"
#include "game/heli/fleet/HeliModel.h"
#include "game/heli/fleet/HeliTweaks.h"
#include "support/ScopedDataRoots.h"
#include "support/TempFolder.h"

namespace {

std::string SourceFragment() {
  // Reads the source data's helicopters.twk whole. If the file cannot be read the string comes
  // back empty, and the test that uses it stops there.
  std::ifstream in(std::string(HALVORINE_SOURCE_DATA) + "/tuning/helicopters.twk");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Zeroes every tuned value, so that only the file can bring them back.
void ForgetTunedValues() {
  for (HeliModel& row : gHeliModels) {
    row.maxBank = row.maxSlide = row.maxForward = row.maxYaw = 0;
    row.forwardAcceleration = row.yawAcceleration = row.bankAcceleration = row.slideAcceleration = 0;
    row.climbAcceleration = row.waterCapacity = row.fuelBurn = row.price = row.maxHitPoints = row.fuelCapacity = 0;
  }
  // The landing, rope and damage tweaks are zeroed field by field along with the model rows.
  gHeliLanding = {0, 0, 0, 0, 0};
  gHeliRope = {0, 0, 0, 0, 0, 0};
  gHeliDamage = {0, 0, 0, 0};
}

class HeliTweaksTest : public testing::Test {
protected:
  // Folder A is made empty, and the tests write their file only under B.
  HeliTweaksTest() { folder.MakeFolder("A"); }
  void TearDown() override {
    gHeliModels = savedModels;
    gHeliLanding = savedLanding;
    gHeliRope = savedRope;
    gHeliDamage = savedDamage;
  }

  TempFolder folder;
  ScopedDataRoots roots{folder.Game("A"), folder.Game("B")};
  EmptyTuningRegistry registry;
  // These copies are taken before any test body runs, so they hold the values that the test must
  // read back.
  const std::array<HeliModel, kHeliModelCount> savedModels = gHeliModels;
  const HeliLandingTweaks savedLanding = gHeliLanding;
  const HeliRopeTweaks savedRope = gHeliRope;
  const HeliDamageTweaks savedDamage = gHeliDamage;
};

TEST_F(HeliTweaksTest, RegistersTwelveSectionsOnceInTheirOrder) {
  ASSERT_TRUE(RegisterHeliTweaks());
  ASSERT_TRUE(RegisterHeliTweaks());  // a second world start adds no copies
  // There are 12 sections: the nine models at indexes 0..8 in table order, then landing at 9, rope
  // at 10 and damage at 11.
  EXPECT_EQ(TweakSectionCount(), 12);
  EXPECT_EQ(TweakFindSection("Ranger"), 0);
  EXPECT_EQ(TweakFindSection("SCOUT520"), 8);
  EXPECT_EQ(TweakFindSection("Heli Landing"), 9);
  EXPECT_EQ(TweakFindSection("Heli Ropestuff"), 10);
  EXPECT_EQ(TweakFindSection("Heli Damage"), 11);
}

TEST_F(HeliTweaksTest, TheDataSetsSectionsHoldTheDefaults) {
  const std::string fragment = SourceFragment();
  ASSERT_FALSE(fragment.empty());
  folder.Write("B/Tweak/pel3d.twk", fragment);
  ASSERT_TRUE(RegisterHeliTweaks());
  // Zeroing after registering means every value checked below must have come from the file just
  // written.
  ForgetTunedValues();
  EXPECT_EQ(TweakReadAllSections(kTweakFileName), 12u);
  EXPECT_EQ(TweakErrorCount(), 0);
  for (size_t model = 0; model < gHeliModels.size(); ++model) {
    const HeliModel& read = gHeliModels[model];
    const HeliModel& want = savedModels[model];
    const int32_t got[] = {read.maxBank,         read.maxSlide,          read.maxForward,        read.forwardAcceleration,
                           read.yawAcceleration, read.bankAcceleration,  read.slideAcceleration, read.climbAcceleration,
                           read.waterCapacity,   read.maxYaw,            read.fuelBurn,          read.price,
                           read.maxHitPoints,    read.fuelCapacity};
    const int32_t wanted[] = {want.maxBank,         want.maxSlide,         want.maxForward,        want.forwardAcceleration,
                              want.yawAcceleration, want.bankAcceleration, want.slideAcceleration, want.climbAcceleration,
                              want.waterCapacity,   want.maxYaw,           want.fuelBurn,          want.price,
                              want.maxHitPoints,    want.fuelCapacity};
    // The got and wanted lists keep one order, and index i in the message names the value that
    // differs.
    for (size_t i = 0; i < std::size(got); ++i) EXPECT_EQ(got[i], wanted[i]) << "model " << model << " value " << i;
  }
  EXPECT_EQ(gHeliLanding.maxVertical, 5 * kFixedOne);
  EXPECT_EQ(gHeliLanding.descentAcceleration, 10 * kFixedOne);
  EXPECT_EQ(gHeliRope.waterPerShot, 10);
  EXPECT_EQ(gHeliRope.ropeStepTime, 6553);
  EXPECT_EQ(gHeliRope.waterJetSpeed, 150 * kFixedOne);
  EXPECT_EQ(gHeliDamage.fireBandLow, -48 * kFixedOne);
  EXPECT_EQ(gHeliDamage.fireBandHigh, 120 * kFixedOne);
  EXPECT_EQ(gHeliDamage.tradeInShare, kFixedOne / 2);
  EXPECT_EQ(gHeliDamage.buildingDamage, 50);
}

TEST_F(HeliTweaksTest, AFileValueChangesTheModelInPlace) {
  // Ctrl12 is the thirteenth of the 14 controls, which matches index 12, maxHitPoints, in the list
  // of values above. Section "Trainer 300" is model 4.
  folder.Write("B/Tweak/pel3d.twk", "[Trainer 300]\nNumCtrl=14\nCtrl12_Value=250\n");
  ASSERT_TRUE(RegisterHeliTweaks());
  TweakReadAllSections(kTweakFileName);
  EXPECT_EQ(gHeliModels[4].maxHitPoints, 250);
  EXPECT_EQ(gHeliModels[4].maxBank, 0);  // a value the section lacks reads as 0
  // The other models are left alone, and model 3 keeps its default of 1000.
  EXPECT_EQ(gHeliModels[3].maxHitPoints, 1000);
}

}  // namespace
