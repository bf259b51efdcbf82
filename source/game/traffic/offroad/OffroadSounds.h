#pragma once
#include <cstdint>

#include "pel3d/math/Vec3.h"

// The looping sounds of the train and the planes, heard within 1920.0 of the camera and
// turned down with the distance: d / 1920.0 x -4000.
constexpr Fixedpoint kVehicleSoundReach = 1920 * kFixedOne;

Fixedpoint DistanceFromCamera(const Vec3& position);
// With on: starts the sound looping at the position unless it plays, else moves it there,
// and sets its volume by the distance; otherwise stops it when it plays.
void LoopedSoundAt(int32_t number, const Vec3& position, Fixedpoint distance, bool on);
