#include "game/world/DrawnMotion.h"

#include <algorithm>

#include "game/camera/DrawnCamera.h"
#include "game/city/CellMap.h"
#include "game/world/StepBlend.h"
#include "game/world/ViewDepth.h"
#include "game/world/ViewerCell.h"
#include "pel3d/math/OrientationBlend.h"

namespace {

// The steps are numbered from 1; an object's step 0 is none.
uint32_t gStepNumber = 0;
// The world was put in place since the last step: the next step settles it (the camera
// closes on the player where the world put them) rather than moves it.
bool gWorldPlaced = false;

struct DrawShare {
  bool active = false;
  Fixedpoint share = 0;
};
DrawShare gDrawShare;

// Cells beyond the view grid's half side that are walked too: whatever moves into the view
// in a step, and the grid itself moving with the viewer.
constexpr int32_t kGridMargin = 2;

// Every object in the dynamic lists of the cells around the viewer that the view grid can
// show: every object a frame may draw. A record shared by a building's cells is visited once
// per cell, which only repeats the same record.
template <class Visit>
void ForEachObjectNearViewer(Visit visit) {
  const int32_t reach = std::min(ViewRadius() / 2 + kGridMargin, kMapSize / 2 - 1);
  for (int32_t dx = -reach; dx <= reach; ++dx) {
    for (int32_t dy = -reach; dy <= reach; ++dy) {
      const cell_info* cell = CellOfTile(ViewerCell.x + dx, ViewerCell.y + dy);
      if (cell == nullptr) continue;
      for (DrawObject* object = cell->firstObjects; object; object = object->nextFirst) visit(*object);
    }
  }
}

void NextStepNumber() {
  if (++gStepNumber == 0) gStepNumber = 1;
}

bool MovedByTheLastStep(const DrawObject& object) {
  const StepPlaces& places = object.stepPlaces;
  return gDrawShare.active && places.step == gStepNumber && places.endPosition == object.position;
}

}  // namespace

void RecordStepStarts() {
  NextStepNumber();
  if (gWorldPlaced) {
    gWorldPlaced = false;
    return;
  }
  const uint32_t step = gStepNumber;
  ForEachObjectNearViewer([step](DrawObject& object) {
    object.stepPlaces.step = step;
    object.stepPlaces.startPosition = object.position;
    object.stepPlaces.startOrientation = object.orientation;
  });
  RecordCameraStepStart();
}

void RecordStepEnds() {
  const uint32_t step = gStepNumber;
  ForEachObjectNearViewer([step](DrawObject& object) {
    if (object.stepPlaces.step == step) object.stepPlaces.endPosition = object.position;
  });
  RecordCameraStepEnd();
}

void ForgetStepPlaces() {
  NextStepNumber();
  gWorldPlaced = true;
  ForgetCameraSteps();
}

void MarkPlaced(DrawObject& object) { object.stepPlaces.step = 0; }

void DrawnPlace(const DrawObject& object, Vec3& position, Matrix& orientation) {
  position = object.position;
  orientation = object.orientation;
  if (!MovedByTheLastStep(object)) return;
  const StepPlaces& places = object.stepPlaces;
  if (!BlendStepPoint(places.startPosition, object.position, gDrawShare.share, position)) return;
  BlendOrientation(places.startOrientation, object.orientation, gDrawShare.share, orientation);
}

BlendedDraw::BlendedDraw(Fixedpoint share) {
  gDrawShare = {true, share};
  mCameraHandedOver = HandOverDrawnCamera(share);
}

BlendedDraw::~BlendedDraw() {
  gDrawShare = {};
  if (mCameraHandedOver) HandBackStepCamera();
}
