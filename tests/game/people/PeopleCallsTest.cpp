/*
 * Installs a recording PeopleServices into the helicopter world and checks what the world and the
 * helicopter ask of it. It covers where, and facing which way, the player appears on leaving a
 * helicopter, and the order of calls in one world step in person view. It also covers what the
 * P3Person calls answer when no service is installed. SetUp installs the recorder after the world
 * is built, and TearDown removes it before the world goes, so nothing reaches the fixture's
 * recorder once the test is over.
 */
#include "game/people/PeopleServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/heli/HeliWorldFixture.h"
#include "game/heli/fleet/HeliBoarding.h"
#include "game/world/WorldTick.h"

namespace {

// Records what the world and the helicopter ask of the people, in order.
class RecordedPeople : public PeopleServices {
 public:
  // Void calls only append their name. The calls that answer return fixed values (7, 9, 1, 42,
  // true) that differ from the answers given with nothing installed.
  void RegisterFigureParms() override { calls.push_back("register"); }
  void Init() override { calls.push_back("init"); }
  void Shutdown() override { calls.push_back("shutdown"); }
  void SleepAll() override { calls.push_back("sleep"); }
  void AvatarWake(int32_t, int32_t, Fixedpoint, Fixedpoint) override { calls.push_back("wake"); }
  void AvatarSimulate() override { calls.push_back("avatar"); }
  void Tick() override { calls.push_back("tick"); }
  // Also keeps the place and heading so the test can check where the person appeared.
  void UserAppear(const Vec3& place, Fixedpoint heading, const Vec3*) override {
    calls.push_back("appear");
    at = place;
    facing = heading;
  }
  void UserAppearAtCell(int32_t, int32_t, Fixedpoint, Fixedpoint) override { calls.push_back("appear at cell"); }
  void AvatarRideHeli() override { calls.push_back("ride"); }
  void CheckAvatarNearHeli() override { calls.push_back("near heli"); }
  void SetDetailLevel(Fixedpoint) override { calls.push_back("detail"); }
  int32_t AvatarCellX() override { return 7; }
  int32_t AvatarCellY() override { return 9; }
  int32_t KickOutOfHeli(int32_t) override { return 1; }
  int32_t StartMission(int32_t, int32_t, int32_t, int32_t, int32_t, dyobj*, const Vec3*) override { return 42; }
  void KillMissionPeople(int32_t) override {}
  void ReleaseMissionPeople(int32_t) override {}
  void ReleaseCrew(int32_t) override {}
  bool RiotCenter(int32_t, int32_t&, int32_t&) override { return true; }
  int32_t KindFlagClear(const dyobj&) override { return 1; }
  void HitDispatch(int32_t, dyobj*, dyobj&, int32_t) override { calls.push_back("hit"); }
  void DrawFace(const DrawBlock&) override { calls.push_back("draw"); }

  // Names in the order the calls arrived; the tests compare the whole list, so any extra call
  // fails them.
  std::vector<std::string> calls;
  Vec3 at;
  Fixedpoint facing = 0;
};

class PeopleCallsTest : public HeliWorld {
 protected:
  void SetUp() override {
    HeliWorld::SetUp();
    InstallPeopleServices(&people);
  }
  void TearDown() override {
    InstallPeopleServices(nullptr);
    HeliWorld::TearDown();
  }
  RecordedPeople people;
};

TEST_F(PeopleCallsTest, SteppingOutMakesThePersonAppearEightToTheHelicoptersRightFacingItsWay) {
  StartHelicopters(0);
  HeliRec& heli = gHeliRecs[kStartingHeliModel];
  heli.heading = {kFixedOne, 0, 0};  // along +x: its right lies along -z
  heli.headingAngle = 900 * kFixedOne;
  // Marks the helicopter occupied, so the check that it reads 0 afterwards shows PlayerLeftHeli
  // cleared it.
  heli.occupiedWord = 1;
  PlayerLeftHeli(heli);
  // ASSERT rather than EXPECT, because the position checks below mean nothing unless appear was
  // the one call made.
  ASSERT_EQ(people.calls, std::vector<std::string>{"appear"});
  EXPECT_EQ(people.at.x, Body(kStartingHeliModel).position.x);
  // Heading along +x puts the appearance 8 units down z from the body, at the same x, facing
  // headingAngle.
  EXPECT_EQ(people.at.z, Body(kStartingHeliModel).position.z - 8 * kFixedOne);
  EXPECT_EQ(people.facing, 900 * kFixedOne);
  EXPECT_EQ(heli.occupiedWord, 0) << "left empty, it may be boarded again";
}

TEST_F(PeopleCallsTest, TheWorldStepStepsThePlayersPersonFirstAndEveryoneAfterTheEffects) {
  StartHelicopters(0);
  gCameraMode = CMODE_PERSON;
  HandPlayerControls();
  // One world step in person camera, with the player's controls handed over, makes exactly two
  // calls: the avatar first, then everyone.
  WorldTick();
  EXPECT_EQ(people.calls, (std::vector<std::string>{"avatar", "tick"}));
}

TEST_F(PeopleCallsTest, WithNothingInstalledTheCallsAnswerNone) {
  InstallPeopleServices(nullptr);
  dyobj object;
  int32_t x = 0, y = 0;
  // With nothing installed, the calls answer -1 for a mission and the avatar cell, 0 for kick-out
  // and kind flags, and false for a riot centre. Tick does nothing. Once the recorder is installed
  // again, its 42 and 9 come through.
  EXPECT_EQ(P3PersonStartMission(-1, 1, 3, 4, 5, nullptr, nullptr), -1);
  EXPECT_EQ(P3PersonKickOutOfHeli(3), 0);
  EXPECT_EQ(P3PersonAvatarCellX(), -1);
  EXPECT_FALSE(P3PersonRiotCenter(5, x, y));
  EXPECT_EQ(P3PersonKindFlagClear(object), 0);
  P3PersonTick();
  InstallPeopleServices(&people);
  EXPECT_EQ(P3PersonStartMission(-1, 1, 3, 4, 5, nullptr, nullptr), 42);
  EXPECT_EQ(P3PersonAvatarCellY(), 9);
}

}  // namespace
