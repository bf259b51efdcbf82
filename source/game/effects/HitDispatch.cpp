#include "game/effects/HitDispatch.h"

#include <array>

#include "game/city/CellRecords.h"

namespace {

struct HandlerSlot {
  uint32_t typeBit;
  HitHandler handler;
};

// In the order a target is matched: a train car also carries the drawn bit, so only the
// owner bits take part.
std::array<HandlerSlot, 5> gHandlers = {{{kDyobjHelicopter, nullptr},
                                         {kDyobjPerson, nullptr},
                                         {kDyobjAuto, nullptr},
                                         {kDyobjPlane, nullptr},
                                         {kDyobjDebris, nullptr}}};

}  // namespace

void RegisterHitHandler(uint32_t typeBit, HitHandler handler) {
  for (HandlerSlot& slot : gHandlers)
    if (slot.typeBit == typeBit) slot.handler = handler;
}

void ClearHitHandlers() {
  for (HandlerSlot& slot : gHandlers) slot.handler = nullptr;
}

int32_t DispatchObjectHit(int32_t code, int32_t data, dyobj& target, dyobj* sender, int32_t missionId,
                          int32_t flag) {
  if (target.flags & kDyobjNotHit) return 0;
  for (const HandlerSlot& slot : gHandlers)
    if ((target.flags & slot.typeBit) && slot.handler != nullptr)
      return slot.handler(code, data, target, sender, missionId, flag);
  return 0;
}
