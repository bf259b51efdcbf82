#include "game/heli/flight/HeliRotorSound.h"

#include <algorithm>

#include "game/heli/fleet/HeliRec.h"
#include "game/heli/flight/HeliServices.h"
#include "game/city/CellRecords.h"

namespace {

constexpr int32_t kRotorLoopSound = 0;
constexpr int32_t kTopRotorSpeed = 360;
// The rotor at full speed (hundredths of a decibel): it sounds through the whole flight under
// everything else, so it plays this far below the other sounds' level: the spoken words (the
// megaphone, the dispatcher's calls) stand some 10 dB over it, and a siren a few blocks off
// is heard as loud as it.
constexpr int32_t kFlyingRotorVolume = -800;
// A rotor just starting or just stopping is this much quieter (hundredths of a decibel) than
// one at full speed, and plays this many hertz below the file's own rate.
constexpr int32_t kStillRotorVolume = -2400;
constexpr int32_t kStillRotorPitchShift = -8000;
// The wind-down sound after a touchdown lasts 3 s: 38 world steps of 80 ms. Over them the loop
// sinks by this much more, and stays that much lower while the rotor runs down.
constexpr int32_t kWindDownSteps = 38;
constexpr int32_t kWindDownVolume = -1800;

// The player's helicopter as the last step left it: whether its rotor was slowing on the
// ground, and for how many steps.
struct RotorSoundState {
  int32_t lastSpeed = 0;
  int32_t stepsWindingDown = 0;
};

RotorSoundState gRotorSound;

int32_t ShortOfTopSpeed(int32_t rotorSpeed) { return kTopRotorSpeed - std::clamp(rotorSpeed, 0, kTopRotorSpeed); }

bool RotorHeard(const HeliRec& heli) {
  return (heli.flags & kHeliPlayerControl) && heli.state != kHeliWrecked && heli.rotorSpeed > 0;
}

void Silence() {
  HeliServices& services = GetHeliServices();
  if (services.IsSoundPlaying(kRotorLoopSound)) services.StopSound(kRotorLoopSound);
  gRotorSound = {};
}

// Steps the rotor has been slowing on the ground: counted from the touchdown, and forgotten
// as soon as it spins up again or leaves the ground.
void CountWindingDown(const HeliRec& heli) {
  const bool slowing = heli.state == kHeliLanded && heli.rotorSpeed < gRotorSound.lastSpeed;
  gRotorSound.stepsWindingDown = slowing ? std::min(gRotorSound.stepsWindingDown + 1, kWindDownSteps) : 0;
  gRotorSound.lastSpeed = heli.rotorSpeed;
}

}  // namespace

int32_t RotorSoundVolume(int32_t rotorSpeed, int32_t stepsWindingDown) {
  const int32_t steps = std::clamp(stepsWindingDown, 0, kWindDownSteps);
  return kFlyingRotorVolume + kStillRotorVolume * ShortOfTopSpeed(rotorSpeed) / kTopRotorSpeed +
         kWindDownVolume * steps / kWindDownSteps;
}

int32_t RotorSoundPitchShift(int32_t rotorSpeed) {
  return kStillRotorPitchShift * ShortOfTopSpeed(rotorSpeed) / kTopRotorSpeed;
}

void HeliRotorSound(const HeliRec& heli) {
  const dyobj* body = HeliBody(heli);
  if (body == nullptr || !RotorHeard(heli)) {
    Silence();
    return;
  }
  CountWindingDown(heli);
  HeliServices& services = GetHeliServices();
  if (!services.IsSoundPlaying(kRotorLoopSound)) services.LoopSound(kRotorLoopSound, body->position);
  services.ShiftSoundPitch(kRotorLoopSound, RotorSoundPitchShift(heli.rotorSpeed));
  services.SetSoundVolume(kRotorLoopSound, RotorSoundVolume(heli.rotorSpeed, gRotorSound.stepsWindingDown));
}
