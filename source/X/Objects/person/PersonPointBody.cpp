#include "X/Objects/person/PersonPointBody.h"

#include <array>
#include <cstddef>

#include "X/Objects/person/PersonRecord.h"
#include "X/Y/XAssert.h"
#include "pel3d/bodies/Body.h"
#include "pel3d/bodies/BodyConstruction.h"
#include "pel3d/bodies/BodyRegistry.h"
#include "pel3d/bodies/VertexPool.h"
#include "game/world/WorldResources.h"

namespace {

constexpr std::size_t kPoolBodies = 100;

// Slots 0-99 for the pool's ids, the last for the player's person.
std::array<Body*, kPoolBodies + 1> gPersonBodies{};

Body** SlotOf(uint16_t personId) {
  if (personId == kAvatarId) return &gPersonBodies[kPoolBodies];
  return personId < kPoolBodies ? &gPersonBodies[personId] : nullptr;
}

}  // namespace

Body* PersonPointBody(uint16_t personId) {
  Body** slot = SlotOf(personId);
  if (!slot) {
    X_ASSERT("can't find person with that id");
    return nullptr;
  }
  if (!*slot) {
    *slot = CreatePointBody(1, kPersonFaceType);
    if (!*slot) {
      X_ASSERT("no created vr point");
      return nullptr;
    }
    // Both words carry the id: the draw hands the routine one or the other by its settings.
    (*slot)->faces->colour = ((*slot)->faces->colour & 0xFFFF0000u) | personId;
    (*slot)->faces->textureId = personId;
    // The frame draw transforms and projects a body only in a vertex pool: the object sets'.
    if (gObjectSetPool) AttachVertexPool(*slot, gObjectSetPool);
  }
  return *slot;
}

void ForgetPersonPointBodies() {
  for (Body*& body : gPersonBodies) {
    if (body) RemoveBody(body);
    body = nullptr;
  }
}

uint16_t PersonIdOfFace(uint32_t colour) { return static_cast<uint16_t>(colour & 0xFFFF); }
