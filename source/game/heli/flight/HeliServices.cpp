/*
 * Forwards each flight-model service to the game's global sound, effect, puff, flash and fire
 * functions, and lets a replacement object be installed in its place. GetHeliServices hands out
 * the installed object, or a static forwarding one while none is installed.
 */
#include "game/heli/flight/HeliServices.h"

#include "game/effects/Effects.h"
#include "game/fire/PointInFire.h"
#include "game/effects/Puffs.h"
#include "sound/SoundEffects.h"

namespace {

HeliServices gForwarding;
// Null means the forwarding object serves; InstallHeliServices(nullptr) returns to it.
HeliServices* gInstalled = nullptr;

}  // namespace

void HeliServices::PlaySound(int32_t number, const Vec3& position) { PlaySoundEffectAt(number, position, 0); }

bool HeliServices::IsSoundPlaying(int32_t number) { return IsSoundEffectPlaying(number) != 0; }

// The same call as PlaySound, with kEffectLoop in place of 0 as its last argument.
void HeliServices::LoopSound(int32_t number, const Vec3& position) { PlaySoundEffectAt(number, position, kEffectLoop); }

void HeliServices::SetSoundVolume(int32_t number, int32_t offset) { SetSoundEffectVolume(number, offset); }

void HeliServices::ShiftSoundPitch(int32_t number, int32_t delta) { ShiftSoundEffectPitch(number, delta); }

void HeliServices::StopSound(int32_t number) { StopSoundEffect(number); }

EffectRecord* HeliServices::StartEffect(int32_t kind, int32_t cellX, int32_t cellY, const Vec3& position,
                                        const Vec3& direction, int32_t level, dyobj* owner, Fixedpoint value,
                                        int32_t missionId) {
  // The global scope prefix reaches the free function; without it the call would name this member
  // and recurse.
  return ::StartEffect(kind, cellX, cellY, position, direction, level, owner, value, missionId);
}

void HeliServices::ReplaceSound(int32_t number, const char* fileName) { ReplaceSoundEffect(number, fileName); }

void HeliServices::AddPuff(int32_t cellX, int32_t cellY, const Vec3& position, int32_t kind) {
  ::AddPuff(cellX, cellY, position, kind);
}

void HeliServices::AddFlash(int32_t cellX, int32_t cellY, const Vec3& offset, int32_t kind) {
  ::AddFlash(cellX, cellY, offset, kind, -1);
}

// The fire query takes separate coordinates.
Fixedpoint HeliServices::PointInFire(const Vec3& position) { return ::PointInFire(position.x, position.y, position.z); }

void InstallHeliServices(HeliServices* services) { gInstalled = services; }

HeliServices& GetHeliServices() { return gInstalled ? *gInstalled : gForwarding; }
