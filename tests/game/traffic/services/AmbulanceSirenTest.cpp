// A dispatched ambulance heard through the game's own sound effects: the siren comes on as it
// comes within reach of the camera, grows louder as it nears, and stops when it has arrived.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/world/DataSetWorld.h"
#include "Drovane/base/GameRandom.h"
#include "game/camera/Camera.h"
#include "game/heli/flight/Orientation.h"
#include "game/traffic/autos/AutoTable.h"
#include "game/traffic/services/EmergencyVehicle.h"
#include "game/traffic/services/ServiceVehicles.h"
#include "game/traffic/services/SirenSounds.h"
#include "game/world/WorldFrameTime.h"
#include "game/world/WorldInit.h"
#include "game/world/WorldStepClock.h"
#include "game/world/WorldTick.h"
#include "game/SilentSoundEffects.h"
#include "sound/DigitalSound.h"
#include "sound/SoundListener.h"

namespace ambulance_siren_test {

constexpr int kAmbulanceSiren = 17;
constexpr int kLongestRun = 300 * 1000 / static_cast<int>(kWorldStepMs);  // five minutes

struct Heard {
  int step;
  Fixedpoint distance;  // the nearest ambulance's, as the vehicles reported it
  bool playing;
  int32_t volume;  // the sound's own, 0..10000
};

class AmbulanceSiren : public DataSetWorld {
protected:
  void SetUp() override { sounds.Start(); }
  void TearDown() override { sounds.Stop(); }

  // The camera hangs over the tile, and the sounds are heard from it, as the camera's update
  // leaves them.
  static void ViewFrom(int x, int y) {
    const Vec3 eye{(x * 64 - 8192 + 32) * kFixedOne, 60 * kFixedOne, (8192 - y * 64 - 32) * kFixedOne};
    SetViewerPose(eye, 0, 0);
    Matrix view;
    ViewMatrixOf(view, CameraEyePose().orientation, eye);
    SetCameraPosition(eye);
    SetFrameCameraPosition(eye);
    SetCameraOrientation(view);
  }

  static EmergencyVehicle* AmbulanceOnTheWay() {
    for (Auto* car : gKindTables[kKindAmbulance]) {
      auto* ambulance = static_cast<EmergencyVehicle*>(car);
      if (ambulance && ambulance->IsPlaced() && ambulance->speedState == kStateToScene) return ambulance;
    }
    return nullptr;
  }

  static std::string Describe(const std::vector<Heard>& heard) {
    std::ostringstream out;
    for (const Heard& h : heard) {
      out << " [" << h.step << ": " << h.distance / kFixedOne << " units, " << (h.playing ? "on" : "off") << ", "
          << h.volume << "]";
    }
    return out.str();
  }

  SilentSoundEffects sounds;
};

TEST_F(AmbulanceSiren, ComesOnWithinReachGrowsLouderAsItNearsAndStopsOnArrival) {
  GameSeedRand(74);
  ASSERT_EQ(WorldInit(), 1);
  FrameStep = kWorldStep;
  // A scene across the city from the hospitals, so the ambulance drives in from beyond reach.
  const int sceneX = 64;
  const int sceneY = 64;
  ViewFrom(sceneX, sceneY);
  ASSERT_EQ(P3AmbulanceDispatch(2, kStateToScene, sceneX, sceneY), 1);
  EmergencyVehicle* ambulance = AmbulanceOnTheWay();
  ASSERT_NE(ambulance, nullptr);
  DigitalSound* siren = static_cast<DigitalSound*>(gSoundBank.GetSound(kAmbulanceSiren));
  ASSERT_NE(siren, nullptr);
  std::vector<Heard> heard;
  for (int step = 0; step < kLongestRun && ambulance->speedState == kStateToScene; ++step) {
    WorldTick();
    int32_t volume = -1;
    siren->GetVolume(volume);
    heard.push_back({step, gSirenDistances[kSirenAmbulance], IsSoundEffectPlaying(kAmbulanceSiren) != 0, volume});
  }
  ASSERT_NE(ambulance->speedState, kStateToScene) << "never arrived:" << Describe(heard);
  for (const Heard& h : heard) {
    // Heard exactly while within reach; never louder than full, never quieter than the reach.
    EXPECT_EQ(h.playing, h.distance < kSirenReach) << "step " << h.step << Describe(heard);
    if (h.playing) {
      EXPECT_GE(h.volume, 6000) << "step " << h.step;
    }
  }
  // It drove in from beyond reach, was heard on the way, and fell silent on arrival.
  ASSERT_FALSE(heard.front().playing) << Describe(heard);
  ASSERT_FALSE(heard.back().playing) << Describe(heard);
  std::vector<Heard> on;
  for (const Heard& h : heard)
    if (h.playing) on.push_back(h);
  ASSERT_GE(on.size(), 10u) << Describe(heard);
  // Louder as it nears: of any two steps it was heard, the nearer is the louder, and from
  // where it came within reach to its nearest it rose by more than a tenth.
  for (const Heard& a : on) {
    for (const Heard& b : on) {
      if (a.distance < b.distance) {
        ASSERT_GE(a.volume, b.volume) << a.step << " and " << b.step << Describe(heard);
      }
    }
  }
  const Heard* nearest = &on.front();
  for (const Heard& h : on)
    if (h.distance < nearest->distance) nearest = &h;
  EXPECT_GT(nearest->volume, on.front().volume + 1000) << Describe(heard);
}

}  // namespace ambulance_siren_test
