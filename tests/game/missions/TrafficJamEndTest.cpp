#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/career/EventLog.h"
#include "game/career/GameState.h"
#include "game/missions/IncidentMissions.h"
#include "game/missions/MissionSystem.h"
#include "game/missions/MissionTable.h"
#include "game/missions/MissionTick.h"
#include "game/missions/MissionTypes.h"
#include "game/missions/Missions.h"
#include "game/traffic/TrafficWorld.h"
#include "game/world/WorldFrameTime.h"

namespace {

constexpr int32_t kMessageRelease = 2;  // the megaphone's "clear the area"
constexpr int32_t kNoMissionId = -1;
constexpr int32_t kJamFormedBy = 3;  // cars standing in it when the jam is reported
constexpr int32_t kLaterCars = 5;

// A jam on a road that keeps bringing cars: they stand behind it and join it long after it was
// reported, as they do on a busy road. The real missions and cars; the city rolls no missions.
class BusyRoadJam : public TrafficWorld {
protected:
  void SetUp() override {
    TrafficWorld::SetUp();
    InstallMissionServices(&system);
    ClearMissionTypeHooks();
    RegisterIncidentMissions();
    MissionReset();
    StartGrid();
    ViewFrom(40, 33);
    SmoothFrameStep = FrameStep;
  }
  void TearDown() override {
    ClearMissionTypeHooks();
    MissionReset();
    TheEventLog().Clear();
    ResetGameState();
    TrafficWorld::TearDown();
  }

  // The missions' step, then every car on the road, as a world step runs them.
  void Frame() {
    constexpr Fixedpoint kNoRollDue = 30000 * kFixedOne;
    MissionCountdown() = kNoRollDue;
    MissionTick();
    for (Auto* car : cars) {
      if (car->IsPlaced()) car->Tick();
    }
  }
  void RunSeconds(int seconds) {
    for (int frame = 0; frame < seconds * 30; ++frame) Frame();
  }
  // The next car comes down the road from the junction north of the jam.
  void ArrivingCar() {
    Auto& car = Car(static_cast<int>(cars.size()));
    Place(car, 40, 31, 2);
    cars.push_back(&car);
  }
  int32_t JammedCars() const {
    int32_t count = 0;
    for (const Auto* car : cars) count += (car->flags & kAutoJammed) != 0;
    return count;
  }
  static void Release(Auto& car) { car.HandleMessage(kMessageRelease, kNoMissionId, 0); }
  bool Logged(const std::string& start) const {
    for (const auto& entry : TheEventLog().Entries()) {
      if (std::string(entry.text.data()).rfind(start, 0) == 0) return true;
    }
    return false;
  }

  MissionSystem system;
  std::vector<Auto*> cars;
};

// The car that gave up waiting starts the jam; the cars behind it join; once the jam is
// reported the road brings more. Freeing the later cars wins nothing while the three that
// formed it stand; freeing those three wins it, and the queue behind them drives on.
TEST_F(BusyRoadJam, IsWonWhenTheCarsThatFormedItAreFreedWhateverJoinedSince) {
  Place(Car(0), 40, 36, 2);
  Auto& head = Car(0);
  cars.push_back(&head);
  const int32_t id = StartMissionDirect(kMissionTrafficJam, head);
  ASSERT_NE(id, -1);
  head.SetJammed(id);
  for (int32_t n = 1; n < kJamFormedBy + kLaterCars; ++n) {
    ArrivingCar();
    RunSeconds(30);
  }
  ASSERT_EQ(JammedCars(), kJamFormedBy + kLaterCars) << "every car that came joined";
  const MissionRec& jam = *GetMission(id);
  ASSERT_EQ(jam.state, kMissionRunning);

  for (size_t n = kJamFormedBy; n < cars.size(); ++n) Release(*cars[n]);
  RunSeconds(1);
  ASSERT_NE(GetMission(id), nullptr) << "the cars that formed it still stand";
  RunSeconds(30);
  EXPECT_EQ(JammedCars(), kJamFormedBy + kLaterCars) << "the later cars, freed behind it, joined it again";
  ASSERT_NE(GetMission(id), nullptr);

  for (int32_t n = 0; n < kJamFormedBy; ++n) Release(*cars[static_cast<size_t>(n)]);
  RunSeconds(1);
  EXPECT_EQ(GetMission(id), nullptr);
  EXPECT_TRUE(Logged("TRAFFIC JAM 1:  Ended  Bonus award"));
  EXPECT_FALSE(Logged("TRAFFIC JAM 1:  Canceled."));
  EXPECT_EQ(JammedCars(), 0) << "the queue behind drives on";
  const Fixedpoint tailBefore = cars.back()->dyObj.position.z;
  RunSeconds(10);
  EXPECT_NE(cars.back()->dyObj.position.z, tailBefore) << "the last car in the queue moved";
}

// Freed from its back to its front, the jam is won only at its front, where the cars that
// formed it stand: as many cars freed from its back win nothing.
TEST_F(BusyRoadJam, FreedFromTheBackTheJamIsWonAtItsFront) {
  Place(Car(0), 40, 36, 2);
  Auto& head = Car(0);
  cars.push_back(&head);
  const int32_t id = StartMissionDirect(kMissionTrafficJam, head);
  head.SetJammed(id);
  for (int32_t n = 1; n < kJamFormedBy + kLaterCars; ++n) {
    ArrivingCar();
    RunSeconds(30);
  }
  for (size_t n = cars.size(); n-- > 0;) {
    Release(*cars[n]);
    RunSeconds(1);
    EXPECT_EQ(GetMission(id) == nullptr, n == 0) << "car " << n << " freed";
  }
}

}  // namespace
