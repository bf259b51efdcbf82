/*
 * Turns a recipe into a finished city. A single random source is seeded from the recipe, and
 * terrain, networks and then buildings are laid on a working CityPlan. The plan is then written
 * layer by layer into a blank CityArrays: ground, network tiles, the optional quarter stations,
 * the buildings and finally the district names, in that order.
 */
#include "citygen/CityGenerator.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "citygen/CityDistricts.h"
#include "citygen/CityNetwork.h"
#include "citygen/CityPlan.h"
#include "citygen/CityStations.h"
#include "citygen/CityTerrain.h"
#include "game/city/CityArrays.h"

namespace {

// Only the low byte of the id is kept in auxPtr1, and bit 0x8000 becomes a 2 in BitsMap. So 0x8051
// stores 0x51 with 2, while a building id such as 209 stores 209 with 0.
void PutId(CityArrays& city, int x, int y, uint32_t id) {
  city.auxPtr1[x][y] = static_cast<uint8_t>(id);
  city.BitsMap[x][y] = id & 0x8000 ? 2 : 0;
}

void WriteGround(const CityPlan& plan, CityArrays& city) {
  for (int x = 0; x < kPlanSide; ++x) {
    for (int y = 0; y < kPlanSide; ++y) {
      // Depth sits from bit 10 up and altitude below it, so depth 3 at altitude 0 gives 3072.
      city.AltMap[x][y] = static_cast<uint16_t>(plan.water[x][y] << 10 | plan.altitude[x][y]);
      city.auxPtr3[x][y] = plan.slope[x][y];
    }
  }
}

void WriteNetworks(const CityPlan& plan, CityArrays& city) {
  // The counters live across the whole scan, which runs row by row. Tiles where NetworkTileId
  // gives 0 keep what MakeBlankCity left there.
  PieceCounters counters;
  for (int y = 0; y < kPlanSide; ++y) {
    for (int x = 0; x < kPlanSide; ++x) {
      uint32_t id = NetworkTileId(plan, x, y, counters);
      if (id) PutId(city, x, y, id);
    }
  }
}

// People live in homes, work in shops, offices and industry: a rough count per tile.
int Population(uint8_t zone, int size) { return zone == 1 ? 6 * size : zone == 2 ? 3 * size : zone == 3 ? 2 : 0; }
int LandValue(uint8_t zone, int size) { return zone == 2 ? 40 * size : zone == 1 ? 30 + 20 * size : 20; }

void WriteBuildings(const std::vector<PlacedBuilding>& buildings, CityArrays& city) {
  std::array<std::array<int, 32>, 32> population{};
  for (const PlacedBuilding& building : buildings) {
    for (int dx = 0; dx < building.size; ++dx) {
      for (int dy = 0; dy < building.size; ++dy) {
        int x = building.x + dx, y = building.y + dy;
        PutId(city, x, y, building.id);
        city.auxPtr2[x][y] = building.zone;
        // Population is summed per tile into 4 x 4-tile cells: a 2 x 2 home adds 12 for each of
        // its four tiles, 48 in all.
        population[x / 4][y / 4] += Population(building.zone, building.size);
        uint8_t& value = city.ValueMap[x / 2][y / 2];
        // Land value goes into 2 x 2-tile cells, a quarter per tile covered and capped at 255:
        // each tile of a 3 x 3 shop adds 120 / 4 = 30.
        value = static_cast<uint8_t>(std::min(255, value + LandValue(building.zone, building.size) / 4));
      }
    }
  }
  for (int x = 0; x < 32; ++x) {
    for (int y = 0; y < 32; ++y) city.PopMap[x][y] = static_cast<uint8_t>(std::min(255, population[x][y]));
  }
}

void WriteDistrictNames(CityArrays& city) {
  for (int i = 0; i < kDistrictCount; ++i) {
    size_t length = std::strlen(kDistrictNames[i]);
    // Each name is stored with its length in the first byte and no terminator after it.
    city.auxPtr6[i][0] = static_cast<uint8_t>(length);
    std::memcpy(city.auxPtr6[i] + 1, kDistrictNames[i], length);
  }
}

}  // namespace

void GenerateCity(const CityRecipe& recipe, CityArrays& city) {
  auto plan = std::make_unique<CityPlan>();
  plan->recipe = recipe;
  GameRandomSource random;
  random.Seed(recipe.seed);
  LayTerrain(*plan);
  LayNetworks(*plan);
  std::vector<PlacedBuilding> buildings = PlaceBuildings(*plan, random);
  // The city is cleared only once planning is done, and every later step writes onto this blank
  // city.
  MakeBlankCity(city, recipe.name);
  WriteGround(*plan, city);
  WriteNetworks(*plan, city);
  if (recipe.stationsInEveryQuarter) AddStationsToEveryQuarter(*plan, city, buildings);
  WriteBuildings(buildings, city);
  WriteDistrictNames(city);
}
