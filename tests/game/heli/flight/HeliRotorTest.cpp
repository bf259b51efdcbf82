/*
 * Tests the per-tick rotor step HeliRotor on a helicopter record whose main and tail rotors are
 * built by hand. The tests cover how rotor speed moves with the flight state and stays within its
 * bounds, when the blurred-disc face is switched on, where the tail rotor is placed, and the
 * Y-turn written into the main rotor matrix. Each case calls WithRotors first, so that the
 * record's rotor parts point at the fixture's fields before HeliRotor reads them.
 */
#include "game/heli/HeliFlight.h"
#include "game/heli/fleet/HeliModel.h"
#include "game/heli/flight/HeliRotor.h"

namespace {

// A main rotor of one blade face and one blurred-disc face (type 11), and a tail rotor.
class Rotor : public HeliFlight {
protected:
  // Chains the blade to the disc so that the main shape's face list holds both faces. The parts
  // point at fixture members, so they stay valid only while the fixture lives.
  HeliRec& WithRotors(int32_t model) {
    HeliRec& h = Heli(model);
    blade.type = 3;
    disc.type = 11;
    blade.next = &disc;
    mainShape.faces = &blade;
    mainShape.faceCount = 2;
    mainRotor.body = &mainShape;
    tailRotor.body = &tailShape;
    h.parts[kHeliPartMainRotor] = &mainRotor;
    h.parts[kHeliPartTailRotor] = &tailRotor;
    return h;
  }
  Face blade;
  Face disc;
  Body mainShape;
  Body tailShape;
  dyobj mainRotor;
  dyobj tailRotor;
};

TEST_F(Rotor, SpinsByStateWithinItsRange) {
  struct Case {
    int32_t state;
    int32_t before;
    int32_t after;
  };
  // Read as: landed loses 1 a tick and stops at 0. Flying and climbing off gain 3 and stop at 360.
  // Crashing loses 10 and holds at 10, and wrecked also loses 10 (50 to 40).
  const Case cases[] = {{kHeliLanded, 100, 99},   {kHeliLanded, 0, 0},     {kHeliFlying, 100, 103},
                        {kHeliFlying, 360, 360},  {kHeliClimbingOff, 0, 3}, {kHeliCrashing, 100, 90},
                        {kHeliCrashing, 10, 10}, {kHeliWrecked, 50, 40}};
  for (const Case& c : cases) {
    HeliRec& h = WithRotors(1);
    h.state = c.state;
    h.rotorSpeed = c.before;
    HeliRotor(h);
    EXPECT_EQ(h.rotorSpeed, c.after) << "state " << c.state << " from " << c.before;
  }
}

TEST_F(Rotor, TheBlurredDiscShowsFrom300) {
  for (const int32_t speed : {296, 297, 360}) {
    HeliRec& h = WithRotors(1);
    h.state = kHeliFlying;
    h.rotorSpeed = speed;
    HeliRotor(h);
    // The spin-up of 3 comes before the check, so 296 becomes 299 and the disc stays off, while
    // 297 becomes 300 and the disc is shown.
    const bool shown = speed + 3 >= 300;
    EXPECT_EQ(h.rotorBlurShown, shown ? 1 : 0);
    EXPECT_EQ((disc.flags & kFaceSwitchedOff) == 0, shown) << speed;
    // The blade face is never switched off, whatever the speed.
    EXPECT_EQ(blade.flags & kFaceSwitchedOff, 0u);
  }
}

TEST_F(Rotor, TheTailRotorSitsAtItsOffsetAndModelsSevenAndEightHaveNone) {
  for (const int32_t model : {1, 7, 8}) {
    HeliRec& h = WithRotors(model);
    // The fixture's fields carry over between loop passes, so the flag is cleared before each
    // model.
    tailShape.flags = 0;
    body.position = Vec3{kFixedOne, 2 * kFixedOne, 3 * kFixedOne};
    HeliRotor(h);
    const Vec3& offset = gHeliModels[static_cast<size_t>(model)].tailRotorOffset;
    // The expected tail position is the plain sum of the body position and the model's offset.
    EXPECT_EQ(tailRotor.position, (Vec3{body.position.x + offset.x, body.position.y + offset.y, body.position.z + offset.z}));
    EXPECT_EQ((tailShape.flags & kBodySwitchedOff) != 0, model >= 7) << "model " << model;
  }
}

TEST_F(Rotor, TurnsByRotorSpeedTimesDtTimes32UpTo251ThenAFixedStep) {
  struct Case {
    int32_t speed;  // after the tick's spin-up
    Fixedpoint turn;
  };
  // Speeds are given after the tick's spin-up of 3. At 103 the turn is 103 × kDt × 32; at 253 it
  // is a fixed 391.0.
  for (const Case& c : {Case{103, 103 * kDt * 32}, Case{253, 391 * kFixedOne}}) {
    HeliRec& h = WithRotors(1);
    h.state = kHeliFlying;
    // Set 3 below the wanted speed, because the flying tick adds 3 before turning.
    h.rotorSpeed = c.speed - 3;
    HeliRotor(h);
    Matrix expected;
    MatrixRotateY(c.turn, MatrixIdentity(expected));
    EXPECT_EQ(h.mainRotorMatrix, expected) << c.speed;
  }
}

}  // namespace
