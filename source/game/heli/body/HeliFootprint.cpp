#include "game/heli/body/HeliFootprint.h"

#include <algorithm>
#include <cstdlib>

#include "pel3d/bodies/Body.h"

namespace {

struct Span {
  Fixedpoint low = 0;
  Fixedpoint high = 0;
};

Fixedpoint Gap(const Span& span, Fixedpoint at) {
  if (at < span.low) return span.low - at;
  if (at > span.high) return at - span.high;
  return 0;
}

}  // namespace

Fixedpoint FootprintGap(const dyobj& body, const Vec3& point) {
  const Vec3 way{WrappedWay(body.position.x, point.x), 0, WrappedWay(body.position.z, point.z)};
  const Body* mesh = body.body;
  if (!mesh || mesh->vertexCount <= 0 || !mesh->vertices) {
    const Span square{-body.radius, body.radius};
    return std::max(Gap(square, way.x), Gap(square, way.z));
  }
  // Into the body's frame: the orientation turns body axes into the world's, so its
  // transpose turns the way back.
  const Matrix& m = body.orientation;
  const Fixedpoint x = wrap32::Add(FixMul(way.x, m[0]), FixMul(way.z, m[8]));
  const Fixedpoint z = wrap32::Add(FixMul(way.x, m[2]), FixMul(way.z, m[10]));
  Span across{mesh->vertices[0].x, mesh->vertices[0].x};
  Span along{mesh->vertices[0].z, mesh->vertices[0].z};
  for (int32_t i = 1; i < mesh->vertexCount; ++i) {
    const Vec3& v = mesh->vertices[i];
    across = {std::min(across.low, v.x), std::max(across.high, v.x)};
    along = {std::min(along.low, v.z), std::max(along.high, v.z)};
  }
  return std::max(Gap(across, x), Gap(along, z));
}

bool WithinHeightReach(const dyobj& body, Fixedpoint height, Fixedpoint walkerRadius) {
  return std::llabs(int64_t{body.position.y} - height) <= int64_t{body.radius} + walkerRadius;
}

dyobj* HeliBodyEntered(const Vec3& from, const Vec3& to, Fixedpoint walkerRadius) {
  // A long frame's stride may pass over a footprint without ending in it: the stride is
  // tried at points no more than a unit apart.
  const int64_t wayX = WrappedWay(from.x, to.x);
  const int64_t wayZ = WrappedWay(from.z, to.z);
  const int64_t points = std::max(std::llabs(wayX), std::llabs(wayZ)) / kFixedOne + 1;
  for (int64_t i = 1; i <= points; ++i) {
    const Vec3 point{WrapToWorld(static_cast<Fixedpoint>(from.x + wayX * i / points)), to.y,
                     WrapToWorld(static_cast<Fixedpoint>(from.z + wayZ * i / points))};
    dyobj* entered = FindHeliBodyNear(point, [&](const dyobj& body) {
      return WithinHeightReach(body, to.y, walkerRadius) && FootprintGap(body, point) == 0 &&
             FootprintGap(body, from) > 0;
    });
    if (entered) return entered;
  }
  return nullptr;
}
