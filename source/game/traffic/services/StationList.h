#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "game/traffic/roads/RoadGoal.h"

struct CityArrays;
class EmergencyVehicle;

// The building kinds (a tile's XBLD byte) of the three kinds of station, each a 3 x 3 block.
constexpr uint8_t kHospital = 209;
constexpr uint8_t kPoliceStation = 210;
constexpr uint8_t kFireStation = 211;
constexpr int32_t kNoAccess = 255;

// A station of the city: its building's centre, the road tile it reaches the roads by and
// the goals there, and how many of its vehicles are out.
struct StationRecord {
  RoadGoal stationGoal1;
  RoadGoal stationGoal2;  // null when the road tile has one way only
  int32_t accessDirection = 0;  // the way from the centre to the road tile
  GridLoc centre;
  GridLoc road;
  int32_t quanVehiclesDispatched = 0;
};

struct StationRank {
  int32_t distance = 0;
  int32_t station = 0;
};

struct VehicleRank {
  int32_t distance = 0;
  EmergencyVehicle* vehicle = nullptr;
};

// The stations of one kind, in the order of the buildings' first row, then column, with the
// two rankings a dispatch makes around its destination: the stations with no vehicle out,
// and the vehicles of the kind on the road, each nearest first.
class StationList {
public:
  static constexpr int32_t kVehicleCapacity = 5;

  StationList(const CityArrays& city, uint8_t kind);

  void RankStations(GridLoc tile);
  void RankVehicles(GridLoc tile, EmergencyVehicle* const* table, int32_t count);
  // The nearest ranked entry, taken off its ranking; false when the ranking is empty.
  bool PopStation(int32_t& station);
  bool PopVehicle(EmergencyVehicle*& vehicle);

  std::vector<StationRecord> stationList;

private:
  std::vector<StationRank> mStationHeap;
  int mStationCount = 0;
  std::vector<VehicleRank> mVehicleHeap;
  int mVehicleCount = 0;
};

// The station lists of the current city; null when the city has none made.
extern StationList* gAmbulanceList;
extern StationList* gPoliceList;
extern StationList* gFireList;

// The lists of the world's city: ambulances from the hospitals, police cars from the police
// stations, fire trucks from the fire stations. Any lists made before are freed first.
void P3CreateStationLists();
void P3FreeStationLists();

// The road tile a station reaches from its centre tile: the centre itself, or a tile two
// out, trying the four ways from (cx + cy) mod 4 on; the way found, or 255 (kNoAccess).
int32_t P3StationFindRoadAccess(const CityArrays& city, GridLoc& tile);
// Moves the tile to the nearest road tile (itself when it is one) that the test accepts, when
// one is given; false when there is none.
bool P3FindNearestRoadTile(const CityArrays& city, GridLoc& tile,
                           const std::function<bool(GridLoc)>& accept = nullptr);
// Moves the tile to the nearest road tile a vehicle can stop at the kerb of and reach (itself
// when it is one): no junction, where no auto pulls over, nor a road whose both ways end dead;
// sets the tile's two goals. False when there is none.
bool P3FindNearestKerbTile(const CityArrays& city, GridLoc& tile, RoadGoal& goal1, RoadGoal& goal2);
// Whether the tile is one of the ordinary road pieces (29-43) stations and dispatches use.
bool IsStationRoadTile(const CityArrays& city, int x, int y);

// A vehicle is back from the station: its count of vehicles out goes down. A station index
// outside the list, or a station with none out, is reported and changes nothing.
void P3StationReleaseVehicle(StationList* list, int32_t stationID);
// The list of the kind of station that sends vehicles of the model.
StationList* StationListOfModel(int32_t model);
