/*
 * Starts each effect kind and runs one debris bounce with the silent sound output running on the
 * data set's files, then checks which numbered sound effects play. The fixture puts the camera at
 * the test cell and restores the data roots afterwards.
 */
#include <memory>

#include "Drovane/files/DataPaths.h"
#include "EffectWorld.h"
#include "../SilentSoundEffects.h"
#include "sound/SoundListener.h"

namespace {

// The effects on the silent sound output, the data set's sounds, the camera at the test cell.
class EffectSounds : public EffectWorld {
protected:
  void SetUp() override {
    EffectWorld::SetUp();
    // Saves the current data roots so TearDown can put them back after the test.
    mRoots = {gDataPaths.RootA(), gDataPaths.RootB()};
    gDataPaths.SetRoots(HALVORINE_DATA_SET, HALVORINE_DATA_SET);
    sounds.Start();
    SetFrameCameraPosition(Above(30));
  }
  void TearDown() override {
    sounds.Stop();
    gDataPaths.SetRoots(mRoots.first, mRoots.second);
    EffectWorld::TearDown();
  }

  SilentSoundEffects sounds;
  std::pair<std::string, std::string> mRoots;
};

TEST_F(EffectSounds, EachKindPlaysItsStartSound) {
  struct Case {
    int32_t kind;
    int sound;  // -1: none
  };
  const Case cases[] = {
      {kEffectMissile, 6},     {kEffectGunBullet, 5},        {kEffectTearGas, 23},    {kEffectWaterCannon, 37},
      {kEffectLaser, 42},      {kEffectDebris, -1},          {kEffectWaterSpray, -1}, {kEffectBoatWaterCannon, -1},
      {kEffectTrajectory, -1}, {kEffectSpark, -1},           {kEffectThrown, -1},
  };
  for (const Case& c : cases) {
    StopAllSoundEffects();
    ClearLaunchLock();
    ASSERT_NE(Start(c.kind, Above(30), Unit(1, 0, 0), Units(50)), nullptr) << c.kind;
    // Checks all five start sounds for each case, so each kind plays only its own sound, or none.
    for (int sound : {5, 6, 23, 37, 42}) EXPECT_EQ(IsSoundEffectPlaying(sound), sound == c.sound) << c.kind;
  }
}

TEST_F(EffectSounds, AHardBounceSounds) {
  EffectRecord* debris = Start(kEffectDebris, Above(10), Unit(0, -1, 0), Units(120));
  ASSERT_NE(debris, nullptr);
  // Ticks until the falling debris turns upward, which is the bounce.
  for (int i = 0; i < 10 && debris->direction.y < 0; ++i) Tick();
  EXPECT_GT(debris->direction.y, 0);
  EXPECT_EQ(IsSoundEffectPlaying(22), 1);
}

}  // namespace
