#include <string>

#include "X/Objects/pool/PeoplePool.h"
#include "game/city/CitySites.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/missions/MissionTypes.h"
#include "game/missions/Missions.h"
#include "game/radar/RadarCellColours.h"
#include "game/radar/RadarMap.h"
#include "game/world/WorldGlobals.h"
#include "scenario/MissionPlays.h"

namespace {

class TransportScenario : public MissionPlays {
protected:
  // Where the mission's people still in the street stand, as "(x, y)" cells.
  static std::string WaitingCells(int32_t missionId) {
    std::string cells;
    for (int32_t id = 0; id < kPoolSize; ++id) {
      const YObject* person = PoolPerson(id);
      if (person == nullptr || !person->IsAwake() || person->missionId != missionId || person->master != nullptr)
        continue;
      cells += " (" + std::to_string(person->cellX) + ", " + std::to_string(person->cellY) + ")";
    }
    return cells;
  }

  // Whether the radar map as last drawn holds a mission's mark (a 3 x 3 square of its yellow)
  // toward the cell: its middle on the cell's side of the map's middle in both directions.
  static bool RadarMarksTheWayTo(int32_t x, int32_t y) {
    const RadarImage& image = RadarMapImage();
    const RadarPixel place = RadarMapFrame().CellMiddle(x, y);
    const RadarPixel middle{kRadarWidth / 2, kRadarHeight / 2};
    const auto sameSide = [](int32_t a, int32_t b, int32_t from) { return (a - from) * (b - from) >= 0; };
    for (int32_t my = 1; my + 1 < kRadarHeight; ++my) {
      for (int32_t mx = 1; mx + 1 < kRadarWidth; ++mx) {
        bool square = true;
        for (int32_t dy = -1; dy <= 1 && square; ++dy)
          for (int32_t dx = -1; dx <= 1 && square; ++dx)
            square = image[static_cast<size_t>((my + dy) * kRadarWidth + mx + dx)] == kRadarMissionColour;
        if (square && sameSide(mx, place.x, middle.x) && sameSide(my, place.y, middle.y)) return true;
      }
    }
    return false;
  }
};

// People wait to be taken across the city: the player lands beside them, they climb
// aboard, and the player flies them to their destination and lands there.
TEST_F(TransportScenario, ThePassengersBoardAndAreLandedAtTheirDestination) {
  WinsOverChance([&] {
    int32_t id = -1;
    ASSERT_NO_FATAL_FAILURE(PickUpATransport(id));
    const std::string name = GetMission(id)->name;
    const int32_t people = MissionCount(*GetMission(id), WorldEventKind::kPeoplePlaced);
    HeliRec& heli = Heli();
    EXPECT_EQ(heli.cabin.Count(), people);
    ASSERT_NO_FATAL_FAILURE(DeliverPassengers(id));
    ExpectWon(id);
    EXPECT_EQ(MissionCount(*LastSeen(id), WorldEventKind::kPersonTransported), people);
    EXPECT_TRUE(Logged(name + ":  Person Transport Inc Money!  30 Dollars"));
    EXPECT_EQ(heli.cabin.Count(), 0);
  });
}

// As a player starts one: on foot at the start, into the Trainer where it stands on the
// apron, then a transport through the cheat box. The helicopter stays parked, and every
// passenger walks over and boards.
TEST_F(TransportScenario, EveryPassengerBoardsTheTrainerParkedWhereItStood) {
  WinsOverChance([&] {
    ASSERT_NO_FATAL_FAILURE(StartUserGame());
    ASSERT_TRUE(WalkUntil([&] { return HeliPosition(); }, [] { return gCameraMode != CMODE_PERSON; }, true))
        << "the player boarded, " << OnFootSummary();
    const Vec3 parked = HeliPosition();
    ASSERT_EQ(app->ApplyCheatCode("mission transport"), 1);
    const MissionRec* mission = GetCurrentMission();
    ASSERT_NE(mission, nullptr);
    const int32_t id = mission->id;
    const std::string name = mission->name;
    const int32_t placeX = mission->placeX, placeY = mission->placeY;
    const int32_t people = MissionCount(*mission, WorldEventKind::kPeoplePlaced);
    ASSERT_GT(people, 0);
    auto boarded = [&] { return GetMission(id) ? MissionCount(*GetMission(id), WorldEventKind::kPersonPickedUp) : 0; };
    constexpr double kWalkOverSeconds = 90;
    Until([&] { return boarded() >= people; }, kWalkOverSeconds);
    EXPECT_EQ(boarded(), people) << name << " at " << placeX << ", " << placeY << ", waiting at" << WaitingCells(id) << ", "
                                 << HeliSummary();
    EXPECT_EQ(Heli().cabin.Count(), people);
    EXPECT_EQ(HeliPosition().x, parked.x);
    EXPECT_EQ(HeliPosition().z, parked.z);
    // Everyone aboard, the mission's next check moves its place to the destination, and the
    // radar shows the player where to fly them at every zoom, however far across the city that
    // lies.
    PlayFor(0.5);
    ASSERT_NE(GetMission(id), nullptr);
    const int32_t destX = GetMission(id)->destX, destY = GetMission(id)->destY;
    EXPECT_EQ(GetMission(id)->placeX, destX);
    EXPECT_EQ(GetMission(id)->placeY, destY);
    for (int32_t zoom = kRadarZoomMin; zoom <= kRadarZoomMax; ++zoom) {
      while (RadarMapZoom() > zoom) RadarMapZoomOut();
      while (RadarMapZoom() < zoom) RadarMapZoomIn();
      PlayFor(0.5);
      EXPECT_TRUE(RadarMarksTheWayTo(destX, destY)) << name << " to " << destX << ", " << destY << " at zoom " << zoom;
    }
  });
}

// Passengers aboard when the transport runs out of time over their destination: the game
// calls it off, and they get off wherever the helicopter next sets down, a roof as the
// ground, their seats free again.
TEST_F(TransportScenario, PassengersOfATransportCalledOffInFlightGetOffAtTheNextLanding) {
  WinsOverChance([&] {
    int32_t id = -1;
    ASSERT_NO_FATAL_FAILURE(PickUpATransport(id));
    const std::string name = GetMission(id)->name;
    const int32_t destX = GetMission(id)->destX, destY = GetMission(id)->destY;
    HeliRec& heli = Heli();
    const int32_t aboard = heli.cabin.Count();
    ASSERT_GT(aboard, 0);
    ASSERT_TRUE(FlyHighTo(destX, destY, 24 * kFixedOne)) << HeliSummary();
    // Hanging over the destination until the ten minutes are up.
    constexpr double kTransportLimitSeconds = 600 + 10;
    ASSERT_TRUE(Until([&] { return GetMission(id) == nullptr; }, kTransportLimitSeconds)) << "called off";
    ASSERT_TRUE(Logged(name + ":  Canceled."));
    // As in a game seen: a medevac called in beside the helicopter at that moment.
    ASSERT_GE(StartMissionNear(kMissionMedevac, heli.cellX, heli.cellY), 0);
    PlayFor(5);
    EXPECT_EQ(heli.cabin.Count(), aboard) << "nobody gets off in the air";
    constexpr int32_t kRoofReach = 6;
    ASSERT_TRUE(LandOnARoofNear(heli.cellX, heli.cellY, kRoofReach)) << HeliSummary();
    EXPECT_TRUE(Until([&] { return heli.cabin.Count() == 0; }, 10)) << "they got off on the roof, " << HeliSummary();
  });
}

}  // namespace
