// A saved game's helicopters ("HELI") on arbitrary bytes, loaded into a small started world:
// the load may not crash or write out of bounds, a refused load changes nothing, and what a
// load puts in place stands in the world, linked in its cell, with the player's helicopter
// one of the records, its tools' words and timers within their ranges.
#include <array>
#include <cstdint>
#include <cstdlib>

#include "Drovane/files/RecordFile.h"
#include "FuzzCity.h"
#include "game/heli/fleet/HeliChunk.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/heli/tools/HeliSpotlight.h"
#include "game/city/CellMap.h"
#include "game/world/WorldChunks.h"
#include "game/world/WorldGlobals.h"

namespace {

std::array<dyobj, kHeliRecordCount> gBodies;

bool StartWorld() {
  if (!StartBlankFuzzCity()) return false;
  for (int32_t slot = 0; slot < kHeliRecordCount; ++slot) {
    gHeliRecs[slot].model = slot;
    gBodies[slot].flags = kDyobjDrawn | kDyobjHelicopter;
    gHeliRecs[slot].parts[kHeliPartBody] = &gBodies[slot];
  }
  gCurrentHeli = &gHeliRecs[0];
  ClearWorldChunkOwners();
  RegisterHeliChunk();
  return true;
}

bool InItsCell(const HeliRec& heli) {
  const cell_info* cell = CellOfTile(heli.linkedCellX, heli.linkedCellY);
  for (const DrawObject* object = cell ? cell->firstObjects : nullptr; object; object = object->nextFirst)
    if (object == HeliBody(heli)) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool started = StartWorld();
  FuzzCheck(started);
  const std::vector<uint8_t> before = EncodeHeliChunk();
  const std::string path = WriteFuzzFile("world.sav", data, size);
  RecordFile file(path.c_str());
  if (file.OpenForRead() != 1) return 0;
  if (WorldLoad(&file) != 1) {
    FuzzCheck(EncodeHeliChunk() == before);
    return 0;
  }
  FuzzCheck(gCurrentHeli >= &gHeliRecs[0] && gCurrentHeli < &gHeliRecs[kHeliRecordCount - 1]);
  for (int32_t slot = 0; slot < kHeliRecordCount - 1; ++slot) {
    const HeliRec& heli = gHeliRecs[slot];
    FuzzCheck(InItsCell(heli));
    // The tools take what was loaded as it stands: a known winch command, aims in reach.
    FuzzCheck(heli.winchCommand >= kWinchLowerHarness && heli.winchCommand <= kWinchRaiseHarness);
    FuzzCheck(std::abs(heli.spotlightVertical) <= kSpotlightAimLimit);
    FuzzCheck(std::abs(heli.spotlightHorizontal) <= kSpotlightAimLimit);
    // Its timers within a minute either way, so no tool waits on a wild one.
    for (Fixedpoint timer : {heli.ropeTimer, heli.turretTimer, heli.washTimer})
      FuzzCheck(std::abs(timer) <= 60 * kFixedOne);
  }
  return 0;
}
