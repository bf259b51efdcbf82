/*
 * Holds the AutoSounds the autos call: a default that plays through the sound effects, or an
 * installed replacement.
 */
#include "game/traffic/AutoSounds.h"

#include "sound/SoundEffects.h"

namespace {

AutoSounds gPlaying;
AutoSounds* gInstalled = &gPlaying;

}  // namespace

void AutoSounds::Play(int32_t number, const Vec3& position) { PlaySoundEffectAt(number, position, 0); }

bool AutoSounds::IsPlaying(int32_t number) { return IsSoundEffectPlaying(number) != 0; }

// Null restores the default, so GetAutoSounds never meets a null pointer.
void InstallAutoSounds(AutoSounds* sounds) { gInstalled = sounds ? sounds : &gPlaying; }

AutoSounds& GetAutoSounds() { return *gInstalled; }
