#include "pel3d/math/OrientationBlend.h"

#include <algorithm>
#include <cmath>

namespace {

struct Axis {
  double x = 0;
  double y = 0;
  double z = 0;
};

double Dot(const Axis& a, const Axis& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
double Length(const Axis& a) { return std::sqrt(Dot(a, a)); }

Axis Column(const Matrix& m, int column) {
  constexpr double kOne = kFixedOne;
  return {m[static_cast<std::size_t>(column)] / kOne, m[static_cast<std::size_t>(4 + column)] / kOne,
          m[static_cast<std::size_t>(8 + column)] / kOne};
}

// The axis less its part along the unit axis.
Axis Without(const Axis& axis, const Axis& unit) {
  const double along = Dot(axis, unit);
  return {axis.x - along * unit.x, axis.y - along * unit.y, axis.z - along * unit.z};
}

// The unit axis the share of the way round from one unit axis to another, at an even turn:
// a turn about one line turns every axis across it by the share of its angle.
Axis TurnedPart(const Axis& from, const Axis& to, double share) {
  const double cosine = std::clamp(Dot(from, to), -1.0, 1.0);
  const double angle = std::acos(cosine);
  const double sine = std::sin(angle);
  if (sine < 1e-9) return to;
  const double a = std::sin((1 - share) * angle) / sine;
  const double b = std::sin(share * angle) / sine;
  return {a * from.x + b * to.x, a * from.y + b * to.y, a * from.z + b * to.z};
}

Axis Scaled(const Axis& axis, double length) {
  const double now = Length(axis);
  if (now == 0) return axis;
  return {axis.x * length / now, axis.y * length / now, axis.z * length / now};
}

void SetColumn(Matrix& m, int column, const Axis& axis) {
  constexpr double kOne = kFixedOne;
  m[static_cast<std::size_t>(column)] = static_cast<Fixedpoint>(std::lround(axis.x * kOne));
  m[static_cast<std::size_t>(4 + column)] = static_cast<Fixedpoint>(std::lround(axis.y * kOne));
  m[static_cast<std::size_t>(8 + column)] = static_cast<Fixedpoint>(std::lround(axis.z * kOne));
}

bool SameTurn(const Matrix& a, const Matrix& b) {
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      if (a[static_cast<std::size_t>(4 * row + column)] != b[static_cast<std::size_t>(4 * row + column)]) return false;
    }
  }
  return true;
}

// Two rotations part by less than a quarter turn where the cosine of the angle between
// them, (trace(from' to) - 1) / 2, is positive; the axes' lengths divided out first.
bool WithinQuarterTurn(const Axis (&from)[3], const Axis (&to)[3]) {
  double trace = 0;
  for (int i = 0; i < 3; ++i) {
    const double lengths = Length(from[i]) * Length(to[i]);
    if (lengths == 0) return false;
    trace += Dot(from[i], to[i]) / lengths;
  }
  return trace > 1.0;
}

}  // namespace

bool BlendOrientation(const Matrix& from, const Matrix& to, Fixedpoint share, Matrix& result) {
  result = to;
  if (SameTurn(from, to)) return true;
  const Axis fromAxes[3] = {Column(from, 0), Column(from, 1), Column(from, 2)};
  const Axis toAxes[3] = {Column(to, 0), Column(to, 1), Column(to, 2)};
  if (!WithinQuarterTurn(fromAxes, toAxes)) return false;
  const double t = static_cast<double>(share) / kFixedOne;
  Axis blended[3];
  double lengths[3];
  for (int i = 0; i < 3; ++i) {
    const double fromLength = Length(fromAxes[i]);
    const double toLength = Length(toAxes[i]);
    blended[i] = TurnedPart(Scaled(fromAxes[i], 1.0), Scaled(toAxes[i], 1.0), t);
    lengths[i] = fromLength + (toLength - fromLength) * t;
  }
  // Square again, the first axis leading: the second loses its part along the first, the
  // third its parts along both, so the handedness stays what the two turns had.
  const Axis first = Scaled(blended[0], 1.0);
  const Axis second = Scaled(Without(blended[1], first), 1.0);
  const Axis third = Without(Without(blended[2], first), second);
  SetColumn(result, 0, Scaled(first, lengths[0]));
  SetColumn(result, 1, Scaled(second, lengths[1]));
  SetColumn(result, 2, Scaled(third, lengths[2]));
  return true;
}
