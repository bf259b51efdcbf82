/*
 * The default AutoSounds forwards every call to the sound-effect functions. A file-static pointer
 * picks which instance GetAutoSounds returns, and it falls back to a file-static default object,
 * so it is never null.
 */
#include "game/traffic/autos/AutoSounds.h"

#include "sound/SoundEffects.h"

namespace {

AutoSounds gPlaying;
AutoSounds* gInstalled = &gPlaying;

}  // namespace

// Flag 0 plays the effect once; Loop passes kEffectLoop instead.
void AutoSounds::Play(int32_t number, const Vec3& position) { PlaySoundEffectAt(number, position, 0); }

bool AutoSounds::IsPlaying(int32_t number) { return IsSoundEffectPlaying(number) != 0; }

void AutoSounds::Loop(int32_t number, const Vec3& position) { PlaySoundEffectAt(number, position, kEffectLoop); }

void AutoSounds::Move(int32_t number, const Vec3& position) { UpdateSoundEffectPosition(number, position); }

void AutoSounds::SetVolume(int32_t number, int32_t offset) { SetSoundEffectVolume(number, offset); }

void AutoSounds::Stop(int32_t number) { StopSoundEffect(number); }

// Null restores the default, so GetAutoSounds can always dereference gInstalled.
void InstallAutoSounds(AutoSounds* sounds) { gInstalled = sounds ? sounds : &gPlaying; }

AutoSounds& GetAutoSounds() { return *gInstalled; }
