// The fire's saved-game chunks ("FIRE" flames, "CFID" burning cells) read from arbitrary
// bytes of a record file over a small city of stand-in bodies. The read may refuse but
// never crash, and a refusal leaves no fire; what it takes goes into the world, which then
// holds exactly those flames, saves them back byte for byte, and burns on a few steps.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Drovane/base/Arena.h"
#include "Drovane/files/RecordFile.h"
#include "FuzzFolder.h"
#include "game/city/BuildOMAP.h"
#include "game/city/CellMap.h"
#include "game/city/CityArrays.h"
#include "game/city/CityStart.h"
#include "game/world/DyobjArena.h"
#include "game/fire/FireChunks.h"
#include "game/fire/FireTable.h"
#include "game/fire/FireTick.h"
#include "game/world/WorldFrameTime.h"
#include "pel3d/bodies/BodyRegistry.h"
#include "support/CityBodies.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// A stand-in flame of one point, for the fire objects to copy.
struct Flame {
  Vec3 vertex{0, 16 * kFixedOne, 0};
  Body body;
  Flame() {
    body.id = 288;
    body.vertexCount = 1;
    body.vertices = &vertex;
    AddBody(&body);
  }
};

// Houses at (10, 10) and (12, 10), a tower over (20, 20)-(22, 22): the seeds' buildings.
const CityArrays& Pristine() {
  static const std::unique_ptr<CityArrays> city = [] {
    auto made = std::make_unique<CityArrays>();
    MakeBlankCity(*made, "Fuzz");
    made->auxPtr1[10][10] = 112;
    made->auxPtr1[12][10] = 112;
    for (int x = 20; x < 23; ++x) {
      for (int y = 20; y < 23; ++y) made->auxPtr1[x][y] = 188;
    }
    return made;
  }();
  return *city;
}

void StartWorld() {
  static CityBodies bodies;
  static Flame flame;
  static auto city = std::make_unique<CityArrays>();
  static const int arena = ArenaCreate(65536);
  static const bool fires = CreateDyobjArena() && FireInit();
  Check(fires);
  *city = Pristine();
  gCityArrays = city.get();
  FireReset();
  ArenaReset(arena);
  Check(BuildOMAP(*city, arena));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  StartWorld();
  const std::string path = WriteFuzzFile("fire.sav", data, size);
  RecordFile file(path.c_str());
  if (file.OpenForRead() != 1) return 0;
  SavedFires fires;
  std::string error;
  if (!ReadFireChunks(file, fires, error)) {
    Check(FireCount() == 0 && fires.fires.empty() && fires.cells.empty());
    return 0;
  }
  ApplyFires(fires);
  Check(FireCount() == static_cast<int32_t>(fires.fires.size()));
  const SavedFires saved = CollectFires();
  Check(saved.fires.size() == fires.fires.size() && saved.cells.size() == fires.cells.size());
  for (size_t i = 0; i < saved.fires.size(); ++i) Check(EncodeFire(saved.fires[i]) == EncodeFire(fires.fires[i]));
  Check(EncodeBurningCells(saved.cells) == EncodeBurningCells(fires.cells));
  for (const SavedFire& fire : fires.fires) Check(BuildingBurningFlag(fire.cellX, fire.cellY));
  FrameStep = SmoothFrameStep = 100 * kFixedOne;
  for (int step = 0; step < 4; ++step) FireTick();
  return 0;
}
