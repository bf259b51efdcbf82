#pragma once
#include "game/traffic/services/EmergencyVehicle.h"

// The police car: to the scene, where it takes over a suspect it finds there, or a pursuit
// (state 3) that re-plans at every junction toward the suspect it sees, or toward the road
// nearest the helicopter when it sees none, until it has come there and seen none for a
// minute; a suspect car it finds while waiting at the kerb it follows (state 6).
class PoliceCar : public EmergencyVehicle {
public:
  PoliceCar();
  void Drive() override;
  // The turn at a junction: the route, or in a pursuit the way toward the pursued tile.
  int32_t ChooseTurn(const RoadGoal& at) override;

  // The first suspect on the tile or the tiles around it (radius 3): a person the people
  // count as a criminal, or a criminal or mission car; the tile becomes the suspect's.
  dyobj* FindSuspect(GridLoc& tile) const;
  // Moves the icon tile to the first road tile at or around the helicopter's tile.
  bool FindRoadNearHeli();
  int32_t Pursue(const RoadGoal& at);

  RoadGoal pursuitGoal;
  RoadGoal destGoal1;
  RoadGoal destGoal2;
  int32_t pursuitFlag = 0;
  dyobj* suspect = nullptr;

protected:
  void SaveKind(AutoRecord& record) const override;
  const char* CheckKind(const AutoRecord& record) const override;
  void LoadKind(const AutoRecord& record) override;
  size_t KindEnd() const override;
  int32_t LastState() const override { return kStateFollowing; }

private:
  void KerbStop();
  void Pursuit();
  // Points the icon tile at the road where the suspect seen on the tile is reached: the tile
  // itself when the road graph has goals there, otherwise the nearest kerb around it (a
  // suspect on foot off the road); false when no road leads near it.
  bool HeadForSuspectAt(GridLoc tile);
  // Stops the car beside a suspect that stands, a car at the kerb or a person on foot, once
  // it has come up to it, and lets its crew out there: true when it stopped, its crew out,
  // or its job ended at the kerb because nobody could get out.
  bool StoppedAtSuspect(GridLoc tile);
  void ToScene();
  void AtScene();
  void Follow();
  // Crew out to take over the suspect: state 5; false when nobody could get out.
  bool CrewOut();
  // A job with no suspect to take over, or no crew that could get out: the kerb stop after a
  // job (state 1), which ends in leaving the road once the way is clear.
  void EndJobAtTheKerb();
  void GoHome();
  // Within sight of the pursued tile: as near as a suspect there would be seen from.
  bool NearIconTile() const;
  // Heading for the tile or one beside it: close enough behind a standing suspect to stop.
  bool CameUpTo(GridLoc tile) const;
  // Gives up a pursuit or a suspect lost: siren and light bar off, icon in, along a route to
  // its station's road and off the road there; off the road at once when no route leads home.
  void DriveHomeQuietly();
  bool SuspectIsCar() const { return suspect && (suspect->flags & kDyobjAuto); }
};
