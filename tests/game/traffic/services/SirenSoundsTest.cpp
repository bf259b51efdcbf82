#include <gtest/gtest.h>

#include <cstdlib>

#include "game/camera/Camera.h"
#include "game/traffic/TrafficWorld.h"
#include "game/traffic/services/SirenSounds.h"

namespace {

class SirenSounds : public testing::Test {
protected:
  void SetUp() override {
    InstallAutoSounds(&sounds);
    SetViewerPose(kEye, 0, 0);
  }
  void TearDown() override {
    InstallAutoSounds(nullptr);
    P3SirenSoundReset();
    SetViewerPose({}, 0, 0);
  }
  // The offset of a place from the camera along the camera's own axes (0 across, 2 ahead).
  static Fixedpoint AlongCameraAxis(const Vec3& place, int axis) {
    const Matrix& axes = CameraEyePose().orientation;
    const Vec3 offset{place.x - kEye.x, place.y - kEye.y, place.z - kEye.z};
    return FixMul(offset.x, axes[axis]) + FixMul(offset.y, axes[4 + axis]) + FixMul(offset.z, axes[8 + axis]);
  }

  static constexpr Vec3 kEye{100 * kFixedOne, 60 * kFixedOne, -300 * kFixedOne};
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
    EXPECT_EQ(sounds.loops[18], (Vec3{kEye.x, kEye.y, kEye.z + c.distance * kFixedOne})) << c.distance;
  }
  // Started once, then moved with its vehicle; no other sound came on.
  EXPECT_EQ(sounds.started, std::vector<int32_t>{18});
  EXPECT_EQ(sounds.loops.size(), 1u);
}

// Whichever way the camera looks, the sound stands straight ahead of it at the vehicle's
// distance: never off to one side, where it would play louder in one ear.
TEST_F(SirenSounds, EachSoundStandsStraightAheadOfTheCameraHoweverItTurns) {
  constexpr Fixedpoint kClose = kFixedOne / 16;
  const Fixedpoint d = 700 * kFixedOne;
  for (int32_t heading : {0, 450, 900, 1800, 2700, 3300}) {
    for (int32_t pitch : {0, 250, 600}) {
      SCOPED_TRACE(testing::Message() << "heading " << heading << ", pitch " << pitch);
      SetViewerPose(kEye, heading * kFixedOne, pitch * kFixedOne);
      P3SirenSoundReset();
      P3SirenSoundNear(kSirenPolice, d);
      P3SirenSoundUpdate();
      ASSERT_EQ(sounds.loops.count(19), 1u);
      EXPECT_LE(std::abs(AlongCameraAxis(sounds.loops[19], 0)), kClose) << "across";
      EXPECT_LE(std::abs(AlongCameraAxis(sounds.loops[19], 1)), kClose) << "up";
      EXPECT_LE(std::abs(AlongCameraAxis(sounds.loops[19], 2) - d), kClose) << "ahead";
    }
  }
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
