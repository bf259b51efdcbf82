/*
 * Keeps the planes in a fixed table and drives them together. Creation picks each plane's model,
 * and each tick or reset goes to every filled slot. Destruction unplaces each plane, removes its
 * body from the registry and deletes it. Hit messages are routed back to the plane whose object
 * was hit.
 */
#include "game/traffic/offroad/PlaneTable.h"

#include <algorithm>
#include <memory>

#include "game/effects/HitDispatch.h"
#include "game/traffic/offroad/Aircraft.h"
#include "pel3d/bodies/BodyRegistry.h"

std::array<Aircraft*, kPlaneCount> gPlaneTable{};

int32_t P3PlaneCreate(int32_t index) {
  if (index < 0 || index >= kPlaneCount) return 0;
  // Creating index 0 and then 1 gives the airliner first and the second plane after it.
  const bool airlinerMade = std::any_of(gPlaneTable.begin(), gPlaneTable.end(),
                                        [](const Aircraft* plane) { return plane && plane->model == kAirlinerModel; });
  auto plane = std::make_unique<Aircraft>(airlinerMade ? kSecondPlaneModel : kAirlinerModel);
  // If Init fails, the unique_ptr deletes the plane when the function returns.
  if (!plane->Init(-1, -1, index)) return 0;
  plane.release();  // the table holds it
  return 1;
}

void P3PlaneTickAll() {
  for (Aircraft* plane : gPlaneTable) {
    if (plane) plane->Tick();
  }
}

void P3PlaneResetAll() {
  for (Aircraft* plane : gPlaneTable) {
    if (plane) plane->Reset();
  }
}

void P3PlaneDestroyAll() {
  for (Aircraft*& plane : gPlaneTable) {
    if (!plane) continue;
    plane->Unplace();
    // The body leaves the registry before the plane that holds it is deleted.
    if (plane->dyObj.body) RemoveBody(plane->dyObj.body);
    delete plane;
    plane = nullptr;
  }
}

int32_t P3StartPlaneCrash(int32_t missionId) {
  for (Aircraft* plane : gPlaneTable) {
    // Only an airliner that is neither requested nor crashing can be chosen, and the first one in
    // table order is taken.
    if (!plane || plane->crashRequested || plane->crashing || plane->model != kAirlinerModel) continue;
    plane->crashRequested = 1;
    plane->missionId = missionId;
    return 1;
  }
  return 0;
}

int32_t P3PlaneMessage(int32_t code, int32_t, dyobj& target, dyobj*, int32_t, int32_t) {
  // Owner indexes beyond the table are ignored. The object must be that plane's own, so a
  // different object with the same index gets no message. The result is always 0.
  if (target.ownerIndex >= kPlaneCount) return 0;
  Aircraft* plane = gPlaneTable[target.ownerIndex];
  if (plane && &plane->dyObj == &target) plane->Message(code);
  return 0;
}

void RegisterPlaneHitHandler() { RegisterHitHandler(kDyobjPlane, P3PlaneMessage); }
