#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/WorldAssert.h"
#include "game/traffic/TrafficWorld.h"
#include "game/traffic/offroad/OffroadPlaces.h"

class Aircraft;
class Boat;
class Train;

// The people of the boats' and the train's missions: every offer recorded and accepted, and
// the missions whose people were taken away.
class MissionPeople : public PeopleRecorder {
public:
  std::vector<int32_t> killed;
  void KillMissionPeople(int32_t missionId) override { killed.push_back(missionId); }
  void ReleaseMissionPeople(int32_t) override {}
};

// The missions, recorded, starting a fire mission with the given id.
class MissionRecorder : public EventRecorder {
public:
  int32_t fireMission = -1;
  std::vector<TileXY> fireStarts;
  int32_t StartMissionAt(uint32_t, int32_t x, int32_t y) override {
    fireStarts.push_back({x, y});
    return fireMission;
  }
};

// The world with its boats, planes and train made over the data set's bodies, on a
// hand-made city; assertions recorded instead of shown.
class OffroadWorld : public TrafficWorld {
protected:
  void SetUp() override;
  void TearDown() override;

  // Lays the rows from tile (x0, y0), starts the city and puts the viewer above (vx, vy).
  void StartCity(const std::vector<std::string>& rows, int x0, int y0, int vx, int vy);
  static Boat& BoatAt(int index);
  static Aircraft& PlaneAt(int index);
  static Train& TheTrain();
  // The world events of the kind, in order.
  std::vector<WorldEvent> Events(WorldEventKind kind) const;

  MissionPeople people;
  MissionRecorder recorder;
  std::vector<WorldAssertion> assertions;
};
