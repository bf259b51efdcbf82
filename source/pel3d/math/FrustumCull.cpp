#include "pel3d/math/FrustumCull.h"

#include "pel3d/math/View.h"

FrustumCull::LinearForm FrustumCull::ViewForm(const Matrix& toView, double nx, double ny, double nz,
                                              double constant) {
  // n . (M p + t) + c, with M's 16.16 entries as fractions.
  const std::array<double, 3> n{nx, ny, nz};
  LinearForm form;
  form.b = constant;
  for (int row = 0; row < 3; ++row) {
    const Fixedpoint* r = &toView[static_cast<std::size_t>(4 * row)];
    for (int column = 0; column < 3; ++column) {
      form.a[static_cast<std::size_t>(column)] += n[static_cast<std::size_t>(row)] * r[column] / kFixedOne;
    }
    form.b += n[static_cast<std::size_t>(row)] * r[3];
  }
  for (std::size_t axis = 0; axis < 3; ++axis) form.high[axis] = form.a[axis] > 0;
  return form;
}

FrustumCull::FrustumCull(const Matrix& toView, int64_t depthLimit)
    : depth_(ViewForm(toView, 0, 0, 1, 0)),
      beforeLimit_(ViewForm(toView, 0, 0, -1, static_cast<double>(depthLimit))),
      limited_(depthLimit != 0) {
  // Left and right first: most boxes of a level view that miss it miss it to the side.
  constexpr std::array<FrustumPlane, 4> kOrder{kFrustumLeft, kFrustumRight, kFrustumBottom, kFrustumTop};
  for (std::size_t i = 0; i < sides_.size(); ++i) {
    const Vec3& normal = gView.frustum[kOrder[i]];
    sides_[i] = ViewForm(toView, normal.x, normal.y, normal.z, 0);
  }
}
