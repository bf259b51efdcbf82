/*
 * Implements the recording helicopter services and the rig. StartEffect writes each call as a text
 * line and answers with a record only for a trajectory while the pool is not marked full. Puffs
 * and flashes go through Log, and Numbers reads those lines back by their first word. The rig
 * installs commands, randoms and services, sets kDt and the chase camera and clears the cheats and
 * buffet history. Its destructor removes them all and wipes every helicopter record. Heli resets
 * one record by model and hangs the rig's single body on it.
 */
#include "HeliFlight.h"

#include <sstream>

#include "game/heli/fleet/CheatFlags.h"
#include "game/heli/fleet/HeliModel.h"
#include "game/heli/fleet/HeliTweaks.h"
#include "game/heli/flight/HeliBuffetHistory.h"
#include "game/world/WorldFrameTime.h"
#include "game/world/WorldGlobals.h"

EffectRecord* RecordingHeliServices::StartEffect(int32_t kind, int32_t, int32_t, const Vec3& p, const Vec3& d,
                                                 int32_t level, dyobj* owner, Fixedpoint value, int32_t missionId) {
  std::ostringstream line;
  line << "effect " << kind << " at " << p.x << ' ' << p.y << ' ' << p.z << " along " << d.x << ' ' << d.y << ' '
       << d.z << " level " << level << " value " << value;
  // The mission is written only when there is one, so lines without a mission stay unchanged.
  if (missionId != kNoMission) line << " mission " << missionId;
  calls.push_back(line.str());
  // A full pool answers null even for a trajectory, and any other kind is logged but gets no
  // record.
  if (poolFull) return nullptr;
  if (kind != kEffectTrajectory) return nullptr;
  // The one trajectory record is rebuilt on each call, with the given value as its speed and the
  // rig-owned object placed at the start point.
  trajectory = EffectRecord{};
  trajectory.typeWord = kEffectInUse | kEffectTrajectoryBit;
  trajectory.speed = value;
  trajectory.direction = d;
  trajectory.owner = owner;
  trajectoryObject.position = p;
  trajectory.object = &trajectoryObject;
  return &trajectory;
}

void RecordingHeliServices::AddPuff(int32_t, int32_t, const Vec3& p, int32_t kind) { Log("puff", kind, p); }

void RecordingHeliServices::AddFlash(int32_t, int32_t, const Vec3& offset, int32_t kind) {
  Log("flash", kind, offset);
}

void RecordingHeliServices::Log(const std::string& kind, int32_t number, const Vec3& p) {
  std::ostringstream line;
  line << kind << ' ' << number << " at " << p.x << ' ' << p.y << ' ' << p.z;
  calls.push_back(line.str());
}

std::vector<int32_t> RecordingHeliServices::Numbers(const std::string& kind) const {
  std::vector<int32_t> numbers;
  for (const std::string& line : calls) {
    std::istringstream in(line);
    std::string word;
    int32_t number = 0;
    // Lines whose second word is not a number fail the read and are skipped, as are lines of
    // another kind.
    if (in >> word >> number && word == kind) numbers.push_back(number);
  }
  return numbers;
}

HeliRig::HeliRig() {
  // Installs the scripted command, random and service sources that the flight code reads through
  // global setters.
  SetCommandStateSource(&commands);
  SetGameRandomSource(&random);
  InstallHeliServices(&services);
  FrameStep = kDt;
  gCameraMode = kCameraChase;
  ClearCheatFlags();
  ClearHeliBuffet();
}

HeliRig::~HeliRig() {
  SetCommandStateSource(nullptr);
  SetGameRandomSource(nullptr);
  InstallHeliServices(nullptr);
  gCameraMode = CMODE_PERSON;
  // No record may keep a part that the rig owned.
  gHeliRecs.fill(HeliRec{});
}

HeliRec& HeliRig::Heli(int32_t model, bool player) {
  // Each call wipes the record found for the model. The rig has one body, so a later call moves
  // that body to the new record.
  heli = FindHeliByModel(model);
  *heli = HeliRec{};
  heli->model = model;
  heli->flags = player ? kHeliPlayerControl : 0;
  heli->hitPoints = gHeliModels[static_cast<size_t>(model)].maxHitPoints;
  heli->fuel = gHeliModels[static_cast<size_t>(model)].fuelCapacity;
  heli->cabin.Reset(gHeliModels[static_cast<size_t>(model)].seats);
  body.body = &bodyShape;
  // The body's owner index is the model number.
  body.ownerIndex = static_cast<uint16_t>(model);
  MatrixIdentity(body.orientation);
  heli->parts[kHeliPartBody] = &body;
  return *heli;
}
