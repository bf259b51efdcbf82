/*
 * Returns the day light, 1.0 with one pool, or the night light, 0.26 with one pool over each lamp
 * column.
 */
#include "dataset/HangarLight.h"

#include <vector>

SceneLight HangarLight(bool day) {
  if (day) return SceneLight(1.0, {{60, 380, 260, 220, 0.1}});
  std::vector<SceneLight::Pool> pools;
  for (const double x : kHangarLampColumns) pools.push_back({x, 290, 75, 110, 0.5});
  return SceneLight(0.26, pools);
}
