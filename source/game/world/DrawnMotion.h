#pragma once
#include <cstdint>

#include "pel3d/math/FixedPoint.h"
#include "pel3d/math/Matrix.h"
#include "pel3d/math/Vec3.h"

struct DrawObject;

// The smooth picture: the world moves in whole steps, and a drawn frame places the camera and
// every moving thing between their places at the last step's start and its end, by the share
// of a step that has passed since. Whatever was put somewhere rather than moved (a jump no
// step's move makes, a move between steps, a new or opened game) is drawn where it stands.
// The world never reads the drawn places, so it runs the same whatever is drawn.

// Before a world step: every object standing in a cell the view can reach keeps where it
// stands, and the camera its pose.
void RecordStepStarts();
// After the step: where the step left them.
void RecordStepEnds();
// Everything was put in place rather than moved (a new game, a saved game opened): drawn
// where it stands, and where the next step leaves it, which settles the world (the camera
// closes on the player) rather than moves it.
void ForgetStepPlaces();
// The object was put somewhere by the step rather than moved (it appeared, or came back into
// play elsewhere): drawn where it stands.
void MarkPlaced(DrawObject& object);

// Where the frame being drawn shows the object: between the last step's places by the
// blended draw's share, or where it stands.
void DrawnPlace(const DrawObject& object, Vec3& position, Matrix& orientation);

// A frame drawn between the last two steps, by the share (16.16) of a step passed since the
// last: the objects it places and the camera the engine gets for it, which is handed back
// when the frame is drawn.
class BlendedDraw {
public:
  explicit BlendedDraw(Fixedpoint share);
  ~BlendedDraw();
  BlendedDraw(const BlendedDraw&) = delete;
  BlendedDraw& operator=(const BlendedDraw&) = delete;

private:
  bool mCameraHandedOver = false;
};
