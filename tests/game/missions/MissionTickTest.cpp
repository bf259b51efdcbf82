/*
 * Tests the per-frame mission tick. The countdown runs faster for each missing mission and stops
 * once the level's maximum is active. At zero, it rolls a category and type, tries up to 64
 * places, and resets itself whether or not a place took the mission. Each tick also advances and
 * checks every mission in use, and ends, cancels or releases a mission as its check says. SetUp
 * gives every type row a scripted start, a check that records ids and returns verdict, and a
 * counting cancel. The frame step is set to one second.
 */
#include "game/missions/MissionTick.h"

#include <gtest/gtest.h>

#include "MissionFixture.h"
#include "game/world/WorldFrameTime.h"

namespace {

class MissionTickTest : public MissionFixture {
protected:
  void SetUp() override {
    MissionFixture::SetUp();
    ScriptedStarter::Reset();
    savedStep = SmoothFrameStep;
    // One second per tick, so two ticks add 2 * kFixedOne to elapsed.
    SmoothFrameStep = kFixedOne;
    checks.clear();
    cancels = 0;
    MissionTypeHooks hooks;
    hooks.start = ScriptedStarter::Start;
    hooks.check = [](MissionRec& m) {
      checks.push_back(m.id);
      return verdict;
    };
    hooks.cancel = [](MissionRec&) { ++cancels; };
    for (int32_t row = 0; row < kMissionTypeRows; ++row) SetMissionTypeHooks(MissionTypeRowAt(row).bits, hooks);
    verdict = MissionCheck::kGoesOn;
  }
  void TearDown() override {
    SmoothFrameStep = savedStep;
    MissionFixture::TearDown();
  }

  Fixedpoint savedStep = 0;
  // Static so the captureless hook lambdas can reach them.
  static inline std::vector<int32_t> checks;
  static inline MissionCheck verdict = MissionCheck::kGoesOn;
  static inline int32_t cancels = 0;
};

TEST_F(MissionTickTest, TheCountdownHurriesForEachMissingMission) {
  SetCityDifficulty(1);  // level 2: up to 4 missions
  MissionTick();
  // No mission is active out of four, and the countdown loses one step plus three times 13107.
  // With one active (the delayed one does not count), it loses two. So one 13107 is taken for each
  // missing mission beyond the first.
  EXPECT_EQ(MissionCountdown(), 180 * kFixedOne - kFixedOne - 3 * 13107);
  Use(0, 1, "RIOT 1", kMissionRiot, kMissionRunning);
  Use(1, 2, "RIOT 2", kMissionRiot, kMissionDelayed);
  MissionCountdown() = 10 * kFixedOne;
  MissionTick();
  EXPECT_EQ(MissionCountdown(), 9 * kFixedOne - 2 * 13107) << "delayed missions are not active";
  for (int32_t slot = 2; slot < 5; ++slot) Use(slot, slot + 1, "RIOT", kMissionRiot, kMissionRunning);
  MissionTick();
  // With four running, the countdown does not move at all, and no random value is drawn.
  EXPECT_EQ(MissionCountdown(), 9 * kFixedOne - 2 * 13107) << "the maximum is reached";
  EXPECT_EQ(random.drawn, 0);
}

TEST_F(MissionTickTest, ARollStartsItsTypeAtTheFirstPlaceThatTakesIt) {
  // 30 is past fire's 26, so it lands in crime.
  SetCityDifficulty(0);  // the default weights: fire 26, crime 20, ...
  ScriptedStarter::accepted = {{9, 9}};
  MissionCountdown() = 0;
  random.values = {30, 1, 5, 6, 9, 9, 4};  // crime; 1: arsonist; two refused places, then one taken
  MissionTick();
  ASSERT_TRUE(Table().slots[0].InUse());
  EXPECT_EQ(Table().slots[0].typeBits, kMissionArsonist);
  EXPECT_STREQ(Table().slots[0].name, "ARSONIST 1");
  EXPECT_EQ(ScriptedStarter::tried, (std::vector<std::pair<int32_t, int32_t>>{{5, 6}, {9, 9}}));
  // At difficulty 0, the countdown after a start is 600 s, compared with 150 s at difficulty 3.
  EXPECT_EQ(MissionCountdown(), 600 * kFixedOne);
  EXPECT_EQ(heard[1].effect, 51 + 4) << "the announcement's opener";
}

TEST_F(MissionTickTest, ARollNoPlaceTakesIsDroppedAfter64Places) {
  SetCityDifficulty(3);
  ScriptedStarter::accepted = {{200, 200}};
  MissionCountdown() = 0;
  random.values = {95};  // medevac
  MissionTick();
  EXPECT_EQ(ScriptedStarter::tried.size(), 64u);
  EXPECT_EQ(random.drawn, 1 + 1 + 128) << "the roll, medevac's idle draw and two per place";
  EXPECT_FALSE(Table().slots[0].InUse());
  EXPECT_EQ(Table().activeCount, 0);
  // The countdown is reset even though the roll started nothing, and the failed roll leaves no log
  // line.
  EXPECT_EQ(MissionCountdown(), 150 * kFixedOne) << "as after a start";
  EXPECT_TRUE(Logged().empty());
}

TEST_F(MissionTickTest, EachCategoryRollsItsTypes) {
  struct Case {
    MissionCategory category;
    bool fireBurns;
    int32_t value;
    uint32_t type;
  };
  // Each case gives the one random value that ChooseMissionType draws for its category. fireBurns
  // changes the fire category's result, so the same 49 gives a burning car here. The kNone
  // category gives no type.
  const Case cases[] = {
      {MissionCategory::kFire, false, 0, kMissionTrainCrash},
      {MissionCategory::kFire, false, 51, kMissionPlaneCrash},
      {MissionCategory::kFire, false, 5, kMissionPlaneCrash},
      {MissionCategory::kFire, false, 6, kMissionFire},
      {MissionCategory::kFire, true, 49, kMissionBurningCar | kMissionDebris},
      {MissionCategory::kCrime, false, 4, kMissionBurglar},
      {MissionCategory::kCrime, false, 1, kMissionArsonist},
      {MissionCategory::kCrime, false, 6, kMissionMugger},
      {MissionCategory::kCrime, false, 7, kMissionRobber},
      {MissionCategory::kRescue, false, 3, kMissionBoat | kMissionRescue},
      {MissionCategory::kRescue, false, 2, kMissionTrainCrash | kMissionRescue},
      {MissionCategory::kRiot, false, 0, kMissionRiot},
      {MissionCategory::kTraffic, false, 10, kMissionTrafficJam},
      {MissionCategory::kTraffic, false, 3, kMissionBurningCar | kMissionDebris},
      {MissionCategory::kMedevac, false, 0, kMissionMedevac},
      {MissionCategory::kTransport, false, 0, kMissionTransport},
      {MissionCategory::kNone, false, 0, 0},
  };
  for (const Case& c : cases) {
    random.values = {c.value};
    EXPECT_EQ(ChooseMissionType(c.category, c.fireBurns), c.type) << static_cast<int>(c.category) << " " << c.value;
  }
}

TEST_F(MissionTickTest, EveryMissionInUseIsTimedAndChecked) {
  MissionRec& first = Use(4, 6, "FIRE 1", kMissionFire, kMissionRunning);
  Use(9, 2, "TRAFFIC JAM 1", kMissionTrafficJam, kMissionDelayed);
  MissionCountdown() = 1000 * kFixedOne;
  MissionTick();
  MissionTick();
  // Both the running and the delayed mission are checked, in slot order (slot 4's id 6 before slot
  // 9's id 2), once per tick.
  EXPECT_EQ(checks, (std::vector<int32_t>{6, 2, 6, 2}));
  EXPECT_EQ(first.elapsed, 2 * kFixedOne);
}

TEST_F(MissionTickTest, AnEndCheckEndsCancelsOrReleasesItsMission) {
  MissionCountdown() = 1000 * kFixedOne;
  MissionRec& fire = Use(0, 1, "FIRE 1", kMissionFire, kMissionRunning);
  *MissionCounter(fire, WorldEventKind::kBuildingIgnited) = 1;
  *MissionCounter(fire, WorldEventKind::kBuildingSaved) = 1;
  fire.savedWorthPoints = 120;
  fire.savedWorthMoney = 300;
  // kDone pays the mission's saved worth as its bonus, frees the slot and logs the end line.
  verdict = MissionCheck::kDone;
  MissionTick();
  EXPECT_FALSE(fire.InUse());
  EXPECT_EQ(Table().activeCount, 0);
  EXPECT_EQ(Points(), 120);
  EXPECT_EQ(Money(), 300);
  EXPECT_EQ(heard.back(), (HeardSound{39, -1}));
  EXPECT_EQ(Logged().back(), (LoggedLine{1, kMissionFire, 1, "FIRE 1:  Ended  Bonus award  120 Points  300 Dollars"}));

  Use(1, 2, "TRAFFIC JAM 1", kMissionTrafficJam, kMissionDelayed);
  // kCanceled calls the type's cancel hook. Because the jam was delayed, the delayed count drops
  // back to 0.
  verdict = MissionCheck::kCanceled;
  MissionTick();
  EXPECT_EQ(Logged().back().text, "TRAFFIC JAM 1:  Canceled.");
  EXPECT_EQ(cancels, 1);
  EXPECT_EQ(Table().delayedCount, 0);

  Use(2, 3, "PLANE CRASH 1", kMissionPlaneCrash, kMissionHandedOn);
  // kLeaves frees the slot with a hand-on line and pays no bonus.
  verdict = MissionCheck::kLeaves;
  MissionTick();
  EXPECT_FALSE(Table().slots[2].InUse());
  EXPECT_EQ(Logged().back(), (LoggedLine{1, kMissionPlaneCrash, 3, "PLANE CRASH 1:  Handed on to the fire."}));
  EXPECT_EQ(Table().delayedCount, 0);
  EXPECT_EQ(Shown().size(), 3u) << "end, cancel and hand-on lines are shown";
}

TEST_F(MissionTickTest, APoorBonusSoundsSoAndPaysNoNegativeMoney) {
  MissionRec& fire = Use(0, 1, "FIRE 3", kMissionFire, kMissionRunning);
  *MissionCounter(fire, WorldEventKind::kBuildingDestroyed) = 1;
  *MissionCounter(fire, WorldEventKind::kBuildingIgnited) = 2;
  // One building lost out of two ignited gives -100 points. The money is held at 0 instead of
  // going negative, and the sound differs from a good bonus.
  MissionEndBonus(fire);
  EXPECT_EQ(heard, (std::vector<HeardSound>{{40, -1}}));
  EXPECT_EQ(Logged().back().text, "FIRE 3:  Ended  Bonus award  -100 Points  0 Dollars");
  EXPECT_EQ(Points(), -100);
  EXPECT_EQ(Money(), 0);
}

TEST_F(MissionTickTest, ARiotPastItsTimeAndAQuickJamShowInTheirBonus) {
  MissionRec& riot = Use(0, 1, "RIOT 1", kMissionRiot, kMissionRunning);
  riot.elapsed = 300 * kFixedOne;
  // A riot that ran to 300 s and a jam cleared in 59 s give the amounts in the expected lines.
  MissionEndBonus(riot);
  EXPECT_EQ(Logged().back().text, "RIOT 1:  Ended  Bonus award  500 Points  1100 Dollars");
  MissionRec& jam = Use(1, 2, "TRAFFIC JAM 1", kMissionTrafficJam, kMissionRunning);
  jam.elapsed = 59 * kFixedOne;
  MissionEndBonus(jam);
  EXPECT_EQ(Logged().back().text, "TRAFFIC JAM 1:  Ended  Bonus award  30 Points  50 Dollars");
}

}  // namespace
