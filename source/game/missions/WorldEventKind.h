#pragma once
#include <cstdint>

// What a part of the world tells the missions happened: the kind of a `WorldEvent`. A mission
// keeps one counter per counted kind, and saved games store those counters in a fixed order of
// these numbers, so a number never changes.
enum class WorldEventKind : uint32_t {
  kPlace = 0,  // the mission's place moves to the event's cell
  kFlameAdded = 1,
  kFlameDoused = 2,
  kFlameOut = 3,  // a flame burnt out
  kBuildingDestroyed = 4,
  kBuildingIgnited = 5,
  kBuildingSaved = 6,
  kDebrisCreated = 7,  // also makes the mission a debris mission
  kDebrisEnded = 8,  // burning debris burnt out where it lay
  kDebrisDoused = 9,
  kDestination = 10,  // the mission's destination moves to the event's cell
  kRioterJoined = 11,
  kMedevacNeeded = 12,  // makes the mission a medevac
  kTransportNeeded = 13,  // makes the mission a transport
  kPeopleStranded = 14,  // people waiting on a stranded boat or train
  kPeoplePlaced = 15,  // the mission's people put into the world
  kPersonRescued = 16,
  kPersonTransported = 17,
  kPersonMedevaced = 18,  // delivered to a hospital
  kPersonPickedUp = 19,
  kCriminalArrested = 20,
  kRioterGaveUp = 21,
  kPeopleSpare = 22,  // a people counter that nothing reports; kept for the saved record
  kPersonLost = 23,
  kCarBurning = 24,
  kCarJammed = 25,
  kCarDoused = 26,
  kCarFreed = 27,  // a jammed car drove on
  kCarBurned = 28,  // a burning car burnt out
  kMissionState = 29,  // the event's amount is the mission's new state
  kThirdPlace = 30,  // the mission's third place moves to the event's cell
  kPassengerLost = 31,  // the transport's counterpart of a lost person; nothing reports it
  kBurningDebrisHit = 32,
  kNoEffect = 33,  // changes nothing and pays nothing
  kSavedWorthPoints = 34,  // what the buildings a fire's mission saved earn it at its end: points
  kSavedWorthMoney = 35,  // and dollars
  kFireSpread = 36,
  kPersonNoted = 37,  // a person's update code 9; no behaviour tree reports it
  kSpeederCaught = 38,  // pays, changes no mission
  kUfoShotDown = 39,  // pays, changes no mission
};

// Kinds run from 0 to one below this.
constexpr uint32_t kWorldEventKinds = 40;

// The kind's stored number, for tables indexed by kind and for debug lines.
constexpr uint32_t EventKindNumber(WorldEventKind kind) { return static_cast<uint32_t>(kind); }
