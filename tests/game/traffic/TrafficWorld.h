#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "Drovane/base/GameRandom.h"
#include "game/missions/MissionServices.h"
#include "support/QuietPeople.h"
#include "game/traffic/autos/Auto.h"
#include "game/traffic/autos/AutoSounds.h"
#include "game/world/ViewedCity.h"

// A random source that gives the scripted values first, then the seeded sequence.
class TrafficRandom : public GameRandomSource {
public:
  std::deque<int32_t> script;
  int32_t Next() override {
    if (script.empty()) return GameRandomSource::Next();
    const int32_t value = script.front();
    script.pop_front();
    return value;
  }
};

class SoundRecorder : public AutoSounds {
public:
  std::vector<int32_t> played;
  bool playing = false;  // every sound counts as playing
  std::map<int32_t, Vec3> loops;  // the looping sounds and where they stand
  std::map<int32_t, int32_t> volumes;
  std::vector<int32_t> started, stopped;
  void Play(int32_t number, const Vec3&) override { played.push_back(number); }
  bool IsPlaying(int32_t number) override { return playing || loops.count(number) != 0; }
  void Loop(int32_t number, const Vec3& at) override {
    started.push_back(number);
    loops[number] = at;
  }
  void Move(int32_t number, const Vec3& at) override { loops[number] = at; }
  void SetVolume(int32_t number, int32_t offset) override { volumes[number] = offset; }
  void Stop(int32_t number) override {
    stopped.push_back(number);
    loops.erase(number);
  }
};

// The people, recorded: every offer of a person on a mission, accepted from the given offer
// on; nothing else of the people takes part in the traffic.
class PeopleRecorder : public QuietPeople {
public:
  struct Offer {
    int32_t type, kind, x, y, missionId;
    dyobj* onTopOf;
    Vec3 place;
  };
  std::vector<Offer> offers;
  size_t acceptFrom = 0;  // SIZE_MAX refuses every offer
  std::vector<int32_t> releasedCrews;  // the vehicles' slots, in turn

  int32_t StartMission(int32_t type, int32_t kind, int32_t x, int32_t y, int32_t missionId, dyobj* onTopOf,
                       const Vec3* place) override {
    offers.push_back({type, kind, x, y, missionId, onTopOf, place ? *place : Vec3{}});
    return offers.size() > acceptFrom ? 1 : -1;
  }
  void ReleaseCrew(int32_t vehicleSlot) override { releasedCrews.push_back(vehicleSlot); }
  // The one person the police count as a suspect, or none.
  int32_t KindFlagClear(const dyobj& person) override { return &person == suspectOnFoot ? 1 : 0; }
  const dyobj* suspectOnFoot = nullptr;
};

class EventRecorder : public MissionServices {
public:
  std::vector<WorldEvent> events;
  void Report(const WorldEvent& event) override { events.push_back(event); }
  int32_t StartMissionAt(uint32_t, int32_t, int32_t) override { return -1; }
  uint32_t MissionTypeBits(int32_t) override { return 0; }
  void TakeTeargasRound() override {}
};

// The world started with its civilian autos over a hand-made city of tile rows, its roads
// built, the viewer above a cell looking north; a frame of 1/30 s; random draws, the autos'
// sounds and the reported events scripted or recorded.
class TrafficWorld : public ViewedCity {
protected:
  void SetUp() override;
  void TearDown() override;

  // Lays the rows from tile (x0, y0), starts the city and builds its roads.
  void StartRoads(const std::vector<std::string>& rows, int x0, int y0);
  // A N-S road at x 40 from y 20 to 60, crossed by E-W roads from x 30 to 50 at y 30, 40 and
  // 50; view depth 13.
  void StartGrid();
  // A ring road from (40, 40) to (46, 45) with bends at its corners, junctions on its sides
  // and a cross in the middle, the N-S road of the cross climbing a slope at (43, 41) and the
  // E-W one crossing water at (44, 43); view depth 13.
  void StartRing();
  // A highway two tiles wide between ramps from (40, 38), view depth 13, with car 0 driven
  // onto it from its ramp; the test fails when the car is not on the highway.
  void StartCarOnTheHighway();
  // The viewer 200.0 above the cell's centre, looking north.
  static void ViewFrom(int cellX, int cellY);
  static Auto& Car(int slot);
  // Places the car on the tile heading that way (a road tile that connects that way); the
  // test fails when it lands elsewhere.
  void Place(Auto& car, int x, int y, int heading);
  // Runs the car's tick for so many frames.
  static void Run(Auto& car, int frames);
  // A thing of the type standing at a point of the car's cell, linked into that cell.
  dyobj& Thing(uint32_t type, const Vec3& at);

  TrafficRandom random;
  SoundRecorder sounds;
  EventRecorder missions;
  std::deque<dyobj> things;
};

// Whether the auto stands in the cell of the tile it claims, and in that cell only once.
bool LinkedOnceIntoItsCell(const Auto& car);
