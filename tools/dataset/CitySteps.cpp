/*
 * Adds the steps that write the ground tiles bitmap and the city files: the Pengland city and each
 * career city. Each city is generated from its recipe, checked against the city rules with the
 * recipe's showcase flag, and written only when no rule is broken.
 */
#include "dataset/CitySteps.h"

#include <memory>
#include <string>

#include "citygen/CityGenerator.h"
#include "citygen/CityRules.h"
#include "dataset/GroundTiles.h"
#include "game/city/CityArrays.h"
#include "game/city/CityFile.h"
#include "platform/system/Process.h"

namespace {

bool WriteCity(const CityRecipe& recipe, const std::string& outputPath, std::string& error) {
  auto city = std::make_unique<CityArrays>();
  GenerateCity(recipe, *city);
  std::vector<std::string> faults = CheckCity(*city, recipe.showcase);
  // When a rule is broken, the error names the recipe and the count of faults and lists at most
  // the first five, one per line, and nothing is written.
  if (!faults.empty()) {
    error = recipe.name + " breaks " + std::to_string(faults.size()) + " city rules:";
    for (size_t i = 0; i < faults.size() && i < 5; ++i) error += "\n  " + faults[i];
    return false;
  }
  if (CityFileWrite(platform::ToGamePath(outputPath), *city)) return true;
  error = "the city file could not be written";
  return false;
}

}  // namespace

void AddCitySteps(std::vector<DataSetStep>& steps) {
  steps.push_back({"bmp/TILED1.BMP", "(drawn in code)", WriteGroundTilesStep});
  // The source folder argument is unused; every city comes from its recipe alone.
  steps.push_back({"cities/pengland.mv2", "(generated in code)", [](const std::string&, const std::string& out, std::string& error) {
                     return WriteCity(PenglandRecipe(), out, error);
                   }});
  // Career cities are numbered from 0 to kCareerCityCount - 1, one file each.
  for (int i = 0; i < kCareerCityCount; ++i) {
    steps.push_back({"cities/career/city" + std::to_string(i) + ".mv2", "(generated in code)",
                     [i](const std::string&, const std::string& out, std::string& error) {
                       return WriteCity(CareerRecipe(i), out, error);
                     }});
  }
}
