#pragma once
#include <array>
#include <cstdint>

#include "game/city/CellRecords.h"
#include "game/traffic/roads/RoadGoal.h"
#include "pel3d/math/FixedPoint.h"
#include "pel3d/math/Vec3.h"

// Flags of an auto.
constexpr uint32_t AUTO_INITIALIZED = 0x1;  // object and mesh made
constexpr uint32_t AUTO_PLACED = 0x2;  // on a road tile and linked into its cell
constexpr uint32_t kAutoArrived = 0x4;
constexpr uint32_t kAutoPullingOver = 0x10;
constexpr uint32_t kAutoStopped = 0x20;
constexpr uint32_t kAutoPullingOut = 0x40;
constexpr uint32_t kAutoKerbModes = kAutoPullingOver | kAutoStopped | kAutoPullingOut;
constexpr uint32_t kAutoInJunction = 0x80;
constexpr uint32_t kAutoBurning = 0x100;
constexpr uint32_t kAutoJammed = 0x200;
constexpr uint32_t kAutoRightOfWay = 0x400;
constexpr uint32_t kAutoHighway = 0x800;
constexpr uint32_t kAutoMissionCar = 0x1000;
constexpr uint32_t kAutoStoppedByPolice = 0x2000;
// Jammed before its jam was reported: one of the cars the player is sent to free. Never set
// without kAutoJammed.
constexpr uint32_t kAutoFormedJam = 0x4000;
constexpr uint32_t kAutoJamFlags = kAutoJammed | kAutoFormedJam;
constexpr uint32_t kAutoCannotPullOver = 0x80000000;

// Models: the civilian cars and the service vehicles.
inline constexpr std::array<int32_t, 6> kCivilianModels{122, 125, 126, 298, 299, 300};
constexpr int32_t kModelFireTruck = 284;
constexpr int32_t kModelPoliceCar = 285;
constexpr int32_t kModelCriminalCar = 286;
constexpr int32_t kModelAmbulance = 287;
constexpr int32_t kModelService385 = 385;
bool IsServiceModel(int32_t model);
bool IsCivilianModel(int32_t model);
// Fire truck, police car or ambulance: the vehicles with right of way.
bool IsEmergencyModel(int32_t model);

// The tyres' squeal of a car racing off.
constexpr int32_t kSoundTyres = 48;

// What LookAhead finds in the way.
enum LookAheadCode : int32_t {
  kWayClear = 0,
  kJunctionTaken = 1,
  kPersonAhead = 3,
  kAutoAhead = 4,
  kDebrisAhead = 5,
  kThingAhead = 6,
  kHelicopterAhead = 7,
  kCrossingClosed = 8,  // the train is at the level crossing ahead, or a queue stands on it
};

// The bytes of one auto in a saved game ("AUTO" chunk).
constexpr size_t kAutoRecordSize = 836;
using AutoRecord = std::array<uint8_t, kAutoRecordSize>;

// A road vehicle of the city traffic and the base of the criminal car and the service
// vehicles: its place on the road graph and its lane, its stop-and-go modes at the kerb and
// the dynamic object it stands in its cell with. Its mesh copy lives in the dynamic-object
// arena.
class Auto {
public:
  Auto();
  virtual ~Auto();
  Auto(const Auto&) = delete;
  Auto& operator=(const Auto&) = delete;

  // Starts a kerb stop (cause: the model of the vehicle that makes way, or -1).
  virtual void UpdateMode(int32_t cause);
  virtual void ComputeTargetSpeed();
  // The turn code at the vertex the goal stands on.
  virtual int32_t ChooseTurn(const RoadGoal& goal);
  virtual void Drive();
  // A goal cell near the viewer, then SeekGoal.
  virtual void PickRandomGoal();
  // Places the auto on a road tile at or around the cell (x | y << 8); nonzero on success.
  virtual int32_t SeekGoal(uint16_t cell);
  // Fills the record, which starts all zeros, with the auto's saved fields.
  virtual void SaveRecord(AutoRecord& record) const;
  // The name of the first field of the record that this auto cannot take in the current
  // city, or null when the whole record can be loaded.
  virtual const char* CheckRecord(const AutoRecord& record) const;
  // Takes every saved field back from a record that passed CheckRecord; a placed auto goes
  // back into its cell.
  virtual void LoadRecord(const AutoRecord& record);
  // Off the road before a load puts the saved autos back (a service vehicle also gives its
  // blip, icon and station back).
  virtual void ClearForLoad() { Unplace(); }
  // After a step that left the auto on the road: what follows it about (a service vehicle's
  // radar blip).
  virtual void Moved() {}
  // After it turned back from what stood in its way (held on the goal it had then): a
  // vehicle on a route takes another.
  virtual void TurnedBack(const RoadGoal& /*heldOn*/) {}

  // The mesh copy, the dynamic object and the paint; false (reported) when the body or the
  // arena is missing.
  bool Init(int32_t slot);
  void Tick();
  void Unplace();
  void Reset();
  bool IsPlaced() const { return (flags & AUTO_PLACED) != 0; }
  bool IsProtected() const;
  bool IsCriminalOrMissionCar() const;
  // The tile whose cell holds the auto: the highway tile on a highway walk, else gridLoc.
  GridLoc CellTile() const;

  void LinkToCell(GridLoc tile);
  void UnlinkFromCell(GridLoc tile);

  // The kerb machine.
  void KerbMove(Fixedpoint delta);
  void EndStop();
  bool IsWayClear() const;
  bool CanPullOver() const;
  void MakeWay();

  // Driving.
  int32_t LookAhead(Fixedpoint step, dyobj*& blocker);
  void AdvanceTile();
  void SetPositionOnLane(Fixedpoint distance);
  void TurnAround();

  // The tyres' squeal (unless that sound plays) and a puff of dust behind a car that races
  // off or swerves.
  void Screech(int32_t sound);
  // Starts a person of the mission (type, kind) at the first free point around the auto;
  // true when one was started.
  bool LetDriverOut(int32_t type, int32_t kind);
  // The tile under the auto's position.
  GridLoc PositionTile() const;

  // Incidents.
  void SetBurning(int32_t mission);
  void BurningStep();
  void Explode();
  void Extinguish();
  void Release(int32_t flag);
  // A message of the world's hit dispatch: hail, release, fire, water.
  void HandleMessage(int32_t code, int32_t missionId, int32_t flag);
  bool StandsOnWater() const;
  void SetJammed(int32_t mission);
  void JamStep();
  void Horn();

  int32_t model = 0;
  uint32_t flags = 0;
  dyobj dyObj;
  RoadGoal goal;
  Fixedpoint sideOffset = 0;
  Fixedpoint waitTime = 0;
  Vec3 direction{0, 0, kFixedOne};
  int32_t spare = 0;
  Fixedpoint slowSpeed = 0;
  Fixedpoint fastSpeed = 0;
  Fixedpoint placeDelay = 0;
  Fixedpoint timer = 0;
  Fixedpoint edgeHeight = 0;
  Fixedpoint countdown = 0;
  int32_t randomWord = 45;  // the horn's sound effect
  int32_t travelBit = 0;
  GridLoc highwayTile;
  GridLoc nextTile;
  GridLoc neighbourTiles[4];  // y-1, y+1, x+1, x-1 of the highway tile
  Fixedpoint speed = 0;
  int32_t travelDirection = 0;  // 0-3, the way the auto crosses its tile
  int32_t lane = 0;
  Fixedpoint distance = 0;
  int32_t step = 0;  // lane segment 0-9; 10 crosses the tile on one segment
  int32_t pendingTarget = 0;
  int32_t pendingValue = 0;
  Fixedpoint exitTime = 0;
  Fixedpoint incidentTimer = 0;
  Fixedpoint smokeTimer = 0;
  uint32_t smokeHandle = 0;
  int32_t missionId = -1;
  cell_info* cell = nullptr;
  int32_t hailCount = 0;

  // The length of the current lane segment, kept in the goal's driving word.
  Fixedpoint SegmentLength() const { return static_cast<Fixedpoint>(goal.drivingWord); }
  void SetSegmentLength(Fixedpoint length) { goal.drivingWord = static_cast<uint32_t>(length); }

  // The highway walk: the exits of the highway tile (the neighbours, beyond a 2 x 2 piece),
  // their code (1 straight on, 2 the turn to the left, 4 to the right), the choice among them,
  // and the way to the next tile's entry point.
  void ClassifyExits();
  uint32_t ExitCode() const;
  bool ChooseExit();
  void EnterNextTile();

protected:
  // The checks of the bytes of the Auto part (0-269) of a record.
  const char* CheckAutoPart(const AutoRecord& record) const;
  // Puts the body where the object stands.
  void PlaceBody();
  void Repaint();
  bool OutOfRange() const;
  void DriveOnLanes(Fixedpoint step);
  // After another frame of waiting for what LookAhead found: joins the jam ahead, starts
  // one, or turns back once the wait is long enough. True when the auto turned and drives
  // on this frame.
  bool GiveUpWaiting(int32_t code, const dyobj* blocker);
  bool PlaceOnHighway(GridLoc ramp);
  void HighwayStep(Fixedpoint step);
  bool PlaceOnRoad(GridLoc tile);
  Fixedpoint LaneSegmentLength() const;
};
