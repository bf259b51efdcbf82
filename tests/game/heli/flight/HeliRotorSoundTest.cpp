#include <algorithm>

#include "HeliOverCity.h"
#include "game/GameCommandId.h"
#include "game/heli/flight/HeliRotorSound.h"
#include "game/heli/flight/HeliTick.h"

namespace {

constexpr int32_t kRotorLoop = 0;
constexpr int32_t kTakeOffSound = 3;
constexpr int32_t kTouchdownSound = 2;

TEST(RotorSoundLevels, FollowTheRotorAndSinkOverTheWindDown) {
  struct Case {
    int32_t speed, stepsWindingDown, volume, pitch;
  } cases[] = {
      {360, 0, -800, 0},     {0, 0, -3200, -8000},      {180, 0, -2000, -4000},   {300, 0, -1200, -1333},
      {360, 19, -1700, 0},   {360, 38, -2600, 0},        {360, 500, -2600, 0},     {0, 38, -5000, -8000},
      {400, 0, -800, 0},     {-5, -3, -3200, -8000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RotorSoundVolume(c.speed, c.stepsWindingDown), c.volume) << c.speed << " " << c.stepsWindingDown;
    EXPECT_EQ(RotorSoundPitchShift(c.speed), c.pitch) << c.speed;
  }
}

class RotorSound : public HeliOverCity {
protected:
  HeliRec& OnTheGround() {
    HeliRec& h = Linked(1, 0);
    h.state = kHeliLanded;
    h.rotorSpeed = 0;
    body.position.y = kGround + 78643;
    HeliRotorSound(h);  // a rotor at rest: nothing heard, nothing left from before
    return h;
  }
  int32_t Volume() const { return services.loopVolume[kRotorLoop]; }
  int32_t Pitch() const { return services.loopPitch[kRotorLoop]; }
  bool Playing() const { return services.playing[kRotorLoop] != 0; }
  int32_t Sounds(int32_t number) const {
    const std::vector<int32_t> numbers = services.Numbers("sound");
    return static_cast<int32_t>(std::count(numbers.begin(), numbers.end(), number));
  }
};

// From rest through the spin-up and the flight to the touchdown and the rotor's stop: one
// loop, started with the spin-up, louder and higher as the rotor speeds up, sunk under the
// wind-down sound after the touchdown, stopped with the rotor.
TEST_F(RotorSound, OneLoopFromTheSpinUpToTheRotorsStop) {
  HeliRec& h = OnTheGround();
  HeliTick(h);
  EXPECT_FALSE(Playing()) << "a parked rotor is silent";

  commands.held[kCommandIncreaseAltitude] = 1;
  int32_t lastVolume = -10000;
  int32_t lastPitch = -10000;
  for (int tick = 0; tick < 40; ++tick) {
    HeliTick(h);
    ASSERT_TRUE(Playing()) << "tick " << tick;
    ASSERT_GE(Volume(), lastVolume) << "tick " << tick;
    ASSERT_GE(Pitch(), lastPitch) << "tick " << tick;
    lastVolume = Volume();
    lastPitch = Pitch();
  }
  EXPECT_GE(Sounds(kTakeOffSound), 1);
  EXPECT_NE(h.state, kHeliLanded);
  EXPECT_EQ(h.rotorSpeed, 360);
  EXPECT_EQ(Volume(), -800) << "at full speed, under the spoken words";
  EXPECT_EQ(Pitch(), 0);

  commands.held[kCommandIncreaseAltitude] = 0;
  commands.held[kCommandDecreaseAltitude] = 1;
  for (int tick = 0; tick < 2000 && h.state != kHeliLanded; ++tick) HeliTick(h);
  ASSERT_EQ(h.state, kHeliLanded);
  EXPECT_EQ(Sounds(kTouchdownSound), 1);
  commands.held[kCommandDecreaseAltitude] = 0;

  // The wind-down sound's 3 s: the loop sinks a further 18 dB under it and plays on.
  for (int tick = 0; tick < 38; ++tick) HeliTick(h);
  EXPECT_TRUE(Playing());
  EXPECT_EQ(Volume(), RotorSoundVolume(h.rotorSpeed, 0) - 1800);
  for (int tick = 0; tick < 400 && h.rotorSpeed > 0; ++tick) {
    HeliTick(h);
    ASSERT_EQ(Playing(), h.rotorSpeed > 0);
  }
  EXPECT_EQ(h.rotorSpeed, 0);
  EXPECT_FALSE(Playing());
  EXPECT_EQ(services.loopStarts, std::vector<int32_t>{kRotorLoop}) << "never a second copy";
  EXPECT_EQ(services.loopStops, std::vector<int32_t>{kRotorLoop});
}

// A spin-up on the ground after a touchdown brings the loop back up at once.
TEST_F(RotorSound, ASpinUpOnTheGroundEndsTheFade) {
  HeliRec& h = OnTheGround();
  h.rotorSpeed = 300;
  for (int tick = 0; tick < 50; ++tick) HeliTick(h);
  ASSERT_EQ(Volume(), RotorSoundVolume(h.rotorSpeed, 38));
  commands.held[kCommandIncreaseAltitude] = 1;
  HeliTick(h);
  EXPECT_EQ(Volume(), RotorSoundVolume(h.rotorSpeed, 0));
  EXPECT_EQ(services.loopStarts.size(), 1u);
}

// Only the player's rotor is heard, and it falls silent when the player leaves it or it lies
// wrecked.
TEST_F(RotorSound, SilentForOthersTheLeftAndTheWreck) {
  struct Case {
    const char* name;
    bool player;
    int32_t state;
  } cases[] = {{"another's", false, kHeliFlying}, {"left", false, kHeliLanded}, {"wrecked", true, kHeliWrecked}};
  for (const Case& c : cases) {
    HeliRec& h = Flying(1, Units(100), true);
    h.rotorSpeed = 360;
    HeliRotorSound(h);
    ASSERT_TRUE(Playing()) << c.name;
    if (!c.player) h.flags &= ~kHeliPlayerControl;
    h.state = c.state;
    HeliRotorSound(h);
    EXPECT_FALSE(Playing()) << c.name;
  }
}

}  // namespace
