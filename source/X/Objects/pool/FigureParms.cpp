/*
 * Registers gFigureParms' seven tuning values, in the struct's order, as one tweak section named
 * kFigureParmsSection.
 */
#include "X/Objects/pool/FigureParms.h"

#include <iterator>

#include "game/P3Tweak.h"

void RegisterFigureParms() {
  FigureParms& p = gFigureParms;
  const TweakVariable values[] = {TweakVar(p.maxAmbientPeople), TweakVar(p.ambientScanLimit), TweakVar(p.farthestDrawn),
                                  TweakVar(p.coarseDepth),      TweakVar(p.mediumDepth),      TweakVar(p.nearestDrawn),
                                  TweakVar(p.ambientRadius)};
  TweakRegisterSectionOnce(values, static_cast<int32_t>(std::size(values)), kFigureParmsSection);
}
