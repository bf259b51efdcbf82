#pragma once
#include <array>
#include <cstdint>

#include "pel3d/math/FixedPoint.h"
#include "pel3d/math/Vec3.h"

// What differs between helicopter types: one row per model, 22 words in this order (16.16
// unless marked integer). The flight model names them w0 to w21; the tuning sections write
// them in place.
struct HeliModel {
  int32_t unused = 0;  // w0
  int32_t seats = 0;  // w1, integer: the cabin's capacity
  int32_t waterCapacity = 0;  // w2, integer units
  Fixedpoint maxBank = 0;  // w3
  Fixedpoint maxSlide = 0;  // w4
  Fixedpoint maxForward = 0;  // w5
  Fixedpoint maxYaw = 0;  // w6
  Fixedpoint forwardAcceleration = 0;  // w7
  Fixedpoint yawAcceleration = 0;  // w8
  Fixedpoint bankAcceleration = 0;  // w9
  Fixedpoint slideAcceleration = 0;  // w10
  Fixedpoint climbAcceleration = 0;  // w11
  Vec3 tailRotorOffset;  // w12-w14, from the body
  int32_t noTailRotor = 0;  // w15, integer: the tail rotor is hidden
  Fixedpoint fuelCapacity = 0;  // w16
  Fixedpoint fuelBurn = 0;  // w17
  int32_t price = 0;  // w18, integer
  int32_t maxHitPoints = 0;  // w19, integer
  Fixedpoint repairPrice = 0;  // w20, per hit point
  Fixedpoint fuelPrice = 0;  // w21, per fuel unit
};

constexpr int32_t kHeliModelCount = 9;

// The model table, in model order, holding its defaults until the tuning file is read.
extern std::array<HeliModel, kHeliModelCount> gHeliModels;

// The row of a model number; null for a number outside 0..8.
const HeliModel* FindHeliModel(int32_t model);
