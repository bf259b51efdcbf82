#pragma once
#include "dataset/ShadedPainter.h"

// The light inside the hangar: by day the open doors on the left light it all, a little
// more near them; by night it is dark but for the pools under the ceiling's lamps.
SceneLight HangarLight(bool day);
// The columns the ceiling's lamps hang over.
inline constexpr double kHangarLampColumns[] = {300, 540, 780, 930};
