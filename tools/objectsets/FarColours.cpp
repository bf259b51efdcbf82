#include "objectsets/FarColours.h"

#include <algorithm>
#include <array>
#include <map>

#include "imagefiles/GamePalette.h"
#include "objectsets/BodyShape.h"
#include "objectsets/EngineBitmaps.h"
#include "objectsets/FacadeTiles.h"
#include "objectsets/NightColours.h"
#include "objectsets/ObjectSetIds.h"
#include "pel3d/bodies/ColourRamps.h"

namespace {

constexpr uint32_t kTiled = 0x10000;
constexpr int32_t kFirstRampColour = 10;
constexpr int32_t kLastRampColour = 245;

bool SamplesTexture(uint8_t type) {
  switch (type) {
    case face_type::kTextured:
    case face_type::kFront:
    case face_type::kFence:
    case face_type::kEdgeCorrected:
    case face_type::kGable:
    case face_type::kPerspective:
    case face_type::kTiledAffine:
    case face_type::kTiledPerspective32:
    case face_type::kTiledPerspective16: return true;
    default: return false;
  }
}

struct Region {
  int32_t x0, y0, x1, y1;
};

// The texels the face shows: its tile of a tile set, or the box its corners' fractions span.
Region RegionOf(const FaceDescription& face, const Canvas& canvas) {
  const auto w = static_cast<int32_t>(canvas.width), h = static_cast<int32_t>(canvas.height);
  if (face.texture >= kTiled) {
    const auto tile = static_cast<int32_t>(face.texture & 0xFFFF), side = static_cast<int32_t>(kFacadeTile);
    const int32_t perRow = std::max(1, w / side);
    const int32_t x = tile % perRow * side, y = tile / perRow * side;
    return {x, y, std::min(w, x + side), std::min(h, y + side)};
  }
  if (face.texCoords.empty()) return {0, 0, w, h};
  double u0 = 1, v0 = 1, u1 = 0, v1 = 0;
  for (const auto& pair : face.texCoords) {
    const double u = std::clamp(pair[0] / 65536.0, 0.0, 1.0), v = std::clamp(pair[1] / 65536.0, 0.0, 1.0);
    u0 = std::min(u0, u), u1 = std::max(u1, u), v0 = std::min(v0, v), v1 = std::max(v1, v);
  }
  const auto x0 = static_cast<int32_t>(u0 * w), y0 = static_cast<int32_t>(v0 * h);
  return {std::min(x0, w - 1), std::min(y0, h - 1), std::max(x0 + 1, static_cast<int32_t>(u1 * w)),
          std::max(y0 + 1, static_cast<int32_t>(v1 * h))};
}

const ColourRamp* ShadedRamp(int32_t colour) {
  const ColourRamp* ramp = FindColourRamp(colour);
  return ramp && ramp->start != kLampRamp && ramp->length > 1 ? ramp : nullptr;
}

// The shade nearest the mean, in the ramp of the region's most frequent texel, so the far
// face keeps its wall's hue and ramp; from every ramp the fog and night tables shade (never
// the lamps, which stay bright at night) when that one is a lamp's or a single colour.
// False when the region shows no texel.
bool NearestToMean(const Canvas& canvas, const Region& r, bool skipZero, uint32_t& colour) {
  const GamePaletteColours& palette = GamePalette();
  std::array<int32_t, 256> counts{};
  double red = 0, green = 0, blue = 0, count = 0;
  for (int32_t y = r.y0; y < r.y1; ++y) {
    for (int32_t x = r.x0; x < r.x1; ++x) {
      const uint8_t texel = canvas.At(x, y);
      if (skipZero && texel == 0) continue;
      red += palette[texel].red, green += palette[texel].green, blue += palette[texel].blue, ++count;
      ++counts[texel];
    }
  }
  if (count == 0) return false;
  red /= count, green /= count, blue /= count;
  const auto main = static_cast<int32_t>(std::max_element(counts.begin(), counts.end()) - counts.begin());
  const ColourRamp* own = ShadedRamp(main);
  const int32_t first = own ? own->start : kFirstRampColour;
  const int32_t last = own ? own->start + own->length - 1 : kLastRampColour;
  double best = -1;
  for (int32_t i = first; i <= last; ++i) {
    if (!ShadedRamp(i)) continue;
    const platform::Rgb& c = palette[static_cast<size_t>(i)];
    const double d = (c.red - red) * (c.red - red) + (c.green - green) * (c.green - green) + (c.blue - blue) * (c.blue - blue);
    if (best < 0 || d < best) {
      best = d;
      colour = static_cast<uint32_t>(i);
    }
  }
  return best >= 0;
}

}  // namespace

void MatchFarColours(std::vector<BodyDescription>& bodies) {
  std::map<uint32_t, Canvas> canvases;
  for (BodyDescription& body : bodies) {
    for (FaceDescription& face : body.faces) {
      if (!SamplesTexture(face.type)) continue;
      const uint32_t slot = face.texture >= kTiled ? face.texture >> 16 : face.texture;
      // The ground tiles live in "TILED1.BMP"; their slot here holds one grass texel.
      if (slot == kGroundTiles || slot >= EngineBitmapCount()) continue;
      auto found = canvases.find(slot);
      if (found == canvases.end()) found = canvases.emplace(slot, PaintEngineBitmap(slot)).first;
      const Canvas& canvas = found->second;
      if (canvas.width < 2 && canvas.height < 2) continue;
      uint32_t colour = face.colour;
      if (NearestToMean(canvas, RegionOf(face, canvas), (face.flags & kFaceSeeThrough) != 0, colour)) face.colour = colour;
    }
  }
}
