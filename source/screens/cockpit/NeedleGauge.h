#pragma once
#include <cstdint>

#include "platform/window/WindowMessages.h"
#include "screens/cockpit/DashboardLayout.h"

// One needle of a dial: its value and how the value turns into the needle's end point.
// Angles are whole degrees, 0 pointing right and growing counter-clockwise on screen; the
// needle points at start angle + truncate(direction x value x scale).
struct NeedleGauge {
  // A spare needle: maximum 10000, length 2, width 1, scale 1.0, colour 63, at (0, 0).
  NeedleGauge();
  explicit NeedleGauge(const dashboard::GaugeShape& shape);

  // Values above the maximum show the maximum (no lower limit). The needle is dirty when
  // the stored value changed; true then.
  bool SetValue(int32_t newValue);
  // The end point for the current value.
  void ComputeEnd();
  // The box of centre and end point grown by the pen width on every side: all the
  // needle covers when drawn.
  platform::Rect NeedleRect() const;

  int32_t dirty = 1;
  int32_t value = 0;
  int32_t direction = -1;
  int32_t maximum = 10000;
  int32_t startAngle = 0;
  int32_t length = 2;
  int32_t width = 1;
  float scale = 1.0f;
  int32_t centreX = 0;
  int32_t centreY = 0;
  int32_t endX = 0;
  int32_t endY = 0;
  int32_t colour = dashboard::kNeedleColour;
};
