#pragma once
#include <vector>

#include "dataset/ShadedPainter.h"
#include "enginefiles/BodyWriter.h"

// A picture of engine bodies as the generator draws them into the data set's pictures: the
// faces projected from a chosen side, drawn farthest first with the
// faces turned away left out, each in its colour's ramp at a shade set by how squarely it
// faces the light. Faces that only tint what lies behind them (rotor blur, spotlight) and
// faces drawn as points are left out; lines stay lines.

// A body and where its origin stands among the others, in whole units.
struct PlacedBody {
  const BodyDescription* body = nullptr;
  double x = 0, y = 0, z = 0;
};

// Where the bodies are seen from: turned about the upright axis (0 looks at the nose, which
// points along +z; 90 puts the nose to the right), then tipped so the viewer looks down,
// from a distance in whole units from the middle of the bodies (0: from afar, without
// perspective).
struct BodyView {
  double turnDegrees = 0;
  double downDegrees = 0;
  double distance = 0;
};

// Draws the bodies as large as fits in the rectangle (left and top inside, right and bottom
// outside), standing on its bottom edge and centred across it.
void DrawBodyPicture(ShadedPainter& painter, const std::vector<PlacedBody>& bodies, const BodyView& view,
                     const PointF& topLeft, const PointF& bottomRight);
