/*
 * Tests the auto table the world builds and the helpers that read it. It covers the civilian
 * slots' first state, the random draws that choose a model and repaint a copied body, the
 * octagonal tile distance, mission picks, the search for a stopped service vehicle, and pending
 * targets. SpareAuto lets a test build and Init an Auto of its own in slot 69. Its destructor puts
 * the slot's table entry back and removes the body that Init registered.
 */
#include <gtest/gtest.h>

#include "game/traffic/TrafficWorld.h"
#include "game/traffic/autos/AutoTable.h"
#include "pel3d/bodies/BodyRegistry.h"

namespace {

constexpr int kSpareSlot = 69;  // a getaway car's, put back when the hand-made auto goes

// A hand-made auto in the spare slot, taken out of the table and the registry again.
struct SpareAuto {
  // Members initialise in declaration order, so the table entry is saved before car's constructor
  // runs.
  Auto* kept = gAutoTable[kSpareSlot];
  Auto car;
  ~SpareAuto() {
    gAutoTable[kSpareSlot] = kept;
    // Only a car whose Init produced a body has one to take out of the registry.
    if (car.dyObj.body) RemoveBody(car.dyObj.body);
  }
};

class AutoTable : public TrafficWorld {};

TEST_F(AutoTable, TheWorldMakesFiftyCivilianAutosUnplaced) {
  for (int slot = 0; slot < kAutoSlots; ++slot) {
    if (slot >= kCivilianAutoSlots) {
      // The service vehicles and the getaway cars follow (tested with them).
      EXPECT_NE(gAutoTable[slot], nullptr) << slot;
      continue;
    }
    ASSERT_NE(gAutoTable[slot], nullptr);
    const Auto& car = Car(slot);
    EXPECT_EQ(car.flags, AUTO_INITIALIZED);
    EXPECT_EQ(car.dyObj.ownerIndex, slot);
    EXPECT_EQ(car.dyObj.flags, kDyobjAuto | kDyobjDrawn);
    EXPECT_TRUE(IsCivilianModel(car.model));
    EXPECT_GT(car.dyObj.radius, 0);
    EXPECT_LT(car.dyObj.radius, 12 * kFixedOne);
    // Placing waits 10 s between tries, and the timer starts at 30 s.
    EXPECT_EQ(car.placeDelay, 10 * kFixedOne);
    EXPECT_EQ(car.timer, 30 * kFixedOne);
    // An unplaced auto gives no object through the by-index accessor.
    EXPECT_EQ(P3AutoGetDyObj(slot), nullptr);
  }
  EXPECT_TRUE(assertions.empty());
}

struct ModelDraw {
  int32_t draw;
  int32_t model;
};

class ModelThresholds : public AutoTable, public testing::WithParamInterface<ModelDraw> {};

TEST_P(ModelThresholds, TheDrawChoosesTheModel) {
  // Each draw is scripted with 110 added, so the constructor must map draw + 110 back to the band
  // of draw; 120 picks the same model as 10.
  random.script = {2, GetParam().draw + 110};
  Auto car;
  EXPECT_EQ(car.model, GetParam().model);
  EXPECT_EQ(car.randomWord, 47);
}

// The bands run 0–9 for 122, 10–49 for 125, 50–59 for 126, 60–69 for 298, 70–89 for 299 and 90–109
// for 300. Each band is tested at both ends.
INSTANTIATE_TEST_SUITE_P(Draws, ModelThresholds,
                         testing::Values(ModelDraw{0, 122}, ModelDraw{9, 122}, ModelDraw{10, 125}, ModelDraw{49, 125},
                                         ModelDraw{50, 126}, ModelDraw{59, 126}, ModelDraw{60, 298}, ModelDraw{69, 298},
                                         ModelDraw{70, 299}, ModelDraw{89, 299}, ModelDraw{90, 300},
                                         ModelDraw{109, 300}));

struct Paint {
  int32_t model;
  uint32_t base;
  std::deque<int32_t> paintDraws;
  uint32_t colour;
};

class Repaint : public AutoTable, public testing::WithParamInterface<Paint> {};

TEST_P(Repaint, PaintsTheFlatFacesOfThePaintBaseOnly) {
  const Paint& paint = GetParam();
  SpareAuto spare;
  spare.car.model = paint.model;
  random.script = {3, 1};  // the slow and fast speeds
  random.script.insert(random.script.end(), paint.paintDraws.begin(), paint.paintDraws.end());
  ASSERT_TRUE(spare.car.Init(kSpareSlot));
  // With that script, both speeds come out at 42 units.
  EXPECT_EQ(spare.car.slowSpeed, 42 * kFixedOne);
  EXPECT_EQ(spare.car.fastSpeed, 42 * kFixedOne);
  const Body* source = FindBody(paint.model);
  ASSERT_NE(source, nullptr);
  const Face* original = source->faces;
  const Face* copy = spare.car.dyObj.body->faces;
  int painted = 0;
  for (int i = 0; i < source->faceCount; ++i, original = original->next, copy = copy->next) {
    // A face is repainted only if its type is 15 and its colour with the low four bits cleared
    // equals the base. The low bits are kept: with base 80 and paint 16, a face of colour 83
    // becomes 19.
    const bool paintFace = original->type == 15 && (original->colour & ~15u) == paint.base;
    painted += paintFace;
    EXPECT_EQ(copy->colour, paintFace ? paint.colour + (original->colour & 15u) : original->colour) << "face " << i;
  }
  EXPECT_GT(painted, 0);
}

// Each case gives the model, its paint base, the draws the repaint takes and the expected colour.
// Models 126, 298 and 300 take two draws.
INSTANTIATE_TEST_SUITE_P(Models, Repaint,
                         testing::Values(Paint{125, 80, {0}, 16}, Paint{122, 128, {12}, 208}, Paint{299, 48, {5}, 96},
                                         Paint{126, 160, {2, 3}, 112}, Paint{298, 128, {15, 9}, 128},
                                         Paint{300, 80, {2, 4}, 128}));

TEST_F(AutoTable, TileDistanceIsOctagonal) {
  struct Case {
    uint16_t a, b;
    int32_t distance;
  };
  // Each uint16_t holds one coordinate in each byte. The distance is the larger difference plus
  // half the smaller, rounded down: 0x0403 gives 4 + 1 = 5, 0x0404 gives 4 + 2 = 6, and 0x7F00 to
  // 0x007F gives 127 + 63 = 190.
  for (const Case& c : {Case{0x0000, 0x0403, 5}, Case{0x0000, 0x0404, 6}, Case{0x0403, 0x0000, 5},
                        Case{0x0A0A, 0x0A0A, 0}, Case{0x7F00, 0x007F, 190}}) {
    EXPECT_EQ(P3TileDistance(c.a, c.b), c.distance) << c.a << " " << c.b;
  }
}

TEST_F(AutoTable, PicksASpeederNeverSlotZeroNeverTwiceInARow) {
  StartRoads({"43 30 30 30 30 30 30 43"}, 40, 40);
  EXPECT_EQ(P3AutoPickForMission(), 0);  // none placed
  Place(Car(0), 41, 40, 1);
  EXPECT_EQ(P3AutoPickForMission(), 0);  // slot 0 never
  Place(Car(1), 43, 40, 1);
  Place(Car(2), 45, 40, 3);
  // With slots 1 and 2 placed, the picks alternate between them. The chosen slot is stored in
  // gLastMissionAuto and flagged as a mission car, and each pick returns 1.
  EXPECT_EQ(P3AutoPickForMission(), 1);
  EXPECT_EQ(gLastMissionAuto, 1);
  EXPECT_TRUE(Car(1).flags & kAutoMissionCar);
  EXPECT_EQ(P3AutoPickForMission(), 1);
  EXPECT_EQ(gLastMissionAuto, 2);
  EXPECT_EQ(P3AutoPickForMission(), 1);
  EXPECT_EQ(gLastMissionAuto, 1);
  Car(2).Unplace();
  EXPECT_EQ(P3AutoPickForMission(), 0);  // slot 1 was the last one
}

TEST_F(AutoTable, FindsTheNearestStoppedServiceVehicle) {
  StartRoads({"43 30 30 30 30 30 30 43"}, 40, 40);
  Place(Car(1), 42, 40, 1);
  Place(Car(2), 46, 40, 3);
  // The police table lists the two cars; its remaining entries are null.
  gKindTables[kKindPoliceCar] = {&Car(1), &Car(2), nullptr, nullptr, nullptr};
  EXPECT_EQ(P3FindNearestServiceVehicle(kKindPoliceCar, 47, 40), nullptr);  // none stopped
  Car(1).flags |= kAutoStopped;
  // Car(1), five tiles from column 47, is the only stopped car, so it is found despite the
  // distance.
  EXPECT_EQ(P3FindNearestServiceVehicle(kKindPoliceCar, 47, 40), &Car(1).dyObj);
  Car(2).flags |= kAutoStopped;
  // With both stopped, Car(2) at column 46 is nearer, one tile against five.
  EXPECT_EQ(P3FindNearestServiceVehicle(kKindPoliceCar, 47, 40), &Car(2).dyObj);
  EXPECT_EQ(P3FindNearestServiceVehicle(kKindAmbulance, 47, 40), nullptr);
  // A kind with no cars listed in its table also gives null.
  EXPECT_EQ(P3FindNearestServiceVehicle(4, 47, 40), nullptr);
  // Empties the shared police table again so later tests see no police cars.
  gKindTables[kKindPoliceCar].fill(nullptr);
}

TEST_F(AutoTable, PendingTargetsOnlyForPlacedAutos) {
  StartRoads({"43 30 43"}, 40, 40);
  // An unplaced slot and slot 60 both refuse a target and return 0.
  EXPECT_EQ(P3AutoSetPendingTarget(0, 7), 0);
  EXPECT_EQ(P3AutoSetPendingTarget(60, 7), 0);
  Place(Car(0), 41, 40, 3);
  EXPECT_EQ(P3AutoSetPendingTarget(0, 7), 1);
  EXPECT_EQ(Car(0).pendingTarget, 1);
  EXPECT_EQ(Car(0).pendingValue, 7);
  EXPECT_TRUE(P3AutoIsPlacedByIndex(0));
  EXPECT_EQ(P3AutoGetDyObj(0), &Car(0).dyObj);
}

}  // namespace
