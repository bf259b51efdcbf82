#pragma once
#include <cstdlib>
#include <deque>
#include <initializer_list>
#include <memory>
#include <string>

#include "FuzzFolder.h"
#include "game/city/CityArrays.h"
#include "game/city/CityFile.h"
#include "game/city/CityStart.h"
#include "pel3d/bodies/BodyRegistry.h"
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

// One-point stand-ins for the bodies of the ids, each of the radius, 4.0 high: the moving
// things' bodies in the chunk targets.
class FuzzStandInBodies {
public:
  FuzzStandInBodies(std::initializer_list<uint32_t> ids, Fixedpoint radius) {
    for (uint32_t id : ids) {
      StandIn& standIn = mBodies.emplace_back();
      standIn.body.id = id;
      standIn.body.vertexCount = 1;
      standIn.body.vertices = &standIn.vertex;
      standIn.body.radius = radius;
      AddBody(&standIn.body);
    }
  }

private:
  struct StandIn {
    Vec3 vertex{0, 4 * kFixedOne, 0};
    Body body;
  };
  std::deque<StandIn> mBodies;
};
