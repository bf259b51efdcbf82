#include "objectsets/NightColours.h"

#include "game/world/NightTextures.h"
#include "imagefiles/GamePalette.h"
#include "objectsets/FacadeTiles.h"
#include "objectsets/ObjectSetIds.h"
#include "pel3d/bodies/ColourRamps.h"

namespace {

// A texel's night form is the entry nearest to its colour at this part of its brightness,
// from its own ramp or the grey one: a ramp whose darkest shade is still light (the
// creams) darkens into the greys.
constexpr int32_t kNightKeep = 2;
constexpr int32_t kNightOf = 5;
constexpr int32_t kGreyRamp = 48;

int32_t Distance(const platform::Rgb& a, int32_t red, int32_t green, int32_t blue) {
  const int32_t r = a.red - red, g = a.green - green, b = a.blue - blue;
  return r * r + g * g + b * b;
}

uint8_t NightForm(uint32_t colour) {
  const ColourRamp& own = *FindColourRamp(colour);
  if (own.start == kLampRamp || own.length == 1) return static_cast<uint8_t>(colour);
  const GamePaletteColours& palette = GamePalette();
  const platform::Rgb& day = palette[colour];
  const int32_t red = day.red * kNightKeep / kNightOf, green = day.green * kNightKeep / kNightOf,
                blue = day.blue * kNightKeep / kNightOf;
  int32_t best = -1;
  uint8_t form = static_cast<uint8_t>(colour);
  for (const ColourRamp* ramp : {&own, FindColourRamp(kGreyRamp)}) {
    for (int32_t i = ramp->start; i < ramp->start + ramp->length; ++i) {
      const int32_t distance = Distance(palette[static_cast<std::size_t>(i)], red, green, blue);
      if (best < 0 || distance < best) {
        best = distance;
        form = static_cast<uint8_t>(i);
      }
    }
  }
  return form;
}

// The textures of the city's ground and buildings; the signs, the fire board and the flames
// keep their colours and glow in the dark, as do the people's faces and the particles.
constexpr uint32_t kDarkenedSlots[] = {kResidentialFacades, kHouseFrontBitmap, kFirstTreeBitmap,
                                       kFirstTreeBitmap + 1, kFirstTreeBitmap + 2, kHelipadBitmap,
                                       kCommercialFacades, kFenceBitmap, kGroundTiles,
                                       kIndustrialFacades, kPublicFacades};

}  // namespace

Canvas PaintNightColours() {
  Canvas table(kNightTableWidth, kNightTableRows);
  for (uint32_t colour = 0; colour < kNightTableWidth; ++colour) {
    table.Set(static_cast<int32_t>(colour), 0, NightForm(colour));
  }
  for (const LitGlass& glass : kLitGlass) table.Set(glass.glass, 0, glass.lamp);
  for (uint32_t slot : kDarkenedSlots) table.Set(static_cast<int32_t>(slot), 1, 1);
  return table;
}
