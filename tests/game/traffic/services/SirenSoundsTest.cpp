#include <gtest/gtest.h>

#include "game/camera/Camera.h"
#include "game/traffic/TrafficWorld.h"
#include "game/traffic/services/SirenSounds.h"

namespace {

class SirenSounds : public testing::Test {
protected:
  void SetUp() override { InstallAutoSounds(&sounds); }
  void TearDown() override {
    InstallAutoSounds(nullptr);
    P3SirenSoundReset();
  }
  SoundRecorder sounds;
};

struct VolumeCase {
  int distance;  // whole units
  int32_t volume;
};

TEST_F(SirenSounds, TheNearestVehicleSetsEachSoundsPlaceAndVolume) {
  for (const VolumeCase& c : {VolumeCase{0, 0}, VolumeCase{480, -1000}, VolumeCase{960, -2000}, VolumeCase{1440, -3000}}) {
    P3SirenSoundReset();
    P3SirenSoundNear(kSirenFireTruck, (c.distance + 100) * kFixedOne);
    P3SirenSoundNear(kSirenFireTruck, c.distance * kFixedOne);
    P3SirenSoundNear(kSirenFireTruck, (c.distance + 50) * kFixedOne);  // farther: kept out
    P3SirenSoundUpdate();
    ASSERT_EQ(sounds.loops.count(18), 1u) << c.distance;
    EXPECT_EQ(sounds.volumes[18], c.volume) << c.distance;
    const Vec3& eye = CameraEyePose().eye;
    EXPECT_EQ(sounds.loops[18], (Vec3{eye.x, eye.y, eye.z + c.distance * kFixedOne})) << c.distance;
  }
  // Started once, then moved with its vehicle; no other sound came on.
  EXPECT_EQ(sounds.started, std::vector<int32_t>{18});
  EXPECT_EQ(sounds.loops.size(), 1u);
}

TEST_F(SirenSounds, AllFourStopFrom1920UnitsOn) {
  P3SirenSoundReset();
  const SirenSound all[] = {kSirenAmbulance, kSirenFireTruck, kSirenPolice, kSirenSpray};
  for (SirenSound sound : all) P3SirenSoundNear(sound, 100 * kFixedOne);
  P3SirenSoundUpdate();
  EXPECT_EQ(sounds.started, (std::vector<int32_t>{17, 18, 19, 20}));
  P3SirenSoundReset();
  for (SirenSound sound : all) P3SirenSoundNear(sound, kSirenReach);
  P3SirenSoundUpdate();
  EXPECT_EQ(sounds.stopped, (std::vector<int32_t>{17, 18, 19, 20}));
  EXPECT_TRUE(sounds.loops.empty());
  P3SirenSoundUpdate();  // nothing playing: nothing more to stop
  EXPECT_EQ(sounds.stopped.size(), 4u);
}

}  // namespace
