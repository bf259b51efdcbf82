#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "game/city/CellRecords.h"
#include "pel3d/math/Vec3.h"

class bBody;
class bPrivAnim;

// What a person is in the world, apart from its behaviour: its engine object, its cell, what
// it rides, its body and its 48 attributes. The person object (YObject) is built on it; the
// move and the cell links work on this part alone.

constexpr int32_t kPersonAttributeCount = 48;
constexpr uint16_t kAvatarId = 32000;

// Attributes with a fixed meaning; the others are the trees' own.
enum PersonAttribute : int32_t {
  kAttrFacing = 0,
  kAttrAwake = 1,
  kAttrClimbLimit = 2,
  kAttrBodyType = 3,
  kAttrMissionKind = 4,
  kAttrKindFlag = 5,
  kAttrAnimFrame = 6,
  kAttrOwnId = 7,
  kAttrVisible = 9,
  kAttrDetailMask = 11,
  kAttrHitDetail = 12,
  kAttrRiot = 14,
  kAttrColourShift = 16,
  kAttrHandsFree = 17,
  kAttrPace = 18,
  kAttrRoadOnly = 19,
  kAttrAmbient = 20,
  kAttrMission = 21,
  kAttrStartSpot = 22,
  kAttrStartingCar = 24,
  kAttrSoundChannel = 25,
  kAttrSoundCode = 26,
  kAttrSoundsOn = 27,
  kAttrPitchDelta = 28,
  kAttrRootTree = 29,
  kAttrHitTree = 30,
};

struct PersonRecord {
  uint16_t id = 0;
  int16_t linked = 0;
  dyobj object;  // owner = person id; position and orientation are the person's
  uint8_t cellX = 0;
  uint8_t cellY = 0;
  int32_t locationClass = 0;  // the tile class of the cell it stands in
  bBody* body = nullptr;
  bPrivAnim* animation = nullptr;
  int16_t face = -1;  // 0..10, -1 none
  dyobj* master = nullptr;
  Vec3 lastMasterPosition;
  // The master whose orientation was last followed, and that orientation.
  const dyobj* turnedWith = nullptr;
  Matrix lastMasterOrientation{};
  dyobj* lastHitter = nullptr;
  int32_t lastHitTick = 0;
  int32_t missionId = -1;
  std::array<int16_t, kPersonAttributeCount> attributes{};
  PersonRecord* nextPerson = nullptr;  // the list of all persons

  int16_t Attr(int32_t number) const { return attributes[static_cast<std::size_t>(number)]; }
  void SetAttr(int32_t number, int32_t value) { attributes[static_cast<std::size_t>(number)] = static_cast<int16_t>(value); }
  bool IsAvatar() const { return id == kAvatarId; }
  bool IsAwake() const { return Attr(kAttrAwake) != 0; }
  bool IsVisible() const { return Attr(kAttrVisible) != 0; }
};

// The list of all persons, newest first: each person joins it at construction and leaves it
// at destruction.
void JoinPersonList(PersonRecord& person);
void LeavePersonList(PersonRecord& person);
PersonRecord* FirstPerson();
// The person whose engine object it is; null for any other object.
PersonRecord* FindPersonByObject(const DrawObject* object);

// The cell record the person's cell bytes name; null outside the world.
cell_info* PersonCell(const PersonRecord& person);
// Pushes the engine object on the front of the cell's dynamic list ("must unlink before
// linking" when linked already).
void LinkPerson(PersonRecord& person);
// Takes it out ("trying to unlink unlinked" when not linked); an object missing from the list
// is left unlinked without a word.
void UnlinkPerson(PersonRecord& person);
// Places an unlinked person not riding anything at the point: the cell from the point when
// the cell bytes are 255, 255, identity orientation, standing 3.0 above the ground there.
void SetCellToLocation(PersonRecord& person, const Vec3& point, int32_t cellX, int32_t cellY);
// The number of people in the cell's dynamic list.
int32_t PeopleInCell(const cell_info* cell);
