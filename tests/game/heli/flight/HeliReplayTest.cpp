#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "HeliOverCity.h"
#include "game/GameCommandId.h"
#include "game/heli/flight/HeliBuffetHistory.h"
#include "game/heli/body/HeliCollision.h"
#include "game/heli/flight/HeliTick.h"
#include "game/city/GroundHeight.h"
#include "game/world/WorldFrameTime.h"
#include "game/world/WorldGlobals.h"

namespace {

constexpr int kTicks = 600;
constexpr int kLaserTick = 460;

// A scripted flight over a small city with a fire station near the landing place: take-off,
// a climb and a turn through a fire's heat, a landing, a second take-off, a low slide under
// the station's roof, whose strikes bring the helicopter down along its trajectory to the
// wreck (a laser hit later finds the wreck). Per tick the script sets the frame time, the
// held commands and the fire's nearness; the trace holds every field the tick keeps and every
// call into the world, so a change of arithmetic shows in its checksum.
class HeliReplay : public HeliOverCity {
protected:
  void SetUp() override {
    Block(15, 7, 3, 211);
    HeliOverCity::SetUp();
  }

  std::vector<std::string> Fly() {
    GameRandomSource seeded;
    seeded.Seed(4242);
    SetGameRandomSource(&seeded);
    services = RecordingHeliServices{};
    ClearHeliBuffet();
    gCameraMode = kCameraChase;
    HeliRec& h = Linked(1, 0);
    h.state = kHeliLanded;
    body.position.y = kGround + 78643;
    std::vector<std::string> trace;
    for (int tick = 0; tick < kTicks; ++tick) {
      Script(h, tick);
      HeliTick(h);
      FallAlongTrajectory();
      trace.push_back(Line(h));
      services.calls.clear();
    }
    UnlinkFromCell(CellOfTile(h.linkedCellX, h.linkedCellY), body);
    SetGameRandomSource(&random);
    return trace;
  }

  void Script(HeliRec& h, int tick) {
    static constexpr Fixedpoint kSteps[] = {3277, 2184, 4000};
    FrameStep = kSteps[tick % 3];
    commands.Clear();
    auto hold = [&](int from, int to, int command) {
      if (tick >= from && tick < to) commands.held[static_cast<size_t>(command)] = 1;
    };
    hold(0, 40, kCommandIncreaseAltitude);
    hold(40, 70, kCommandRotateRight);
    hold(40, 60, kCommandMoveForward);
    hold(90, 300, kCommandDecreaseAltitude);
    hold(300, 310, kCommandIncreaseAltitude);
    hold(310, 420, kCommandSlideRight);
    services.fire = tick >= 70 && tick < 75 ? Units(100) : 0;
    if (tick == kLaserTick) HeliCollision(h, 16);
  }

  // The test's trajectory falls 2.0 a tick and drifts east until it reaches the ground.
  void FallAlongTrajectory() {
    if (!(services.trajectory.typeWord & kEffectInUse) || services.trajectory.landed) return;
    Vec3& p = services.trajectoryObject.position;
    p.x += kFixedOne;
    p.y -= 2 * kFixedOne;
    const Fixedpoint ground = GroundHeight(p.x, p.z);
    if (p.y <= ground) {
      p.y = ground;
      services.trajectory.landed = 1;
    }
  }

  std::string Line(const HeliRec& h) const {
    std::ostringstream line;
    line << h.state << ' ' << h.flags << ' ' << h.verticalCommand << ' ' << h.cellX << ' ' << h.cellY << ' '
         << body.position.x << ' ' << body.position.y << ' ' << body.position.z << ' ' << h.headingAngle << ' '
         << h.bankRate << ' ' << h.slideRate << ' ' << h.forwardRate << ' ' << h.yawRate << ' ' << h.verticalSpeed
         << ' ' << h.actualSpeed << ' ' << h.speed << ' ' << h.hitPoints << ' ' << h.fuel << ' ' << h.flightTime
         << ' ' << h.rotorSpeed << ' ' << h.controlLossTimer << ' ' << h.smokeCounter << ' ' << h.crashTimer << ' '
         << h.wreckSteps << ' ' << h.groundHeight << ' ' << h.topHeight << ' ' << h.landable << ' ' << h.overWater;
    for (int i = 0; i < 16; ++i) line << ' ' << body.orientation[static_cast<size_t>(i)];
    for (const std::string& call : services.calls) line << " | " << call;
    return line.str();
  }

  static uint64_t Checksum(const std::vector<std::string>& trace) {
    uint64_t hash = 14695981039346656037ull;
    for (const std::string& line : trace) {
      for (const char c : line + "\n") hash = (hash ^ static_cast<uint8_t>(c)) * 1099511628211ull;
    }
    return hash;
  }

  static bool Heard(const std::vector<std::string>& trace, const std::string& call) {
    for (const std::string& line : trace)
      if (line.find("| " + call) != std::string::npos) return true;
    return false;
  }
};

TEST_F(HeliReplay, TwoFlightsFromOneStartAreTheSameAndKeepTheirChecksum) {
  const std::vector<std::string> first = Fly();
  const std::vector<std::string> second = Fly();
  ASSERT_EQ(first.size(), static_cast<size_t>(kTicks));
  for (int tick = 0; tick < kTicks; ++tick) ASSERT_EQ(first[static_cast<size_t>(tick)], second[static_cast<size_t>(tick)]) << "tick " << tick;
  EXPECT_TRUE(Heard(first, "sound 1 ")) << "the station's roof was struck";
  EXPECT_TRUE(Heard(first, "sound 2 ")) << "it landed";
  EXPECT_TRUE(Heard(first, "sound 16 ")) << "the fire burned it";
  EXPECT_TRUE(Heard(first, "effect 8 ")) << "the crash's trajectory";
  EXPECT_TRUE(Heard(first, "sound 4 ")) << "the impact";
  EXPECT_EQ(Checksum(first), 11160779185361571903u);
}

}  // namespace
