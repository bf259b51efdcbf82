// A saved world's effect chunks ("TGAS", "DBRS") on arbitrary bytes, loaded into a small
// started world: the load may not crash or write out of bounds, a failed load changes
// nothing, and what a load puts in place is counted, linked in its cell and can be stepped.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "Drovane/files/RecordFile.h"
#include "FuzzCity.h"
#include "game/city/CellMap.h"
#include "game/world/DyobjArena.h"
#include "game/effects/EffectChunks.h"
#include "game/effects/EffectsTick.h"
#include "game/world/WorldChunks.h"
#include "game/world/WorldFrameTime.h"

namespace {

bool StartWorld() {
  if (!StartBlankFuzzCity() || !CreateDyobjArena()) return false;
  EffectsInit();
  ClearWorldChunkOwners();
  RegisterEffectChunkOwners();
  FrameStep = kFixedOne / 30;
  return true;
}

bool InItsCell(const EffectRecord& record) {
  const cell_info* cell = CellOfTile(record.cellX, record.cellY);
  for (const DrawObject* object = cell ? cell->firstObjects : nullptr; object; object = object->nextFirst) {
    if (object == record.object) return true;
  }
  return false;
}

// Every live record is counted and stands in its cell; the number of live records.
int CheckPool(EffectPoolId id) {
  const EffectPool& pool = GetEffectPool(id);
  int live = 0;
  for (int32_t slot = 0; slot < pool.size; ++slot) {
    const EffectRecord& record = pool.records[slot];
    if (!(record.typeWord & kEffectInUse)) continue;
    ++live;
    FuzzCheck(InItsCell(record));
  }
  FuzzCheck(live == pool.live);
  return live;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool started = StartWorld();
  FuzzCheck(started);
  EffectsReset();
  const std::string path = WriteFuzzFile("world.sav", data, size);
  RecordFile file(path.c_str());
  if (file.OpenForRead() != 1) return 0;
  if (WorldLoad(&file) != 1) {
    FuzzCheck(CheckPool(kPoolTearGas) == 0 && CheckPool(kPoolDebris) == 0);
    return 0;
  }
  CheckPool(kPoolTearGas);
  CheckPool(kPoolDebris);
  for (int frame = 0; frame < 8; ++frame) EffectsTick();
  CheckPool(kPoolTearGas);
  CheckPool(kPoolDebris);
  return 0;
}
