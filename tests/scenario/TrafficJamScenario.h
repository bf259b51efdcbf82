#pragma once
// The player's way over a traffic jam, shared by the scenarios that clear one.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "game/city/CellMap.h"
#include "game/city/CitySites.h"
#include "game/heli/fleet/HeliEquipment.h"
#include "game/missions/MissionTypes.h"
#include "game/missions/Missions.h"
#include "game/traffic/autos/Auto.h"
#include "game/traffic/autos/AutoTable.h"
#include "scenario/ScenarioGame.h"
#include "scenario/Skyline.h"

namespace traffic_jam_scenario {


class TrafficJamScenario : public virtual ScenarioGame {
protected:
  static int32_t JammedCarsOf(int32_t missionId) {
    int32_t count = 0;
    for (const Auto* vehicle : gAutoTable) {
      if (vehicle != nullptr && vehicle->IsPlaced() && (vehicle->flags & kAutoJammed) && vehicle->missionId == missionId)
        ++count;
    }
    return count;
  }
  int32_t StartJam() { return StartMissionNear(kMissionTrafficJam, gCitySites.start.x, gCitySites.start.y); }
  // From the start over the jam's place, where the player waits for the jam to form. The
  // stalled car may stand in a quiet street, where the cars that join it come minutes apart:
  // the player waits as long as the game keeps a jam that has not formed.
  // The way there is flown high over every roof, and the helicopter comes down over the
  // street.
  void FlyOverTheJam(int32_t id) {
    ASSERT_NO_FATAL_FAILURE(BoardAt(gCitySites.start.x, gCitySites.start.y));
    // Water left in the bucket from a fire weighs the Trainer down too much to climb high:
    // it is let go first.
    constexpr double kEmptying = 10;  // seconds
    Hold(kCommandReleaseBucket);
    Until([&] { return Heli().water == 0; }, kEmptying);
    Release(kCommandReleaseBucket);
    ASSERT_NE(GetMission(id), nullptr) << "the jam was still reported after the water went";
    const int32_t placeX = GetMission(id)->placeX, placeY = GetMission(id)->placeY;
    const Fixedpoint tallest = TallestOnTheWay(Heli().cellX, Heli().cellY, placeX, placeY);
    const Fixedpoint high = std::max(kCruise, tallest + kCruiseOverTheTallest - Heli().topHeight);
    ASSERT_TRUE(FlyToHeight(high)) << HeliSummary() << ", water " << Heli().water;
    ASSERT_NE(GetMission(id), nullptr) << "the jam was still reported after the climb";
    const MissionRec& mission = *GetMission(id);
    ASSERT_TRUE(FlyToTile(mission.placeX, mission.placeY, 16 * kFixedOne)) << HeliSummary();
    ASSERT_TRUE(FlyToHeight(kOverTheJam)) << HeliSummary();
    ASSERT_TRUE(WaitForTheJamToForm(id)) << "the jam formed";
  }
  // The jam the city reported, standing on its own road: the first in the table; -1 for none.
  static int32_t ReportedJam() {
    for (const MissionRec& mission : GetMissionTable().slots) {
      if (mission.InUse() && (mission.typeBits & kMissionTrafficJam) && mission.state == kMissionRunning)
        return mission.id;
    }
    return -1;
  }
  // The front of the jam, where a player sees the queue begin: its car that has stood there
  // longest. Null once none of its cars stands.
  static const Auto* FrontOfTheJam(int32_t id) {
    const Auto* front = nullptr;
    for (const Auto* vehicle : gAutoTable) {
      if (vehicle == nullptr || !vehicle->IsPlaced() || !(vehicle->flags & kAutoJammed) || vehicle->missionId != id)
        continue;
      if (front == nullptr || vehicle->incidentTimer < front->incidentTimer) front = vehicle;
    }
    return front;
  }
  // Over the front of the jam the player calls for the area to be cleared, again and again
  // as the queue moves up, until it is gone. Over a long queue on a busy road the front is
  // where the cars that formed it stand: calling over its back frees cars that only stand
  // again behind the rest.
  void ClearTheJam(int32_t id) {
    constexpr double kCallEvery = 1;  // seconds
    constexpr double kLimitSeconds = 180;
    int64_t nextCall = 0;
    for (const int64_t end = Deadline(kLimitSeconds); StepsPlayed() < end && GetMission(id) != nullptr;) {
      if (const Auto* front = FrontOfTheJam(id)) {
        SteerToward(front->dyObj.position.x, front->dyObj.position.z, 16 * kFixedOne);
      }
      if (StepsPlayed() >= nextCall) {
        Press(kCommandClearTheArea);
        nextCall = Deadline(kCallEvery);
      }
      Step();
    }
    ReleaseAll();
    ASSERT_EQ(GetMission(id), nullptr) << "the jam was cleared";
  }

  // Whether the jam formed: false once it is given up unformed.
  static bool JamFormed(int32_t id) {
    const MissionRec* mission = GetMission(id);
    return mission != nullptr && mission->state == kMissionRunning;
  }
  // Waits for the jam to form as long as the game keeps it unformed; whether it formed.
  bool WaitForTheJamToForm(int32_t id) {
    Until([&] { return GetMission(id) == nullptr || JamFormed(id); }, kFormingSeconds);
    return JamFormed(id);
  }

  // The cars standing in a jam when it is reported: the player is sent to free them.
  static constexpr int32_t kJamFormedBy = 3;
  static constexpr Fixedpoint kOverTheJam = 60 * kFixedOne;
  static constexpr Fixedpoint kCruise = 200 * kFixedOne;
  // The game gives a jam that has not formed this long from its start.
  static constexpr double kFormingSeconds = 600;
};

}  // namespace traffic_jam_scenario
