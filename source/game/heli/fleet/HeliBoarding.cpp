/*
 * Moves control between the player and the parked table through gCurrentHeli, gAutopilotHeli, the
 * camera mode and a one-shot leave request. A world start runs ParkHelicoptersAtStart and later
 * HandPlayerControls. The controls step polls TakeLeaveRequest, and stepping out ends in
 * PlayerLeftHeli, which parks the helicopter and makes the person appear beside it.
 */
#include "game/heli/fleet/HeliBoarding.h"

#include "game/GameSwitches.h"
#include "game/camera/Camera.h"
#include "game/career/GameState.h"
#include "game/heli/fleet/HeliModel.h"
#include "game/heli/body/HeliPartVisibility.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/heli/flight/HeliTick.h"
#include "game/heli/fleet/ParkedHelis.h"
#include "game/city/CellRecords.h"
#include "game/city/CitySites.h"
#include "game/people/PeopleServices.h"
#include "game/world/WorldGlobals.h"
#include "pel3d/math/Wrap32.h"

namespace {

constexpr int32_t kAirBaseSlot = 2;
// How far to the helicopter's right the person appears, 8.0 in fixed point.
constexpr Fixedpoint kPersonBeside = 8 * kFixedOne;

// Set only by RequestLeaveHeli. It is cleared when taken, on boarding and at each start, so an old
// request never carries into a new flight or world.
bool gLeaveRequested = false;

void PlaceOwnedHelicopters() {
  for (int32_t slot = 0; slot < kHeliModelCount; ++slot) {
    HeliRec& heli = gHeliRecs[slot];
    // The player's helicopter already stands on the start site, so it is skipped here.
    if (&heli == gCurrentHeli) continue;
    heli.flags &= ~kHeliPlayerControl;
    // When the city has an air base pad (x at or above 0), the air base's model is placed there
    // and made owned, whether it was owned before or not. Other models are placed only when owned.
    if (slot == kAirBaseSlot && gCitySites.airBasePad.x >= 0) {
      HeliPlace(heli, gCitySites.airBasePad.x, gCitySites.airBasePad.y);
      AddOwnedHeli(slot);
    } else if (OwnsHeli(slot)) {
      const TileSite pad = FindFreeHelipad();
      HeliPlace(heli, pad.x, pad.y);
    }
  }
}

}  // namespace

void ParkHelicoptersAtStart(int32_t restart) {
  if (restart) ClearParkedHelis();
  gLeaveRequested = false;
  HeliRec& player = gHeliRecs[kStartingHeliModel];
  gCurrentHeli = &player;
  gAutopilotHeli = gGameSwitches.autopilot ? gCurrentHeli : nullptr;
  HeliPlace(player, gCitySites.start.x, gCitySites.start.y);
  PlaceOwnedHelicopters();
}

void HandPlayerControls() {
  if (gCurrentHeli == nullptr) return;
  // On foot the helicopter keeps its parked place and only loses the control flag.
  if (gCameraMode == CMODE_PERSON) {
    gCurrentHeli->flags &= ~kHeliPlayerControl;
    return;
  }
  UnparkHeli(*gCurrentHeli);
  gCurrentHeli->flags |= kHeliPlayerControl;
}

void HeliBoard(HeliRec& heli) {
  UnparkHeli(heli);
  gCurrentHeli = &heli;
  if (gGameSwitches.autopilot) gAutopilotHeli = &heli;  // the autopilot flies what the player boards
  heli.flags |= kHeliPlayerControl;
  ShowWreckParts(heli, true);
  // Marked occupied, so the person on foot cannot board it while the player sits in it.
  heli.occupiedWord = 1;
  gCameraMode = kCameraChase;
  gLeaveRequested = false;
  // Runs after the flags and the camera are set, so this first tick already sees the helicopter
  // under player control.
  HeliTick(heli);
}

void RequestLeaveHeli() {
  // Only a landed helicopter seen from outside the person view can be left; otherwise the command
  // is dropped.
  if (gCurrentHeli != nullptr && gCurrentHeli->state == kHeliLanded && gCameraMode != CMODE_PERSON)
    gLeaveRequested = true;
}

bool TakeLeaveRequest() {
  const bool requested = gLeaveRequested;
  gLeaveRequested = false;
  return requested;
}

void PlayerLeftHeli(HeliRec& heli) {
  const dyobj* body = HeliBody(heli);
  ParkHeliWhereItStands(heli);
  // Left empty: the person on foot may board it again.
  heli.occupiedWord = 0;
  gCameraMode = CMODE_PERSON;
  if (body == nullptr) return;
  // The right of a helicopter heading h is the heading turned a quarter clockwise.
  const Vec3 right{heli.heading.z, 0, wrap32::Neg(heli.heading.x)};
  // The person stands at the body's height. Each right component is scaled by 8.0, so a unit
  // heading puts the person 8.0 away.
  const Vec3 person{body->position.x + FixMul(right.x, kPersonBeside), body->position.y,
                    body->position.z + FixMul(right.z, kPersonBeside)};
  PersonCameraPoint(person, heli.headingAngle);
  P3PersonUserAppear(person, heli.headingAngle);
}
