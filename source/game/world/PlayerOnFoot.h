#pragma once
#include "pel3d/math/FixedPoint.h"
#include "pel3d/math/Vec3.h"

// The player's person on foot as the world sees it. The people library, above the world,
// installs it when it makes the player's person; until then nothing walks.
class PlayerOnFoot {
public:
  virtual ~PlayerOnFoot() = default;
  // One world step of the person: on foot driven by the player's commands, else riding
  // along in the helicopter.
  virtual void Step() = 0;
  // The player stepped out of the helicopter: the person appears at the place, facing the
  // heading (tenths of a degree).
  virtual void Appear(const Vec3& place, Fixedpoint heading) = 0;
};

// Installs the person (null uninstalls); the caller keeps ownership.
void InstallPlayerOnFoot(PlayerOnFoot* player);
PlayerOnFoot* InstalledPlayerOnFoot();
