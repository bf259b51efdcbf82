#pragma once
#include <array>
#include <cstdint>

#include "pel3d/math/Matrix.h"
#include "pel3d/math/Vec3.h"

// An axis-aligned box: its lowest and highest corner, 16.16.
struct CullBox {
  Vec3 low;
  Vec3 high;
};

// The view frustum carried into a space that a matrix maps to view space: the four side
// planes of gView, the eye plane z = 0 and, unless it is 0, a depth limit. Each plane is
// brought into the box's space once, so that a box then costs one dot product a plane
// (the box corner farthest along the plane's normal decides) instead of eight
// transformed corners; the world tests every cell of the grid this way each frame.
class FrustumCull {
public:
  // Reads gView's frustum planes: call after ComputeViewFrustum. depthLimit 0 sets no limit.
  FrustumCull(const Matrix& toView, int64_t depthLimit);

  // Whether some point of the box lies inside every side plane, in front of the eye
  // (z above 0) and nearer than the depth limit: the box is hidden when all its corners
  // lie outside one of them. Inline: the world asks it for every cell of the grid.
  bool Meets(const CullBox& box) const {
    for (const LinearForm& side : sides_) {
      if (side.MaxOver(box) < 0) return false;
    }
    if (depth_.MaxOver(box) <= 0) return false;
    return !limited_ || beforeLimit_.MaxOver(box) > 0;
  }

private:
  // value(p) = a . p + b, p in the box's space in 16.16 units; its largest value over a box
  // lies at the corner that takes, on each axis, the high side where a is positive.
  struct LinearForm {
    std::array<double, 3> a{};
    std::array<bool, 3> high{};
    double b = 0;

    double MaxOver(const CullBox& box) const {
      const double x = high[0] ? box.high.x : box.low.x;
      const double y = high[1] ? box.high.y : box.low.y;
      const double z = high[2] ? box.high.z : box.low.z;
      return b + a[0] * x + a[1] * y + a[2] * z;
    }
  };

  static LinearForm ViewForm(const Matrix& toView, double nx, double ny, double nz, double constant);

  std::array<LinearForm, 4> sides_;
  LinearForm depth_;  // z
  LinearForm beforeLimit_;  // depth limit - z
  bool limited_;
};
