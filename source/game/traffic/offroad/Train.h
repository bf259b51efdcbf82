#pragma once
#include <array>
#include <cstdint>

#include "game/city/CellRecords.h"
#include "game/traffic/offroad/OffroadPlaces.h"
#include "pel3d/math/Vec3.h"

// The bytes of the train in a saved game ("TRAN" chunk).
constexpr size_t kTrainRecordSize = 473;

// The bodies of the engine and its two cars.
constexpr std::array<int32_t, 3> kTrainBodies{301, 332, 333};
// The type word of a train car's object: always drawn, a train car.
constexpr uint16_t kTrainObjectType = kDyobjDrawn | kDyobjTrainCar;

// The train: an engine and two cars on the city's rails. It is placed on a rail piece out of
// the viewer's sight, follows the rails tile by tile choosing at random where a junction
// offers ways, turns about at a dead end, stops for what stands in its way and is taken off
// the map when far from the viewer. Its missions crash it, or strand people at it.
class Train {
public:
  Train();
  ~Train();
  Train(const Train&) = delete;
  Train& operator=(const Train&) = delete;

  // The cars' objects over the registered bodies; placed on the tile when one is given
  // (-1, -1: unplaced). False when a body is missing or the index is not 0.
  bool Init(int32_t tileX, int32_t tileY, int32_t index);
  void Tick();
  void Update();
  void ComputeSpeed() { speed = wantedSpeed; }
  // 0 when the way ahead is clear; 3 a person, 1 anything else, 4 a missing cell.
  int32_t LookAhead() const;
  // Fills the engine tile's neighbours and gives the ways the train may take from it,
  // relative to the way it came in: 1 straight on, 2 left, 4 right.
  int32_t AllowedDirections();
  // Takes a way of the mask (0: turns about); false when the train turns about.
  bool ChooseWay(int32_t mask);
  // The first way off a piece the train is placed on.
  void ChooseStartWay(uint32_t tileId);
  void SetEngineStart();
  void AimAtNextTile();
  void LayOutCars();
  void FollowEngine();
  // Places the train on the first free rail piece of a square walk (legs up to longestLeg)
  // from the tile; true when it was placed.
  bool PlaceByWalk(TileXY start, int32_t longestLeg);
  void RespawnUnseen();
  int32_t PlaceNearTile(int32_t x, int32_t y);
  // Takes the train off the map.
  void TakeOff();
  void Reset();
  bool StartCrash(int32_t mission);
  bool StartRescue(int32_t mission, Fixedpoint time);

  uint8_t initialized = 0;
  uint8_t placed = 0;
  uint8_t pieceFlag = 0;  // cleared on every change of tile
  uint8_t onJunction = 0;  // the engine's tile is a junction piece (54-58)
  uint8_t reversing = 0;
  uint8_t spareFlag = 0;
  uint8_t crashPending = 0;
  uint8_t crashed = 0;
  uint8_t rescueActive = 0;
  int32_t clearedWord = 0;
  int32_t directionWord = 0;
  Vec3 direction;  // of travel
  Fixedpoint distanceLeft = 0;
  int32_t keptWord = 0;
  int32_t afterReversing = 0;
  Fixedpoint speed = 0;
  Fixedpoint wantedSpeed = 0;
  // The engine's, the second car's and the third car's tiles, a further pair, and the
  // engine's next tile.
  std::array<TileXY, 5> tiles{};
  Fixedpoint placeDelay = 0;
  Fixedpoint timer = 0;
  int32_t turnCounter = 0;
  int32_t missionId = -1;
  Fixedpoint crashTimer = 0;
  Fixedpoint rescueTimer = 0;
  std::array<TileXY, 4> neighbours{};  // north, south, east, west of the engine tile
  std::array<int32_t, 3> bodyIds = kTrainBodies;
  std::array<dyobj, 3> cars{};

  TileXY& EngineTile() { return tiles[0]; }
  TileXY& NextTile() { return tiles[4]; }

private:
  void Move();
  void ReachNextTile();
  void Turn();
  void CrashSequence();
  void BreakUp();
  void Sound();
  bool IsOwnCar(const dyobj& object) const;
  int32_t ObstacleIn(const cell_info& cell, const Vec3& point) const;
  // Moves the car's object to the cell of its position when that changed.
  void KeepCarInItsCell(size_t car);
};
