#pragma once
#include <array>
#include <cstdint>

#include "game/city/CellRecords.h"
#include "game/traffic/offroad/OffroadPlaces.h"
#include "pel3d/math/Vec3.h"

// The bytes of one boat in a saved game ("BOAT" chunk).
constexpr size_t kBoatRecordSize = 227;

constexpr int32_t kRescueBoatModel = 355;
constexpr int32_t kBoatModel = 303;
// The type word of a boat's object: always drawn, a boat.
constexpr uint16_t kBoatObjectType = kDyobjDrawn | kDyobjBoat;

// Travel bits: the way a boat set off in, toward y-1, y+1, x+1 or x-1.
enum BoatTravel : int32_t { kTravelNorth = 1, kTravelSouth = 2, kTravelEast = 4, kTravelWest = 8 };

// A boat on the city's water. Boats 1 and 2 wander from water tile to water tile and are
// moved out of the viewer's sight when they leave it; boat 0 is the rescue boat, placed with
// people aboard by its mission and sinking when its time runs out.
class Boat {
public:
  explicit Boat(int32_t model);
  ~Boat();
  Boat(const Boat&) = delete;
  Boat& operator=(const Boat&) = delete;

  // The mesh copy and the object; placed on the tile when one is given (-1, -1: unplaced).
  // False (reported) when the body or the memory is missing.
  bool Init(int32_t tileX, int32_t tileY, int32_t index);
  void Tick();
  void Update();
  void ComputeSpeed() { speed = wantedSpeed; }
  // 0 when the way ahead is clear; 3 a person, 1 anything else, 4 a missing cell.
  int32_t LookAhead() const;
  // Records the tile's four neighbours and gives the exit code relative to the travel bit:
  // 1 straight on, 2 the first side, 4 the second side.
  int32_t AllowedDirections(TileXY tile);
  // Chooses among the exits of the code and aims at the chosen neighbour; false (the boat
  // unplaced) for code 0.
  bool ChooseExit(int32_t code);
  // A new place out of the viewer's sight.
  void RespawnUnseen();
  // The first free water tile of a square walk around the tile; 1 when the boat was placed.
  int32_t PlaceNearTile(int32_t x, int32_t y);
  void Unplace();
  void Reset();
  bool IsRescueBoat() const { return model == kRescueBoatModel; }

  uint8_t initialized = 0;
  uint8_t placed = 0;
  uint8_t turning = 0;
  uint8_t onWater = 0;
  std::array<uint8_t, 3> moreFlags{};
  Fixedpoint wakeTimer = 0;
  int32_t travelBit = 0;
  Vec3 direction;
  Fixedpoint remaining = 0;
  std::array<int32_t, 2> reserved{};
  Fixedpoint speed = 0;
  Fixedpoint wantedSpeed = 0;
  TileXY tile;
  TileXY positionTile;
  TileXY nextTile;
  Fixedpoint placeDelay = 0;
  Fixedpoint timer = 0;
  int32_t missionId = -1;
  Fixedpoint sinkTimer = 0;
  std::array<TileXY, 4> neighbours{};  // y-1, y+1, x+1, x-1
  int32_t model = kBoatModel;
  dyobj dyObj;

private:
  void Move();
  void Sink();
  void Wake();
  void ReachTile();
  // Places the boat on the tile, linked, with a start direction.
  void PlaceOn(TileXY tile);
  void StartDirection();
  // Aims from the position at the next tile's centre.
  void AimAtNextTile();
};
