#include "objectsets/NightColours.h"

#include "game/world/NightTextures.h"
#include "objectsets/FacadeTiles.h"
#include "objectsets/ObjectSetIds.h"
#include "pel3d/bodies/ColourRamps.h"

namespace {

// How far up its ramp a colour stays at night: a shade at position p keeps p x 1/3.
constexpr int32_t kNightKeep = 1;
constexpr int32_t kNightOf = 3;
constexpr uint8_t kLampRamp = 234;

uint8_t NightForm(uint32_t colour) {
  const ColourRamp& ramp = *FindColourRamp(colour);
  if (ramp.start == kLampRamp) return static_cast<uint8_t>(colour);
  const int32_t shade = static_cast<int32_t>(colour) - ramp.start;
  return static_cast<uint8_t>(ramp.start + shade * kNightKeep / kNightOf);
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
