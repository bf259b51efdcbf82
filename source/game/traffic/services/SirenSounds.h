#pragma once
#include <array>
#include <cstdint>

#include "pel3d/math/FixedPoint.h"

// The looping sounds of the nearest emergency vehicles: each frame the vehicles lower the
// distance of their sound to how far they are from the camera, and the sounds follow.
enum SirenSound : int32_t { kSirenAmbulance, kSirenFireTruck, kSirenPolice, kSirenSpray, kSirenSounds };

// Beyond this (16.16, 1920.0 units) a siren is silent.
constexpr Fixedpoint kSirenReach = 1920 * kFixedOne;

extern std::array<Fixedpoint, kSirenSounds> gSirenDistances;

// Puts every distance at the reach (each world step, before the vehicles run).
void P3SirenSoundReset();
// Lowers a sound's distance to d when d is nearer.
void P3SirenSoundNear(SirenSound sound, Fixedpoint d);
// Starts, moves and turns down the sounds within reach, stops the others (each world step,
// after the vehicles).
void P3SirenSoundUpdate();
