#pragma once
#include <cstdint>

#include "game/traffic/autos/Auto.h"
#include "game/traffic/services/DispatchPath.h"

// Speed states of a service vehicle.
enum SpeedState : int32_t {
  kStateCruise = 1,  // no path: random turns; a new vehicle, and the kerb stop after a job
  kStateHome = 2,  // going home; unplaced at its station after a job
  kStateUrgent = 3,  // the police car's pursuit
  kStateToScene = 4,
  kStateAtScene = 5,
  kStateFollowing = 6,  // the police car following a suspect it found at the kerb
};

constexpr uint8_t kNoTile = 255;

// The dispatch icons the ambulance, the police car and the fire truck carry over them.
constexpr int32_t kAmbulanceIconBody = 289;
constexpr int32_t kPoliceIconBody = 290;
constexpr int32_t kFireTruckIconBody = 291;

// A service vehicle the player can send: it follows a route over the road graph instead of
// turning at random, marks its destination with a spinning icon standing in the destination
// cell, shows a light bar while it is out and gives itself back to its station when the job
// ends. The ambulance, fire truck and police car derive from it.
class EmergencyVehicle : public Auto {
public:
  EmergencyVehicle(int32_t vehicleModel, int32_t iconModel);
  // Out of its icon's cell, and the icon's mesh copy out of the body registry.
  ~EmergencyVehicle() override;

  void ComputeTargetSpeed() override;
  // The next turn from the route; random in state 1 and past the route's end.
  int32_t ChooseTurn(const RoadGoal& at) override;
  // A service vehicle only drives where it is sent.
  void PickRandomGoal() override;
  void SaveRecord(AutoRecord& record) const override;
  const char* CheckRecord(const AutoRecord& record) const override;
  void LoadRecord(const AutoRecord& record) override;
  // Home and icon tiles none, state 1, the dispatch fields cleared, then Auto::Reset.
  virtual void ResetDispatch();
  // Off the road for a load: its blip, its icon and its count at its station go too.
  void ClearForLoad() override;
  // Off the road for the world's reset: its blip and its icon go; the station lists are made
  // again.
  void ClearForReset();
  // The radar map's blip follows the vehicle.
  void Moved() override;
  // A new route from where it turned back to its scene, or home.
  void TurnedBack(const RoadGoal& heldOn) override;

  // The turn the route gives at the vertex the vehicle reaches.
  int32_t NextPathStep(const RoadGoal& at);
  // Makes the icon's mesh from its body; false (reported) when the body or the arena is
  // missing.
  bool MakeIcon();

  // Re-sends a vehicle on the road (start goals on its own tile).
  void SetDispatchGoals(const RoadGoal& start1, const RoadGoal& start2, const RoadGoal& dest1, const RoadGoal& dest2,
                        GridLoc destination, const RoadGoal& result, int32_t kind, int32_t state);
  // Puts a vehicle waiting at its station on the road at the station's road tile.
  void PlaceAtStation(int32_t station, const RoadGoal& station1, const RoadGoal& station2, GridLoc road,
                      const RoadGoal& dest1, const RoadGoal& dest2, GridLoc destination, int32_t access,
                      const RoadGoal& result, int32_t kind, int32_t state);

  // The icon in its tile's cell: linking unlinks it first where it stands; unlinking an
  // icon that is not linked does nothing.
  void LinkIcon(GridLoc tile);
  void UnlinkIcon();
  bool IconLinked() const { return mIconCell != nullptr; }
  // The icon over the tile's cell, 10.0 above its centre, linked there.
  void MoveIconTo(GridLoc tile);
  void ShowLightBar();
  void HideLightBar();
  // Turns the icon a little about the vertical: it spins while the vehicle is out.
  void DrawLightFlash();

  // The blip kind of the radar map for the vehicle's model.
  int32_t BlipKind() const;
  // Whether the vehicle stands on its icon's tile, or on its home tile.
  bool OnIconTile() const;
  bool OnHomeTile() const;
  // Lowers the kind's siren distance to how far the vehicle is from the camera.
  void SirenNear() const;
  // Off the road and back to its station: unplaced, blip removed, station count lowered;
  // the job's crew wait is cleared, and crew still out on foot are released.
  void LeaveRoad();
  // Every job starts clean: no crew out, no answer from one, no stop time, not arrived, no
  // time without a suspect.
  void StartJob();
  // The crew it let out has `limit` to get back aboard; the vehicle waits for its answer.
  void AwaitCrew(Fixedpoint limit);
  // Whether the crew answered through its pending target: back aboard (1) or not coming (0).
  bool CrewAnswered() const { return pendingTarget != 0; }
  // Going home: off the road on its home tile, else one driving step on.
  void DriveHome();
  // Whether the vehicle, come to its scene, may start its kerb stop where it is: on the
  // scene's tile or, when the stop there is refused (cars pulled over at that kerb), at the
  // first place within two tiles that takes it. Farther off it turns back for the scene
  // round the block. Once it has reached the scene's tile it carries the arrived flag.
  bool MayStopNearScene();
  // A new route from the next junction the vehicle comes to, to the road tile, followed from
  // there on; false (the route left as it was) when the tile cannot be reached. Turned back
  // from what held it, the vehicle keeps off the lane it turned from while another way leads
  // to the tile, and off the way it was held on (the road out of a junction it turned back
  // on) while another way leads there.
  bool RouteTo(GridLoc tile, const RoadGoal* heldOn = nullptr);

  GridLoc homeTile{kNoTile, kNoTile};
  GridLoc iconTile{kNoTile, kNoTile};
  int32_t dispatchKind = 0;
  int32_t iconTime = 0;  // the police car's pursuit: seconds without a suspect in sight
  dyobj dispatchIcon;
  int32_t reserved = 0;
  DispatchPath path;
  int32_t speedState = kStateCruise;
  int32_t stationIndex = 0;
  int32_t kindWord = 0;  // the kind's own word (record byte 672)

protected:
  // The kind's fields of the record and their checks.
  virtual void SaveKind(AutoRecord&) const {}
  virtual const char* CheckKind(const AutoRecord&) const { return nullptr; }
  virtual void LoadKind(const AutoRecord&) {}
  // The first record byte that no field of the kind uses.
  virtual size_t KindEnd() const;
  // The highest speed state of the kind.
  virtual int32_t LastState() const { return kStateAtScene; }

private:
  void ChooseGoal(const RoadGoal& start1, const RoadGoal& start2, const RoadGoal& dest1, const RoadGoal& dest2,
                  const RoadGoal& result);
  void StartOnLane(int32_t entryDirection);
  // The route's end after a search: its last turn leads onto the destination's road, or the
  // route stops one junction early when its last edge passes the destination.
  void EndPathAtDestination(const RoadGoal& dest1, const RoadGoal& dest2);
  void SendIconTo(GridLoc destination);

  int32_t mIconModel = 0;
  cell_info* mIconCell = nullptr;
};
