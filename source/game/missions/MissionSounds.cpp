/*
 * Routes mission sounds through a swappable pair of function pointers. By default it plays effects
 * at the frame's camera position and queues them on sound queue 0.
 */
#include "game/missions/MissionSounds.h"

#include "sound/SoundEffects.h"
#include "sound/SoundListener.h"

namespace {

void PlayAtListener(int32_t effect) { PlaySoundEffectAt(effect, FrameCameraPosition(), 0); }

void QueueOnAnnouncements(int32_t effect, uint32_t delayMs) { QueueSoundEffect(0, effect, delayMs); }

constexpr MissionSoundCalls kGameSounds{PlayAtListener, QueueOnAnnouncements};
// Never null, since SetMissionSoundCalls puts the game's calls back for null; the forwarders call
// through it without a check.
const MissionSoundCalls* gCalls = &kGameSounds;

}  // namespace

void SetMissionSoundCalls(const MissionSoundCalls* calls) { gCalls = calls ? calls : &kGameSounds; }

void PlayMissionSound(int32_t effect) { gCalls->play(effect); }

void QueueMissionSound(int32_t effect, uint32_t delayMs) { gCalls->queue(effect, delayMs); }
