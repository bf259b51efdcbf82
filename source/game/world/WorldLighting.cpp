/*
 * Relights the world for day or night. It sets the light levels, relights every body of the loaded
 * object sets, calls each registered hook for copied bodies, swaps the textures and sets the view
 * distance again. Owners keep their hooks in a list with no duplicates.
 */
#include "game/world/WorldLighting.h"

#include <algorithm>
#include <vector>

#include "game/world/NightTextures.h"
#include "game/world/ViewDepth.h"
#include "game/world/WorldResources.h"
#include "pel3d/bodies/BodyGroup.h"
#include "pel3d/bodies/Lighting.h"

namespace {

// The list is a function-local static, built on first use.
std::vector<CopiedBodiesRelight>& Hooks() {
  static std::vector<CopiedBodiesRelight> hooks;
  return hooks;
}

}  // namespace

void WorldLighting(int32_t night) {
  const LightLevels& levels = night ? kNightLight : kDayLight;
  SetLight(levels.ambient, levels.first, levels.second, levels.vertical);
  for (const ResourceGroup* group : LoadedObjectSets()) {
    for (int32_t i = 0; i < GetGroupBodyCount(group); ++i) LightBodyFaces(GetGroupBody(group, i));
  }
  // The loop runs over a copy, so a hook that changes the list does not break it.
  const std::vector<CopiedBodiesRelight> hooks = Hooks();  // a hook may remove itself
  for (CopiedBodiesRelight hook : hooks) hook();
  SetNightTextures(WorldBitmapGroup, night != 0);
  SetViewDistance(ViewDistanceOfDepth(ViewRadius()), WorldViewLook(night != 0));
}

void AddCopiedBodiesRelight(CopiedBodiesRelight hook) {
  // A null hook is ignored.
  if (hook && std::find(Hooks().begin(), Hooks().end(), hook) == Hooks().end()) Hooks().push_back(hook);
}

// Removes every equal entry; a hook not in the list changes nothing.
void RemoveCopiedBodiesRelight(CopiedBodiesRelight hook) { std::erase(Hooks(), hook); }
