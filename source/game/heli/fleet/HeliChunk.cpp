/*
 * Saves and restores the whole helicopter fleet as one fixed-size chunk of little-endian 32-bit
 * words: 46 words per model slot, then a 13-word table holding the current, autopilot and parked
 * slots and the camera mode. EncodeHeliChunk flattens each record through WordsOf and the
 * kPlainFields bindings. Loading is staged: ReadHeliChunk fetches the bytes, CheckHeliChunk
 * validates every field without touching the world, and the accepted bytes wait in gKept until the
 * apply step passes them to ApplyHeliChunk, which restores the records, re-parks, sets the current
 * and autopilot pointers and seats the player last.
 */
#include "game/heli/fleet/HeliChunk.h"

#include <algorithm>
#include <array>

#include "Drovane/debug/DebugLog.h"
#include "Drovane/files/FourCharCode.h"
#include "Drovane/files/RecordFile.h"
#include "game/heli/fleet/HeliBoarding.h"
#include "game/heli/body/HeliCellLink.h"
#include "game/heli/fleet/HeliModel.h"
#include "game/heli/body/HeliPartVisibility.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/heli/flight/HeliRotor.h"
#include "game/heli/tools/HeliSpotlight.h"
#include "game/heli/flight/HeliTick.h"
#include "game/heli/flight/Orientation.h"
#include "game/heli/fleet/ParkedHelis.h"
#include "game/city/CellMap.h"
#include "game/city/CellRecords.h"
#include "game/people/PeopleServices.h"
#include "game/world/WorldChunks.h"
#include "game/world/WorldGlobals.h"
#include "platform/files/ByteOrder.h"

namespace {

constexpr uint32_t kHeliTag = FourCC("HELI");
// One saved slot per model, nine in all; gHeliRecs holds ten records, so record 9 is never saved
// or restored.
constexpr int32_t kSlots = kHeliModelCount;
constexpr int32_t kNoSlot = -1;
constexpr int32_t kRopeLowest = 3;
// The world's half width in fixed point; X and Z are accepted from -kWorldEdge to kWorldEdge - 1,
// and Y excludes -kWorldEdge as well.
constexpr Fixedpoint kWorldEdge = 8192 * kFixedOne;
// The rope, turret and rotor-wash timers run over fractions of a second and dip below 0 by at
// most a frame; a timer a minute either way is damage.
constexpr Fixedpoint kTimerLimit = 60 * kFixedOne;

// The saved fields of one helicopter, in their order, each 32-bit.
enum HeliField : int32_t {
  // Each name is a word index within a helicopter's block, so this order is the file layout:
  // inserting or moving a field shifts every later word and changes kFieldCount (46) and the chunk
  // size.
  kModel, kState, kFlags, kVerticalCommand, kHitPoints, kSmokeCounter, kSpeed, kVelocityX, kVelocityZ,
  kHeadingX, kHeadingZ, kHeadingAngle, kControlLossTimer, kBankRate, kSlideRate, kForwardRate, kYawRate,
  kVerticalSpeed, kActualSpeed, kHeightAboveGround, kLandable, kRotorBlurShown, kRotorSpeed, kGroundHeight,
  kTopHeight, kCrashTimer, kWreckSteps, kOverWater, kRopeCounter, kBucketStowed, kHarnessStowed,
  kWinchCommand, kReleaseWater, kWater, kFuel, kFlightTime, kHarnessLowered, kOccupiedWord,
  kSpotlightVertical, kSpotlightHorizontal, kRopeTimer, kTurretTimer, kWashTimer, kPositionX, kPositionY,
  kPositionZ, kFieldCount
};

// The words after the helicopters.
enum TableField : int32_t { kCurrentSlot, kAutopilotSlot, kParkedCount, kParkedSlots, kCameraMode = kParkedSlots + kSlots, kTableCount };

// 9 slots times 46 fields plus 13 table words gives 427 words, or 1708 bytes; a chunk of any other
// size is refused.
constexpr size_t kChunkWords = kSlots * kFieldCount + kTableCount;
constexpr size_t kChunkBytes = kChunkWords * 4;

// One helicopter's fields as words, and back.
using HeliWords = std::array<int32_t, kFieldCount>;

// Pairs a word index with a pointer to an int32_t member, so the one table kPlainFields drives
// both saving and restoring.
struct FieldBinding {
  HeliField field;
  int32_t HeliRec::*member;
};

// The 40 fields copied word for word; flags (unsigned), the heading vector and the body position
// need conversion and are handled by hand in WordsOf and RestoreHeli, so a new saved member needs
// a HeliField and an entry here or in both of those.
constexpr FieldBinding kPlainFields[] = {
    {kModel, &HeliRec::model}, {kState, &HeliRec::state}, {kVerticalCommand, &HeliRec::verticalCommand},
    {kHitPoints, &HeliRec::hitPoints}, {kSmokeCounter, &HeliRec::smokeCounter}, {kSpeed, &HeliRec::speed},
    {kVelocityX, &HeliRec::velocityX}, {kVelocityZ, &HeliRec::velocityZ}, {kHeadingAngle, &HeliRec::headingAngle},
    {kControlLossTimer, &HeliRec::controlLossTimer}, {kBankRate, &HeliRec::bankRate},
    {kSlideRate, &HeliRec::slideRate}, {kForwardRate, &HeliRec::forwardRate}, {kYawRate, &HeliRec::yawRate},
    {kVerticalSpeed, &HeliRec::verticalSpeed}, {kActualSpeed, &HeliRec::actualSpeed},
    {kHeightAboveGround, &HeliRec::heightAboveGround}, {kLandable, &HeliRec::landable},
    {kRotorBlurShown, &HeliRec::rotorBlurShown}, {kRotorSpeed, &HeliRec::rotorSpeed},
    {kGroundHeight, &HeliRec::groundHeight}, {kTopHeight, &HeliRec::topHeight}, {kCrashTimer, &HeliRec::crashTimer},
    {kWreckSteps, &HeliRec::wreckSteps}, {kOverWater, &HeliRec::overWater}, {kRopeCounter, &HeliRec::ropeCounter},
    {kBucketStowed, &HeliRec::bucketStowed}, {kHarnessStowed, &HeliRec::harnessStowed},
    {kWinchCommand, &HeliRec::winchCommand}, {kReleaseWater, &HeliRec::releaseWater}, {kWater, &HeliRec::water},
    {kFuel, &HeliRec::fuel}, {kFlightTime, &HeliRec::flightTime}, {kHarnessLowered, &HeliRec::harnessLowered},
    {kOccupiedWord, &HeliRec::occupiedWord}, {kSpotlightVertical, &HeliRec::spotlightVertical},
    {kSpotlightHorizontal, &HeliRec::spotlightHorizontal}, {kRopeTimer, &HeliRec::ropeTimer},
    {kTurretTimer, &HeliRec::turretTimer}, {kWashTimer, &HeliRec::washTimer},
};

// Builds one slot's words: the bound fields, flags reinterpreted as signed, heading X and Z (Y is
// not kept), and the body position, which is 0, 0, 0 for a record whose parts do not exist yet.
HeliWords WordsOf(const HeliRec& heli) {
  HeliWords words{};
  for (const FieldBinding& binding : kPlainFields) words[binding.field] = heli.*binding.member;
  words[kFlags] = static_cast<int32_t>(heli.flags);
  words[kHeadingX] = heli.heading.x;
  words[kHeadingZ] = heli.heading.z;
  const dyobj* body = HeliBody(heli);
  const Vec3 position = body != nullptr ? body->position : Vec3{};
  // Only X and Z go through WrapToWorld; Y is saved as it stands.
  words[kPositionX] = WrapToWorld(position.x);
  words[kPositionY] = position.y;
  words[kPositionZ] = WrapToWorld(position.z);
  return words;
}

// Indexes without a bounds check, so it is only used on buffers whose size has been confirmed as
// kChunkBytes.
int32_t Word(const std::vector<uint8_t>& bytes, size_t index) { return platform::ReadLE32Signed(&bytes[index * 4]); }

// A slot's words start at slot * 46; slot 2, for example, begins at word 92, byte 368.
HeliWords ReadWords(const std::vector<uint8_t>& bytes, int32_t slot) {
  HeliWords words{};
  for (int32_t field = 0; field < kFieldCount; ++field) words[field] = Word(bytes, slot * kFieldCount + field);
  return words;
}

// Table words follow the 414 helicopter words, so kCameraMode (field 12) is word 426, the chunk's
// last.
int32_t TableWord(const std::vector<uint8_t>& bytes, int32_t field) { return Word(bytes, kSlots * kFieldCount + field); }

bool Inside(Fixedpoint value, Fixedpoint low, Fixedpoint high) { return value >= low && value <= high; }

// Validates one slot against its own model row and stops at the first failure, setting error. Hit
// points are only bounded above, so a negative value passes; the model must equal the slot, which
// RestoreHeli relies on when it looks up the row.
bool CheckHeli(const HeliWords& words, int32_t slot, std::string& error) {
  const HeliModel& model = gHeliModels[slot];
  if (words[kModel] != slot) return (error = "a helicopter is not in its model's slot"), false;
  if (!Inside(words[kState], kHeliLanded, kHeliWrecked)) return (error = "a helicopter's state is unknown"), false;
  if (words[kHitPoints] > model.maxHitPoints) return (error = "a helicopter has more hit points than its model"), false;
  if (!Inside(words[kFuel], 0, model.fuelCapacity)) return (error = "a helicopter's fuel is out of range"), false;
  if (!Inside(words[kWater], 0, model.waterCapacity)) return (error = "a helicopter's water is out of range"), false;
  if (!Inside(words[kRopeCounter], kRopeLowest, kRopeWoundUp)) return (error = "a rope counter is out of range"), false;
  if (!Inside(words[kWinchCommand], kWinchLowerHarness, kWinchRaiseHarness)) {
    return (error = "a helicopter's winch command is unknown"), false;
  }
  for (HeliField aim : {kSpotlightVertical, kSpotlightHorizontal})
    if (!Inside(words[aim], -kSpotlightAimLimit, kSpotlightAimLimit)) return (error = "a spotlight aim is out of range"), false;
  for (HeliField timer : {kRopeTimer, kTurretTimer, kWashTimer})
    if (!Inside(words[timer], -kTimerLimit, kTimerLimit)) return (error = "a helicopter's timer is out of range"), false;
  // Across the ground the flight wraps into -8192.0 up to (not including) +8192.0.
  for (HeliField axis : {kPositionX, kPositionZ})
    if (!Inside(words[axis], -kWorldEdge, kWorldEdge - 1)) return (error = "a helicopter stands outside the world"), false;
  if (!Inside(words[kPositionY], -kWorldEdge + 1, kWorldEdge - 1)) return (error = "a helicopter stands outside the world"), false;
  return true;
}

bool ValidSlot(int32_t slot) { return slot >= 0 && slot < kSlots; }

// Checks the words after the helicopters: a current slot in 0..8, an autopilot slot in 0..8 or -1,
// a parked count within kParkedHeliCapacity, the parked list, and a camera mode between
// kCameraChase and CMODE_PERSON.
bool CheckTables(const std::vector<uint8_t>& bytes, std::string& error) {
  if (!ValidSlot(TableWord(bytes, kCurrentSlot))) return (error = "the player's helicopter slot is wrong"), false;
  const int32_t autopilot = TableWord(bytes, kAutopilotSlot);
  if (autopilot != kNoSlot && !ValidSlot(autopilot)) return (error = "the autopilot's slot is wrong"), false;
  const int32_t parked = TableWord(bytes, kParkedCount);
  if (!Inside(parked, 0, kParkedHeliCapacity)) return (error = "the parked helicopters' count is wrong"), false;
  // One bit per slot catches a slot parked twice: with a count of 2 and entries 4, 4, the second
  // finds bit 16 already set and is refused.
  uint32_t seen = 0;
  for (int32_t i = 0; i < kSlots; ++i) {
    const int32_t slot = TableWord(bytes, kParkedSlots + i);
    // Entries past the count must be -1, as EncodeHeliChunk pads them.
    if (i >= parked) {
      if (slot != kNoSlot) return (error = "the parked helicopters' padding is wrong"), false;
      continue;
    }
    if (!ValidSlot(slot) || (seen & (1u << slot))) return (error = "a parked helicopter's slot is wrong"), false;
    seen |= 1u << slot;
  }
  if (!Inside(TableWord(bytes, kCameraMode), kCameraChase, CMODE_PERSON)) return (error = "the camera mode is unknown"), false;
  return true;
}

void PutWord(std::vector<uint8_t>& bytes, size_t index, int32_t value) {
  platform::WriteLE32(&bytes[index * 4], static_cast<uint32_t>(value));
}

// The helicopter as saved, its body where it stood and linked into the cell there. One
// saved while crashing lost its falling trajectory, which is not saved: it is a wreck.
void RestoreHeli(HeliRec& heli, const HeliWords& words) {
  for (const FieldBinding& binding : kPlainFields) heli.*binding.member = words[binding.field];
  // The player-control bit is cleared on every record; SeatPlayer sets it again on the current
  // helicopter unless the camera is on foot.
  heli.flags = static_cast<uint32_t>(words[kFlags]) & ~kHeliPlayerControl;
  heli.heading = {words[kHeadingX], 0, words[kHeadingZ]};
  heli.crashEffect = nullptr;
  if (heli.state == kHeliCrashing) {
    heli.state = kHeliWrecked;
    heli.wreckSteps = 0;
  }
  // No people are restored: the harness holds nobody and the cabin is emptied to the model's seat
  // count, the row lookup being non-null because CheckHeli tied the model to its slot.
  heli.harnessOccupied = 0;
  heli.cabin.Reset(FindHeliModel(heli.model)->seats);
  // Computed after the cabin reset, so the margin is that of the restored record with an empty
  // cabin.
  heli.liftMargin = HeliLiftMargin(heli);
  dyobj* body = HeliBody(heli);
  if (body == nullptr) return;
  body->position = {words[kPositionX], words[kPositionY], words[kPositionZ]};
  // The orientation is rebuilt from the heading angle, forward rate and bank rate rather than
  // saved.
  AnglesToMatrix(body->orientation, heli.headingAngle, heli.forwardRate, heli.bankRate);
  // Links the body into the cell holding its restored X and Z before FollowBody and the rotor
  // placement run.
  LinkHeliToCell(heli, CellXOfPoint(body->position.x), CellYOfPoint(body->position.z));
  FollowBody(heli);
  PlaceHeliRotors(heli);
}

// The player aboard the current helicopter as boarding leaves it, without its tick, the
// player's person riding in it unseen; on foot the helicopter waits parked, and one left in
// the air comes down on the cell below.
void SeatPlayer(int32_t cameraMode) {
  HeliRec& current = *gCurrentHeli;
  if (cameraMode == CMODE_PERSON) {
    if (current.state != kHeliLanded) HeliPlace(current, current.cellX, current.cellY);
    ParkHeliWhereItStands(current);
    gCameraMode = CMODE_PERSON;
    return;
  }
  // The current helicopter may have been parked by the table just restored, so it is unparked
  // before the player takes control.
  UnparkHeli(current);
  current.flags |= kHeliPlayerControl;
  ShowWreckParts(current, current.state != kHeliWrecked);
  gCameraMode = cameraMode;
  P3PersonAvatarRideHeli();
}

// Bytes that passed the load step, held until the apply step uses them or the discard step drops
// them.
std::vector<uint8_t> gKept;

}  // namespace

std::vector<uint8_t> EncodeHeliChunk() {
  std::vector<uint8_t> bytes(kChunkBytes);
  for (int32_t slot = 0; slot < kSlots; ++slot) {
    const HeliWords words = WordsOf(gHeliRecs[slot]);
    for (int32_t field = 0; field < kFieldCount; ++field) PutWord(bytes, slot * kFieldCount + field, words[field]);
  }
  const size_t table = kSlots * kFieldCount;
  // A record's slot is its model number, since gHeliRecs is indexed by model; no helicopter gives
  // -1.
  auto slotOf = [](const HeliRec* heli) { return heli != nullptr ? heli->model : kNoSlot; };
  PutWord(bytes, table + kCurrentSlot, slotOf(gCurrentHeli));
  PutWord(bytes, table + kAutopilotSlot, slotOf(gAutopilotHeli));
  int32_t parked = 0;
  // Parked helicopters are packed to the front in slot order and the rest padded with -1, the form
  // CheckTables demands; slots 1 and 5 parked give a count of 2 and entries 1, 5, then seven -1s.
  for (int32_t slot = 0; slot < kSlots; ++slot)
    if (IsHeliParked(gHeliRecs[slot])) PutWord(bytes, table + kParkedSlots + parked++, slot);
  for (int32_t i = parked; i < kSlots; ++i) PutWord(bytes, table + kParkedSlots + i, kNoSlot);
  PutWord(bytes, table + kParkedCount, parked);
  PutWord(bytes, table + kCameraMode, gCameraMode);
  return bytes;
}

// The length is checked first so every later word read stays inside the buffer; the helicopters go
// in slot order, then the table, and the first failure's reason is reported.
bool CheckHeliChunk(const std::vector<uint8_t>& bytes, std::string& error) {
  if (bytes.size() != kChunkBytes) return (error = "the chunk has a wrong length"), false;
  for (int32_t slot = 0; slot < kSlots; ++slot)
    if (!CheckHeli(ReadWords(bytes, slot), slot, error)) return false;
  return CheckTables(bytes, error);
}

// The output is cleared first and again after a failed read, so it is non-empty only on success;
// the declared size must match before anything is read.
bool ReadHeliChunk(RecordFile& file, std::vector<uint8_t>& bytes, std::string& error) {
  bytes.clear();
  if (file.FindChunk(kHeliTag) != 1) return (error = "the chunk is missing"), false;
  if (file.GetChunkDataSize() != static_cast<int32_t>(kChunkBytes)) return (error = "the chunk has a wrong length"), false;
  bytes.resize(kChunkBytes);
  if (file.ReadChunkData(bytes.data(), bytes.size()) == 1) return true;
  bytes.clear();
  return (error = "the chunk cannot be read"), false;
}

// Expects bytes that passed CheckHeliChunk and checks nothing itself. The parked list is cleared
// before any record is restored, the listed ones are parked only after all records are restored,
// and SeatPlayer runs last because it uses gCurrentHeli and may unpark it.
void ApplyHeliChunk(const std::vector<uint8_t>& bytes) {
  ClearParkedHelis();
  for (int32_t slot = 0; slot < kSlots; ++slot) RestoreHeli(gHeliRecs[slot], ReadWords(bytes, slot));
  for (int32_t i = 0; i < TableWord(bytes, kParkedCount); ++i)
    ParkHeliWhereItStands(gHeliRecs[TableWord(bytes, kParkedSlots + i)]);
  gCurrentHeli = &gHeliRecs[TableWord(bytes, kCurrentSlot)];
  const int32_t autopilot = TableWord(bytes, kAutopilotSlot);
  gAutopilotHeli = autopilot == kNoSlot ? nullptr : &gHeliRecs[autopilot];
  SeatPlayer(TableWord(bytes, kCameraMode));
}

// Save encodes and writes the chunk; load reads and checks it into gKept, logging the reason and
// changing nothing on refusal; apply restores from gKept and empties it; discard only empties it.
void RegisterHeliChunk() {
  RegisterWorldChunkOwner({WorldChunkOrder::kHelicopters, "helicopters",
                           [](RecordFile& file) {
                             std::vector<uint8_t> bytes = EncodeHeliChunk();
                             return file.WriteChunk(kHeliTag, bytes.data(), bytes.size()) == 1;
                           },
                           [](RecordFile& file) {
                             std::string error;
                             std::vector<uint8_t> bytes;
                             if (ReadHeliChunk(file, bytes, error) && CheckHeliChunk(bytes, error)) {
                               gKept = std::move(bytes);
                               return true;
                             }
                             DebugPrintf("The saved helicopters are refused: %s\n", error.c_str());
                             return false;
                           },
                           [] { ApplyHeliChunk(gKept); gKept.clear(); },
                           [] { gKept.clear(); }});
}
