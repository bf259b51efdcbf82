#pragma once
#include <cstdint>

#include "pel3d/math/Vec3.h"

// The crackle of the nearest fire (sound effect 13, looping), heard within 50 cells (as
// CellDistance2D measures them) of the listener.

constexpr int32_t kFireSoundEffect = 13;
constexpr int32_t kFireSoundReach = 50;

enum class FireSoundAction { kNone, kPlay, kAim, kStop };

// What the sound does this frame: whether any fire lives, whether the sound plays, and the
// nearest fire's distance.
FireSoundAction ChooseFireSound(bool anyFire, bool playing, int32_t nearest);

// Plays, re-aims or stops the sound for this frame's nearest fire.
void UpdateFireSound(bool anyFire, int32_t nearest, const Vec3& place);
