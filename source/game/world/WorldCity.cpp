/*
 * Holds the chosen city path; an empty choice falls back to the default path.
 */
#include "game/world/WorldCity.h"

#include "game/city/CityStart.h"

namespace {

std::string& ChosenCity() {
  static std::string path;
  return path;
}

}  // namespace

void SetWorldCity(const std::string& path) { ChosenCity() = path; }

std::string WorldCityPath() {
  if (!ChosenCity().empty()) return ChosenCity();
  return DefaultCityPath();
}
