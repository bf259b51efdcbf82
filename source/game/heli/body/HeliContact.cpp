#include "game/heli/body/HeliContact.h"

#include "Drovane/base/GameRandom.h"
#include "game/heli/fleet/CheatFlags.h"
#include "game/heli/body/HeliFlash.h"
#include "game/heli/flight/HeliHeights.h"
#include "game/heli/fleet/HeliModel.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/heli/flight/HeliServices.h"
#include "game/heli/fleet/HeliTweaks.h"
#include "game/heli/body/HeliWreckNotice.h"
#include "game/city/CellRecords.h"
#include "game/world/WorldGlobals.h"

namespace {

constexpr int32_t kScrape = 4;  // hit points a scrape costs
constexpr int32_t kHitSound = 1;
constexpr int32_t kSplashSound = 15;
constexpr int32_t kSplashPuff = 9;
constexpr int32_t kDustPuff = 1;
constexpr Fixedpoint kControlLoss = 13107;  // 0.2 s
constexpr Fixedpoint kCockpitFlashUp = 5 * kFixedOne;
constexpr int32_t kCockpitFlashAhead = 8;
// A roof no higher than this above the body is one it came down on.
constexpr Fixedpoint kLandingReach = 2 * kFixedOne;

bool InContactStates(const HeliRec& heli) { return heli.state >= kHeliFlying && heli.state <= kHeliClimbingOff; }

// Every loss costs 4 D more with the tank exactly empty.
void Lose(HeliRec& heli, int32_t points, HeliHurt hurt) {
  if (CheatOn(kCheatNoDamage)) return;
  heli.hitPoints -= points;
  NoteHeliHurt(heli, hurt, points);
  if (heli.fuel == 0) heli.hitPoints -= 4 * gHeliDamage.buildingDamage;
}

// A knock sets the forward and slide rates to a random quarter of their limits either way
// or nothing.
void Kick(HeliRec& heli, const HeliModel& model) {
  heli.forwardRate = (1 - GameRand() % 3) * (model.maxForward >> 2);
  heli.slideRate = (1 - GameRand() % 3) * (model.maxSlide >> 2);
}

void Splash(HeliRec& heli, const HeliModel& model, dyobj& body) {
  body.position.y = heli.groundHeight;
  Lose(heli, kScrape, kHurtWater);
  HeliServices& services = GetHeliServices();
  services.AddPuff(heli.cellX, heli.cellY, body.position, kSplashPuff);
  if (!services.IsSoundPlaying(kSplashSound)) services.PlaySound(kSplashSound, body.position);
  Kick(heli, model);
}

void Scrape(HeliRec& heli, const HeliModel& model, dyobj& body) {
  body.position.y = heli.groundHeight;
  Lose(heli, kScrape, kHurtGround);
  GetHeliServices().AddPuff(heli.cellX, heli.cellY, body.position, kDustPuff);
  GetHeliServices().PlaySound(kHitSound, body.position);
  Kick(heli, model);
}

void Graze(HeliRec& heli, const HeliModel& model, dyobj& body) {
  Lose(heli, kScrape, kHurtBuilding);
  FlashAtBody(heli, body, 1);
  GetHeliServices().PlaySound(kHitSound, body.position);
  Kick(heli, model);
}

// The roof's normal in the body's own axes: its x across, its z along the heading.
Vec3 NormalInBody(const Vec3& n, const Matrix& m) {
  return Vec3{FixMul(m[0], n.x) + FixMul(m[4], n.y) + FixMul(m[8], n.z),
              FixMul(m[1], n.x) + FixMul(m[5], n.y) + FixMul(m[9], n.z),
              FixMul(m[2], n.x) + FixMul(m[6], n.y) + FixMul(m[10], n.z)};
}

// The ground, or a roof whose top is just above the body: what the body came down on.
bool OnTop(const HeliRec& heli, const dyobj& body) {
  return heli.roofObject == nullptr || int64_t{heli.topHeight} - body.position.y <= kLandingReach;
}

// Down at the ground, whatever roof stands near enough to count as the top.
bool AtGround(const HeliRec& heli, const dyobj& body) {
  return int64_t{body.position.y} - heli.groundHeight <= kLandingReach;
}

// Coming down onto the ground, or onto a roof just below the body, faster than a touchdown
// allows; anything else below a roof is a building struck from the side. Set down hard
// beside a building, the helicopter struck the ground: the player is told so.
HeliHurt StrikeHurt(const HeliRec& heli, const dyobj& body) {
  const bool cameDown = OnTop(heli, body) || AtGround(heli, body);
  return cameDown && heli.verticalSpeed < 0 ? kHurtHardLanding : kHurtBuilding;
}

// The ground or the roof the body came down on is where it stands after the strike. Left
// inside a roof, with its climb gone below the top, it was struck again the very tick the
// controls came back, before a key was read, and again until it was wrecked.
void StandOnTop(const HeliRec& heli, dyobj& body) {
  if (OnTop(heli, body) && body.position.y < heli.topHeight) body.position.y = heli.topHeight;
  if (body.position.y < heli.groundHeight) body.position.y = heli.groundHeight;
}

// Below a roof: the full damage, and the roof throws the helicopter back out along its
// normal while the controls are gone for a moment.
void StrikeRoof(HeliRec& heli, const HeliModel& model, dyobj& body) {
  Lose(heli, gHeliDamage.buildingDamage, StrikeHurt(heli, body));
  StandOnTop(heli, body);
  // The normal points from the body toward the roof; both rates throw the body the other
  // way (a positive slide carries the body along its own x).
  const Vec3 n = NormalInBody(heli.roofNormal, body.orientation);
  heli.forwardRate = -FixMul(model.maxForward, n.z);
  heli.slideRate = -FixMul(model.maxSlide, n.x);
  heli.controlLossTimer = kControlLoss;
  GetHeliServices().PlaySound(kHitSound, body.position);
  if (gCameraMode != kCameraCockpit) {
    FlashAtBody(heli, body, 1);
    return;
  }
  const Vec3 ahead{body.position.x + kCockpitFlashAhead * heli.heading.x, body.position.y + kCockpitFlashUp,
                   body.position.z + kCockpitFlashAhead * heli.heading.z};
  FlashAt(heli, ahead, 2);
}

}  // namespace

void HeliContact(HeliRec& heli) {
  dyobj* body = HeliBody(heli);
  const HeliModel* model = FindHeliModel(heli.model);
  if (body == nullptr || model == nullptr || !InContactStates(heli)) return;
  const bool belowGround = body->position.y < heli.groundHeight;
  if (belowGround && heli.overWater) {
    Splash(heli, *model, *body);
  } else if (belowGround && !heli.landable) {
    Scrape(heli, *model, *body);
  } else if (body->position.y >= heli.topHeight || heli.controlLossTimer > 0) {
    if (HeliBuildingHit(heli) == 1) Graze(heli, *model, *body);
  } else {
    StrikeRoof(heli, *model, *body);
  }
}
