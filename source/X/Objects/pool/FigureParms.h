#pragma once
#include <cstdint>

// The people's tuning values ("Figure Parms"), with their defaults: the ambient limits and
// the depths at which a figure is drawn with less detail (level-of-detail bands). The file
// gives them by number in this order; all are held as 32-bit values here.
struct FigureParms {
  int32_t maxAmbientPeople = 200;
  int32_t ambientScanLimit = 400;
  int32_t farthestDrawn = 2000;  // beyond: not drawn
  int32_t coarseDepth = 200;  // beyond: detail mask 4
  int32_t mediumDepth = 60;  // beyond: mask 2
  int32_t nearestDrawn = 4;  // beyond: mask 1; nearer: not drawn
  int32_t ambientRadius = 5;  // cells
};

extern FigureParms gFigureParms;

constexpr const char* kFigureParmsSection = "Figure Parms";

// Registers the seven values under "Figure Parms" (P3PersonRegisterFigureParms), once.
void RegisterFigureParms();
