#include "game/heli/HeliFlight.h"
#include "game/heli/body/HeliContact.h"
#include "game/heli/fleet/CheatFlags.h"
#include "game/heli/fleet/HeliModel.h"
#include "game/world/WorldGlobals.h"
#include "support/FixedUnits.h"

namespace {

// Flying at Y over ground 32.0 and a roof at 80.0; the kicks' randoms are 0 and 2, so the
// forward rate is kicked to +w5 / 4 and the slide to -w4 / 4.
class Contact : public HeliFlight {
protected:
  HeliRec& At(Fixedpoint y) {
    HeliRec& h = Heli(1);
    h.state = kHeliFlying;
    h.landable = 1;
    h.groundHeight = Whole(32);
    h.topHeight = Whole(80);
    body.position.y = y;
    random.values = {0, 2};
    return h;
  }
  void ExpectKicked(const HeliRec& h) {
    EXPECT_EQ(h.forwardRate, gHeliModels[1].maxForward >> 2);
    EXPECT_EQ(h.slideRate, -(gHeliModels[1].maxSlide >> 2));
  }
};

TEST_F(Contact, BelowTheWaterSplashes) {
  HeliRec& h = At(Whole(30));
  h.overWater = 1;
  h.landable = 0;
  HeliContact(h);
  EXPECT_EQ(body.position.y, Whole(32));
  EXPECT_EQ(h.hitPoints, 996);
  EXPECT_EQ(services.Numbers("puff"), std::vector<int32_t>{9});
  EXPECT_EQ(services.Numbers("sound"), std::vector<int32_t>{15});
  ExpectKicked(h);
  services.playing[15] = 1;
  services.calls.clear();
  At(Whole(30)).overWater = 1;
  HeliContact(*heli);
  EXPECT_TRUE(services.Numbers("sound").empty());
}

TEST_F(Contact, BelowUnlandableGroundScrapes) {
  HeliRec& h = At(Whole(30));
  h.landable = 0;
  HeliContact(h);
  EXPECT_EQ(body.position.y, Whole(32));
  EXPECT_EQ(h.hitPoints, 996);
  EXPECT_EQ(services.Numbers("puff"), std::vector<int32_t>{1});
  EXPECT_EQ(services.Numbers("sound"), std::vector<int32_t>{1});
  ExpectKicked(h);
}

TEST_F(Contact, AboveTheRoofsNothingHappensWithoutABuildingHit) {
  HeliRec& h = At(Whole(90));
  HeliContact(h);
  EXPECT_EQ(h.hitPoints, 1000);
  EXPECT_TRUE(services.calls.empty());
}

TEST_F(Contact, BelowARoofTheRoofThrowsTheHelicopterBack) {
  struct Case {
    Vec3 normal;
    Fixedpoint forward;
    Fixedpoint slide;
  };
  const Fixedpoint w5 = gHeliModels[1].maxForward;
  const Fixedpoint w4 = gHeliModels[1].maxSlide;
  const Case cases[] = {{{0, 0, kFixedOne}, -w5, 0}, {{0, 0, -kFixedOne}, w5, 0}, {{kFixedOne, 0, 0}, 0, -w4}, {{-kFixedOne, 0, 0}, 0, w4}};
  for (const Case& c : cases) {
    HeliRec& h = At(Whole(60));
    h.roofNormal = c.normal;
    services.calls.clear();
    HeliContact(h);
    EXPECT_EQ(h.hitPoints, 950);
    EXPECT_EQ(h.forwardRate, c.forward);
    EXPECT_EQ(h.slideRate, c.slide);
    EXPECT_EQ(h.controlLossTimer, 13107);
    EXPECT_EQ(services.Numbers("sound"), std::vector<int32_t>{1});
    EXPECT_EQ(services.Numbers("flash"), std::vector<int32_t>{1});
  }
  gCameraMode = kCameraCockpit;
  At(Whole(60));
  services.calls.clear();
  HeliContact(*heli);
  EXPECT_EQ(services.Numbers("flash"), std::vector<int32_t>{2});
}

// Struck coming down onto a roof, the helicopter stands on its top, so the tick its controls
// come back does not strike it again before a key is read; struck from the side, it stays
// where it was.
TEST_F(Contact, StruckComingDownOntoARoofTheHelicopterStandsOnItsTop) {
  StaticObjectNode roof;
  struct Case {
    const char* what;
    Fixedpoint y;
    Fixedpoint after;
    int32_t hitPointsOnceTheControlsAreBack;
  };
  const Case cases[] = {
      {"sunk 0.4 into the roof", Whole(80) - 26214, Whole(80), 950},
      {"sunk 2.0 into the roof", Whole(78), Whole(80), 950},
      {"the side of the building", Whole(60), Whole(60), 900},
  };
  for (const Case& c : cases) {
    HeliRec& h = At(c.y);
    h.roofObject = &roof;
    HeliContact(h);
    EXPECT_EQ(body.position.y, c.after) << c.what;
    h.controlLossTimer = 0;
    HeliContact(h);
    EXPECT_EQ(h.hitPoints, c.hitPointsOnceTheControlsAreBack) << c.what;
  }
}

TEST_F(Contact, AnEmptyTankCostsFourDMoreAndTheNoDamageCheatNothing) {
  HeliRec& h = At(Whole(60));
  h.fuel = 0;
  HeliContact(h);
  EXPECT_EQ(h.hitPoints, 1000 - 50 - 200);
  HeliRec& scrape = At(Whole(30));
  scrape.fuel = 0;
  scrape.landable = 0;
  HeliContact(scrape);
  EXPECT_EQ(scrape.hitPoints, 1000 - 4 - 200);
  gCheatFlags[kCheatNoDamage] = 1;
  HeliRec& safe = At(Whole(60));
  safe.fuel = 0;
  HeliContact(safe);
  EXPECT_EQ(safe.hitPoints, 1000);
}

TEST_F(Contact, OnlyStatesOneToFourTouch) {
  for (const int32_t state : {kHeliLanded, kHeliCrashing, kHeliWrecked}) {
    HeliRec& h = At(Whole(30));
    h.state = state;
    h.landable = 0;
    HeliContact(h);
    EXPECT_EQ(h.hitPoints, 1000);
  }
}

}  // namespace

namespace {

// What a contact is blamed for, kept for the wreck's message: the side of a building, a
// touchdown too fast onto the ground (beside a building too) or onto a roof just below,
// ground where nothing lands, water. A later scrape does not take the blame from a bigger loss.
TEST_F(Contact, EachContactIsBlamedForWhatItWas) {
  StaticObjectNode roof;
  struct Case {
    const char* what;
    Fixedpoint y;
    Fixedpoint top;
    bool roofObject;
    Fixedpoint vertical;
    int32_t landable;
    int32_t overWater;
    HeliHurt hurt;
  };
  const Case cases[] = {
      {"the side of a building", Whole(60), Whole(80), true, 0, 1, 0, kHurtBuilding},
      {"falling past a roof's side", Whole(60), Whole(80), true, -Whole(16), 1, 0, kHurtBuilding},
      {"onto level ground too fast", Whole(31), Whole(32), false, -Whole(16), 1, 0, kHurtHardLanding},
      {"onto a roof just below", Whole(79), Whole(80), true, -Whole(16), 1, 0, kHurtHardLanding},
      {"onto the ground beside a building", Whole(31), Whole(80), true, -Whole(16), 1, 0, kHurtHardLanding},
      {"hanging at the ground beside a building", Whole(33), Whole(80), true, 0, 1, 0, kHurtBuilding},
      {"ground where nothing lands", Whole(30), Whole(32), false, -Whole(16), 0, 0, kHurtGround},
      {"water", Whole(30), Whole(32), false, -Whole(16), 0, 1, kHurtWater},
  };
  for (const Case& c : cases) {
    HeliRec& h = At(c.y);
    h.topHeight = c.top;
    h.roofObject = c.roofObject ? &roof : nullptr;
    h.verticalSpeed = c.vertical;
    h.landable = c.landable;
    h.overWater = c.overWater;
    HeliContact(h);
    EXPECT_EQ(h.lastHurt, c.hurt) << c.what;
  }
  HeliRec& h = At(Whole(31));
  h.topHeight = Whole(32);
  h.verticalSpeed = -Whole(16);
  HeliContact(h);
  ASSERT_EQ(h.lastHurt, kHurtHardLanding);
  At(Whole(30)).landable = 0;
  heli->lastHurt = kHurtHardLanding;
  heli->lastHurtPoints = 50;
  HeliContact(*heli);
  EXPECT_EQ(heli->lastHurt, kHurtHardLanding) << "a scrape after the landing";
}

}  // namespace
