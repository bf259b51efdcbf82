/*
 * Holds one dial needle's value and turns it into an end point. SetValue only clamps the value and
 * marks the needle dirty; the end point moves only when ComputeEnd is called, and NeedleRect then
 * gives the box to redraw.
 */
#include "screens/cockpit/NeedleGauge.h"

#include <algorithm>
#include <cmath>

namespace {

// Degrees to radians as the dials have always turned them.
constexpr double kRadiansPerDegree = 0.017453;

}  // namespace

NeedleGauge::NeedleGauge() { ComputeEnd(); }

NeedleGauge::NeedleGauge(const dashboard::GaugeShape& shape)
    : direction(shape.direction),
      maximum(shape.maximum),
      startAngle(shape.startAngle),
      length(shape.length),
      width(shape.width),
      scale(shape.scale),
      centreX(shape.centreX),
      centreY(shape.centreY) {
  ComputeEnd();
}

bool NeedleGauge::SetValue(int32_t newValue) {
  // Only the top is clamped, so a negative value is stored as it is.
  newValue = std::min(newValue, maximum);
  if (newValue == value) return false;
  value = newValue;
  dirty = 1;
  return true;
}

void NeedleGauge::ComputeEnd() {
  const float turn = static_cast<float>(direction) * static_cast<float>(value) * scale;
  // With start angle 180, direction -1, value 90 and scale 1, the turn is -90, so the needle
  // points at 90 degrees, straight up.
  const double radians = static_cast<double>(startAngle + static_cast<int32_t>(turn)) * kRadiansPerDegree;
  endX = centreX + static_cast<int32_t>(std::cos(radians) * length);
  // Subtracted because screen y grows downward while angles grow counter-clockwise.
  endY = centreY - static_cast<int32_t>(std::sin(radians) * length);
}

platform::Rect NeedleGauge::NeedleRect() const {
  return {std::min(centreX, endX) - width, std::min(centreY, endY) - width, std::max(centreX, endX) + width,
          std::max(centreY, endY) + width};
}
