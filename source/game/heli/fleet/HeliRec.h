#pragma once
#include <array>
#include <cstdint>

#include "game/heli/fleet/HeliCabin.h"
#include "pel3d/math/FixedPoint.h"
#include "pel3d/math/Matrix.h"
#include "pel3d/math/Vec3.h"

struct dyobj;
struct EffectRecord;
struct StaticObjectNode;

// Every helicopter of the world, the player's and the parked ones, is one record of a global
// array indexed by model number; slot 9 is never a model's.

enum HeliState : int32_t {
  kHeliLanded = 0,
  kHeliFlying = 1,
  kHeliAutopilotCruise = 2,
  kHeliAutopilotDescent = 3,
  kHeliClimbingOff = 4,  // climbing after take-off
  kHeliCrashing = 5,
  kHeliWrecked = 6,
};

// What last cost the helicopter hit points: what the player is told when it is wrecked.
enum HeliHurt : int32_t {
  kHurtNone = 0,
  kHurtBuilding = 1,  // struck or grazed a building
  kHurtHardLanding = 2,  // came down on the ground too fast
  kHurtGround = 3,  // struck ground where nothing can land
  kHurtWater = 4,
  kHurtFire = 5,
  kHurtHit = 6,  // hit by something thrown, fired or crashing
};

// Bit of the flags word set while the player controls the helicopter.
constexpr uint32_t kHeliPlayerControl = 0x1;

// The 3D parts, in slot order; each is a dynamic object carrying its own copy of its body.
enum HeliPartSlot : int32_t {
  kHeliPartEquipment = 0,  // shown while equipment bit 16 is owned
  kHeliPartBody = 1,
  kHeliPartMainRotor = 2,
  kHeliPartTailRotor = 3,
  kHeliPartWreckFirst = 4,  // three parts hidden together when wrecked or left
  kHeliPartWreckLast = 6,
  kHeliPartRopeHook = 7,  // the hook and the end are shown while the rope is lowered
  kHeliPartRopeEnd = 8,
  kHeliPartSpot = 9,  // the spotlight's spot on the ground, by night
  kHeliPartWinch = 10,  // shown while equipment bit 4 is owned
  kHeliPartBucket = 11,  // the water bucket and the rescue harness hang at the rope end
  kHeliPartHarness = 12,
};
constexpr int32_t kHeliPartCount = 13;

// The tool used in this tick.
enum HeliToolAction : int32_t {
  kHeliToolNone = 0,
  kHeliToolMissile = 1,
  kHeliToolGun = 2,
  kHeliToolTeargas = 3,
  kHeliToolWaterCannon = 5,
  kHeliToolWaterSpray = 6,  // treated like the water cannon
};

// Winch commands.
enum HeliWinchCommand : int32_t {
  kWinchLowerHarness = -2,
  kWinchLowerBucket = -1,
  kWinchNone = 0,
  kWinchRaiseBucket = 1,
  kWinchRaiseHarness = 2,
};

// The rope counter while the rope is wound up; lowering steps it down to 3.
constexpr int32_t kRopeWoundUp = 17;

struct HeliRec {
  int32_t model = 0;  // 0..8, the row of the model table
  int32_t state = kHeliLanded;
  uint32_t flags = 0;
  int32_t verticalCommand = 0;  // +1 climb, 0 hold, -1 descend
  int32_t linkedCellX = 0;  // the cell whose dynamic list holds the body
  int32_t linkedCellY = 0;
  int32_t cellX = 0;  // the cell under the body now
  int32_t cellY = 0;
  Matrix mainRotorMatrix{};
  Matrix tailRotorMatrix{};
  std::array<dyobj*, kHeliPartCount> parts{};
  int32_t hitPoints = 0;  // below 0 starts the crash
  int32_t lastHurt = kHurtNone;  // the worst loss since the last repair, and its points
  int32_t lastHurtPoints = 0;
  int32_t smokeCounter = 0;
  Fixedpoint speed = 0;  // length of the velocity
  Fixedpoint velocityX = 0;
  Fixedpoint velocityZ = 0;
  Vec3 heading;  // unit vector (X, 0, Z)
  Fixedpoint headingAngle = 0;  // tenths of a degree, 0 to 3600.0
  Fixedpoint controlLossTimer = 0;  // seconds; the controls are ignored while above 0
  // The rates the flight model commands.
  Fixedpoint bankRate = 0;
  Fixedpoint slideRate = 0;
  Fixedpoint forwardRate = 0;
  Fixedpoint yawRate = 0;
  bool turnKeyHeld = false;  // this tick; a held key stops the yaw rate's decay
  Fixedpoint verticalSpeed = 0;
  Fixedpoint actualSpeed = 0;  // the forward speed actually flown
  Fixedpoint actualSpeedChange = 0;  // in this tick
  Fixedpoint stepX = 0;  // position step of this tick
  Fixedpoint stepZ = 0;
  Fixedpoint heightAboveGround = 0;
  int32_t landable = 0;  // the surface below may be landed on
  int32_t rotorBlurShown = 0;
  int32_t rotorSpeed = 0;  // 0 to 360
  int32_t toolAction = kHeliToolNone;
  Fixedpoint groundHeight = 0;  // the terrain under the body; the altimeter's reference
  Fixedpoint topHeight = 0;  // the highest roof or ground under it; the cabin's reference
  Vec3 roofNormal;  // contact normal of the last roof test
  StaticObjectNode* roofObject = nullptr;  // the static object it found, or null for ground
  EffectRecord* crashEffect = nullptr;  // the falling trajectory started at the crash
  Fixedpoint crashTimer = 0;
  int32_t wreckSteps = 0;
  int32_t overWater = 0;
  int32_t ropeCounter = kRopeWoundUp;
  int32_t bucketStowed = 1;
  int32_t harnessStowed = 1;
  int32_t winchCommand = kWinchNone;
  int32_t releaseWater = 0;
  int32_t water = 0;  // integer units in the bucket
  Fixedpoint ropeTimer = 0;  // time toward the rope counter's next step
  Fixedpoint turretTimer = 0;  // time until the weapons may fire again
  Fixedpoint washTimer = 0;  // time until the rotor wash's next puff
  HeliCabin cabin;
  Fixedpoint fuel = 0;
  Fixedpoint flightTime = 0;  // seconds
  Fixedpoint liftMargin = kFixedOne;  // 1.0 when empty
  // The rescue harness as the people see it.
  dyobj* harness = nullptr;
  int32_t harnessLowered = 0;
  int32_t harnessOccupied = 0;
  int32_t occupiedWord = 0;
  // The spotlight's aim, each within -500.0..500.0.
  Fixedpoint spotlightVertical = 0;
  Fixedpoint spotlightHorizontal = 0;
};

constexpr int32_t kHeliRecordCount = 10;

extern std::array<HeliRec, kHeliRecordCount> gHeliRecs;

// The record of a model, or null for a number outside 0..8.
HeliRec* FindHeliByModel(int32_t model);
// The body part's dynamic object (its position is the helicopter's), or null before the
// world start made the parts.
dyobj* HeliBody(const HeliRec& heli);
// Whether the object is the harness of the helicopter the player flies.
bool IsPlayerHarness(const dyobj* object);

// Values of the record's model row, for the hangar, the panels and the people; a record
// whose model number is outside the table reads as 0.
int32_t HeliHitPoints(const HeliRec& heli);
int32_t HeliVodHitPoints(const HeliRec& heli);  // the model's maximum hit points
Fixedpoint HeliVodFuel(const HeliRec& heli);  // the model's fuel capacity
Fixedpoint HeliRepairPrice(const HeliRec& heli);  // per hit point
Fixedpoint HeliFuelPrice(const HeliRec& heli);  // per fuel unit
