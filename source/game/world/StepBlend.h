#pragma once
#include <cstdint>
#include <cstdlib>

#include "game/city/CellMap.h"
#include "game/world/WorldStepClock.h"
#include "pel3d/math/Vec3.h"
#include "pel3d/math/Wrap32.h"

// A drawn frame shows what moves between the world's last two steps. Nothing the world moves
// goes as far as this in one step (it would fly at 1000 units a second): a thing that went
// further was put there, and is drawn where it stands.
constexpr int64_t kFarthestStepMove = int64_t{1000} * kWorldStep;

// The point part of the way (16.16 share, 0 to 1.0) from one step's place to the next, the
// short way across the world's wrap; false, with `to` given, when the way is longer than any
// step's move.
inline bool BlendStepPoint(const Vec3& from, const Vec3& to, Fixedpoint share, Vec3& result) {
  const Vec3 way{WrappedWay(from.x, to.x), wrap32::Sub(to.y, from.y), WrappedWay(from.z, to.z)};
  result = to;
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(int64_t{way[axis]}) > kFarthestStepMove) return false;
  }
  const auto part = [share](Fixedpoint length) { return static_cast<Fixedpoint>(int64_t{length} * share >> 16); };
  result = {WrapToWorld(wrap32::Add(from.x, part(way.x))), wrap32::Add(from.y, part(way.y)),
            WrapToWorld(wrap32::Add(from.z, part(way.z)))};
  return true;
}
