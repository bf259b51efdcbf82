#include "game/heli/body/HeliParts.h"

#include <algorithm>
#include <cstddef>

#include "Drovane/base/Arena.h"
#include "Drovane/debug/DebugLog.h"
#include "game/heli/fleet/HeliModel.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/heli/fleet/HeliReset.h"
#include "game/heli/tools/HeliRope.h"
#include "game/heli/fleet/ParkedHelis.h"
#include "game/city/CellRecords.h"
#include "game/world/DyobjArena.h"
#include "game/world/WorldLighting.h"
#include "pel3d/bodies/BodyAccessors.h"
#include "pel3d/bodies/BodyMeshCopy.h"
#include "pel3d/bodies/BodyRegistry.h"
#include "pel3d/bodies/Lighting.h"

namespace {

// Parts the tools and the equipment show when they are in use.
bool ShownAtRest(int32_t slot) {
  switch (slot) {
    case kHeliPartEquipment:
    case kHeliPartRopeHook:
    case kHeliPartRopeEnd:
    case kHeliPartSpot:
    case kHeliPartWinch:
    case kHeliPartBucket:
    case kHeliPartHarness: return false;
    default: return true;
  }
}

Fixedpoint HighestVertex(const Body& body) {
  Fixedpoint top = 0;
  for (int32_t i = 0; i < body.vertexCount; ++i) top = std::max(top, body.vertices[i].y);
  return top;
}

dyobj* MakePart(int32_t model, int32_t slot, uint16_t owner) {
  const Body* source = FindBody(HeliPartBodyId(model, slot));
  if (!source) return nullptr;
  const std::size_t bytes = GetBodyMeshBytes(source);
  void* memory = bytes <= UINT32_MAX ? ArenaAlloc(DyobjArena, static_cast<uint32_t>(bytes)) : nullptr;
  dyobj* part = ArenaNewArray<dyobj>(DyobjArena, 1);
  if (!memory || !part) return nullptr;
  Body* copy = CopyBodyMesh(source, memory);
  if (!copy) return nullptr;
  part->body = copy;
  // The body stands for the helicopter where things meet it: shots pass its other parts, so
  // that its own rotor never stops a missile it fires, and nobody walks into a rotor disc.
  part->flags = kDyobjHelicopter | kDyobjDrawn | (slot == kHeliPartBody ? 0 : kDyobjNotHit);
  part->ownerIndex = owner;
  part->radius = copy->radius;
  part->height = HighestVertex(*copy);
  MatrixIdentity(part->orientation);
  return part;
}

// The parts are copies of the object set's bodies, which the day and night switch relights:
// it relights the copies with them, or a helicopter would stay lit by day all night.
void RelightHeliParts() {
  for (HeliRec& heli : gHeliRecs) {
    for (dyobj* part : heli.parts)
      if (part && part->body) LightBodyFaces(part->body);
  }
}

}  // namespace

bool CreateHeliParts(HeliRec& heli, int32_t model) {
  const HeliModel* row = FindHeliModel(model);
  if (!row) return false;
  heli.parts = {};
  heli.harness = nullptr;
  ResetHeliRecord(heli, model);
  for (int32_t slot = 0; slot < kHeliPartCount; ++slot) {
    dyobj* part = MakePart(model, slot, static_cast<uint16_t>(model));
    if (!part) {
      DebugPrintf("Helicopter %d: no part %d (body %d)\n", model, slot, HeliPartBodyId(model, slot));
      return false;
    }
    heli.parts[static_cast<std::size_t>(slot)] = part;
  }
  heli.harness = heli.parts[kHeliPartHarness];
  ShowHeliPartsAtRest(heli);
  return true;
}

bool CreateHeliRecords() {
  bool all = true;
  for (int32_t model = 0; model < kHeliModelCount; ++model) {
    all = CreateHeliParts(gHeliRecs[static_cast<std::size_t>(model)], model) && all;
  }
  gHeliRecs[kHeliModelCount] = HeliRec{};
  AddCopiedBodiesRelight(RelightHeliParts);
  if (!CreateRopeLine()) {
    DebugPrintf("The helicopters' rope could not be made\n");
    all = false;
  }
  return all;
}

void FreeHeliParts() {
  RemoveCopiedBodiesRelight(RelightHeliParts);
  for (HeliRec& heli : gHeliRecs) {
    for (dyobj*& part : heli.parts) {
      if (part && part->body) RemoveBody(part->body);
      part = nullptr;
    }
    heli.harness = nullptr;
  }
  // Without their parts none of them stands parked: a world started again would otherwise
  // tick the old world's parked helicopters.
  ClearParkedHelis();
  ForgetRopeLine();
}

void ShowHeliPartsAtRest(HeliRec& heli) {
  for (int32_t slot = 0; slot < kHeliPartCount; ++slot) ShowHeliPart(heli, slot, ShownAtRest(slot));
}

void ShowHeliPart(HeliRec& heli, int32_t slot, bool shown) {
  if (slot < 0 || slot >= kHeliPartCount) return;
  dyobj* part = heli.parts[static_cast<std::size_t>(slot)];
  if (part && part->body) SetBodyFlagMode(part->body, shown ? kBodyShow : kBodyHide);
}
