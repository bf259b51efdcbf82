#pragma once
#include <cstdint>
#include <string>

#include "imagefiles/ControlImages.h"

// A catalog page's picture: a side view of one helicopter model against the sky over an
// airfield, its name across the bottom. The look of each model's craft: its size, the
// ramp its body is painted in and whether it has two engines or floats.
struct CatalogHeliLook {
  std::string name;
  double length = 1.0;  // of the body, as a share of the largest
  uint8_t paintRamp = 0;
  bool twinEngine = false;
  bool floats = false;
};

constexpr int32_t kCatalogPictureWidth = 440;
constexpr int32_t kCatalogPictureHeight = 226;

ControlImage DrawCatalogHeliPicture(const CatalogHeliLook& look);
