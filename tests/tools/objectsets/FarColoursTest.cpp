// The colour a textured face of the city is filled with beyond the flat threshold.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "imagefiles/GamePalette.h"
#include "objectsets/EngineBitmaps.h"
#include "objectsets/FacadeTiles.h"
#include "objectsets/NightColours.h"
#include "objectsets/ObjectSetIds.h"
#include "objectsets/ObjectSets.h"
#include "pel3d/bodies/ColourRamps.h"

namespace {

double Brightness(double red, double green, double blue) { return 0.299 * red + 0.587 * green + 0.114 * blue; }

// The mean brightness of a facade tile, windows and wall together.
double TileBrightness(const Canvas& set, uint32_t tile) {
  const GamePaletteColours& palette = GamePalette();
  double sum = 0;
  const uint32_t x0 = tile % 8 * kFacadeTile, y0 = tile / 8 * kFacadeTile;
  for (uint32_t y = y0; y < y0 + kFacadeTile; ++y) {
    for (uint32_t x = x0; x < x0 + kFacadeTile; ++x) {
      const platform::Rgb& c = palette[set.At(static_cast<int32_t>(x), static_cast<int32_t>(y))];
      sum += Brightness(c.red, c.green, c.blue);
    }
  }
  return sum / (kFacadeTile * kFacadeTile);
}

// A far wall is as light as the near one looks, window and wall together: no bright slab
// where the textured facade stops.
TEST(FarColoursTest, FarFacadesAreAsLightAsTheirTiles) {
  std::map<uint32_t, Canvas> sets;
  for (uint32_t bitmap : {kResidentialFacades, kCommercialFacades, kIndustrialFacades, kPublicFacades})
    sets.emplace(bitmap, PaintFacadeSet(bitmap));
  int checked = 0;
  for (const BodyDescription& body : CityBodies()) {
    for (const FaceDescription& face : body.faces) {
      const auto set = sets.find(face.texture >> 16);
      if (face.type < 16 || face.type > 18 || set == sets.end()) continue;
      const platform::Rgb& far = GamePalette()[face.colour];
      const double gap = std::abs(Brightness(far.red, far.green, far.blue) - TileBrightness(set->second, face.texture & 0xFFFF));
      EXPECT_LT(gap, 12.0) << "body " << body.id << " tile " << (face.texture & 0xFFFF) << " colour " << face.colour;
      ++checked;
    }
  }
  EXPECT_GT(checked, 100);
}

// Every textured face's far colour is one the fog and night tables shade within its ramp,
// never a lamp's that stays bright at night.
TEST(FarColoursTest, FarColoursLieInShadedRamps) {
  for (const BodyDescription& body : CityBodies()) {
    for (const FaceDescription& face : body.faces) {
      if (face.texture == 0 || face.type == 15) continue;
      const ColourRamp* ramp = FindColourRamp(face.colour);
      ASSERT_NE(ramp, nullptr) << "body " << body.id;
      EXPECT_NE(ramp->start, kLampRamp) << "body " << body.id;
    }
  }
}

}  // namespace
