#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "Drovane/GameRandom.h"
#include "game/missions/MissionServices.h"
#include "game/traffic/Auto.h"
#include "game/traffic/AutoSounds.h"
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
  bool playing = false;
  void Play(int32_t number, const Vec3&) override { played.push_back(number); }
  bool IsPlaying(int32_t) override { return playing; }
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
