#include "game/world/DrawnMotion.h"

#include "game/camera/DrawnCamera.h"
#include "game/city/CellMap.h"
#include "game/world/StepBlend.h"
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

// Every object in a cell's dynamic list: every object a frame may draw. A record shared by a
// building's cells is visited once per cell, which only repeats the same record.
template <class Visit>
void ForEachObjectInCells(Visit visit) {
  for (auto& column : OMAP) {
    for (cell_info* cell : column) {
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
  ForEachObjectInCells([step](DrawObject& object) {
    object.stepPlaces.step = step;
    object.stepPlaces.startPosition = object.position;
    object.stepPlaces.startOrientation = object.orientation;
  });
  RecordCameraStepStart();
}

void RecordStepEnds() {
  const uint32_t step = gStepNumber;
  ForEachObjectInCells([step](DrawObject& object) {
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
