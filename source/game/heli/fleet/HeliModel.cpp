/*
 * Fills the model table with built-in defaults at startup through the constexpr DefaultModel: one
 * row per model from the seat and tail-rotor tables plus a few per-model exceptions. FindHeliModel
 * gives bounds-checked access to the rows.
 */
#include "game/heli/fleet/HeliModel.h"

#include <cstddef>

namespace {

constexpr Fixedpoint Fix(int32_t whole) { return whole * kFixedOne; }

// Seat counts by model; each becomes the cabin capacity given to HeliCabin::Reset on reset and on
// restore.
constexpr int32_t kSeats[kHeliModelCount] = {4, 4, 1, 14, 2, 7, 13, 7, 4};
constexpr Vec3 kTailRotorOffsets[kHeliModelCount] = {
    {35000, 524288, -1638400},   {35000, 524288, -1310720},  {157286, 753664, -1749811},
    {-26214, 720896, -1900544},  {-26214, 399769, -1192755}, {-26214, 655360, -1507328},
    {0, 360448, -1449656},       {0, 360448, -1449656},      {0, 360448, -1449656},
};

constexpr HeliModel DefaultModel(int32_t model) {
  HeliModel row;
  row.seats = kSeats[model];
  // Models 0 and 1 hold 1000 water units, every other model 2000.
  row.waterCapacity = model < 2 ? 1000 : 2000;
  row.maxBank = Fix(300);
  row.maxSlide = Fix(250);
  row.maxForward = Fix(300);
  row.maxYaw = Fix(10);
  row.forwardAcceleration = Fix(400);
  row.yawAcceleration = Fix(10);
  row.bankAcceleration = Fix(400);
  row.slideAcceleration = Fix(200);
  row.climbAcceleration = model == 0 ? Fix(2) : Fix(10);
  row.tailRotorOffset = kTailRotorOffsets[model];
  // Only models 7 and 8 hide the tail rotor.
  row.noTailRotor = model >= 7 ? 1 : 0;
  row.fuelCapacity = model == 0 ? Fix(20) : Fix(100);
  row.fuelBurn = model == 0 ? Fix(2000) : Fix(200);
  row.price = 50000;
  row.maxHitPoints = model == 4 ? 100 : 1000;
  row.repairPrice = Fix(1);
  row.fuelPrice = Fix(3);
  return row;
}

}  // namespace

std::array<HeliModel, kHeliModelCount> gHeliModels = {
    DefaultModel(0), DefaultModel(1), DefaultModel(2), DefaultModel(3), DefaultModel(4),
    DefaultModel(5), DefaultModel(6), DefaultModel(7), DefaultModel(8),
};

// Null for a number outside 0..8 instead of an out-of-range read.
const HeliModel* FindHeliModel(int32_t model) {
  if (model < 0 || model >= kHeliModelCount) return nullptr;
  return &gHeliModels[static_cast<size_t>(model)];
}
