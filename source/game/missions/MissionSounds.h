#pragma once
#include <cstdint>

// The sounds of missions and awards: effects played at the listener and the spoken pieces of
// an announcement on sound queue 0. Tests put recorders in their place.
struct MissionSoundCalls {
  void (*play)(int32_t effect);
  void (*queue)(int32_t effect, uint32_t delayMs);
};

// Null brings the game's own sounds back.
void SetMissionSoundCalls(const MissionSoundCalls* calls);

void PlayMissionSound(int32_t effect);
void QueueMissionSound(int32_t effect, uint32_t delayMs);
