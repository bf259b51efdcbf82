#pragma once
#include <cstdlib>
#include <memory>
#include <string>

#include "FuzzFolder.h"
#include "game/city/CityArrays.h"
#include "game/city/CityFile.h"
#include "game/city/CityStart.h"
#include "support/CityBodies.h"

// Stops the run when a target finds the world in a state a load may never leave it in.
inline void FuzzCheck(bool condition) {
  if (!condition) std::abort();
}

// Starts a blank city written to the fuzz folder, over the tests' stand-in bodies, for the
// targets that load saved worlds into it. False when it could not be started.
inline bool StartBlankFuzzCity() {
  static CityBodies bodies;
  auto city = std::make_unique<CityArrays>();
  MakeBlankCity(*city, "Fuzz");
  const std::string path = FuzzFolder() + "city.mv2";
  return CityFileWrite(path, *city) && CityStart(path);
}
