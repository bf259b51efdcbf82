#include "game/heli/flight/HeliRotor.h"

#include "game/heli/fleet/HeliModel.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/city/CellRecords.h"
#include "game/world/WorldFrameTime.h"
#include "pel3d/bodies/BodyAccessors.h"
#include "pel3d/math/Trigonometry.h"

namespace {

constexpr int32_t kTopSpeed = 360;
constexpr int32_t kBlurSpeed = 300;  // from it on the blades show as a blurred disc
constexpr int32_t kFixedTurnSpeed = 251;  // from it on a tick turns the rotor a fixed angle
constexpr Fixedpoint kFixedTurn = 391 * kFixedOne;
constexpr int32_t kBlurFaceType = 11;

void Spin(HeliRec& heli) {
  if (heli.state == kHeliLanded) {
    if (heli.rotorSpeed > 0) heli.rotorSpeed -= 1;
  } else if (heli.state == kHeliCrashing || heli.state == kHeliWrecked) {
    if (heli.rotorSpeed > 10) heli.rotorSpeed -= 10;
  } else if (heli.rotorSpeed < kTopSpeed) {
    heli.rotorSpeed += 3;
  }
}

void ShowBlur(Body* rotor, bool shown) {
  if (rotor == nullptr) return;
  Face* face = rotor->faces;
  for (int32_t i = 0; i < rotor->faceCount && face; ++i, face = face->next) {
    if (face->type != kBlurFaceType) continue;
    face->flags = shown ? face->flags & ~kFaceSwitchedOff : face->flags | kFaceSwitchedOff;
  }
}

// Each rotor matrix is rebuilt from its angle and the turn, so that no rounding of turns
// piled on turns shrinks it over a long flight.
void TurnAboutY(Matrix& m, Fixedpoint turn) {
  const Fixedpoint angle = Atan2Angle(m[8], m[0]);
  MatrixRotateY(angle + turn, MatrixIdentity(m));
}

void TurnAboutX(Matrix& m, Fixedpoint turn) {
  const Fixedpoint angle = Atan2Angle(m[6], m[5]);
  MatrixRotateX(angle + turn, MatrixIdentity(m));
}

// A rotor part turns by its own matrix under the body's orientation, at the offset from the
// body's position.
void PlaceRotor(dyobj* part, const dyobj& body, const Matrix& turn, const Vec3& offset) {
  if (part == nullptr) return;
  Matrix placed;
  MatrixMultiply(body.orientation, turn, placed);
  part->orientation = placed;
  Vec3 moved;
  Matrix rotation = body.orientation;
  rotation[3] = rotation[7] = rotation[11] = 0;
  TransformVertex(offset, moved, rotation);
  part->position = Vec3{body.position.x + moved.x, body.position.y + moved.y, body.position.z + moved.z};
}

}  // namespace

void HeliRotor(HeliRec& heli) {
  const HeliModel* model = FindHeliModel(heli.model);
  const dyobj* body = HeliBody(heli);
  if (model == nullptr || body == nullptr) return;
  Spin(heli);
  const Fixedpoint turn = heli.rotorSpeed < kFixedTurnSpeed ? heli.rotorSpeed * FrameStep * 32 : kFixedTurn;
  TurnAboutY(heli.mainRotorMatrix, turn);
  TurnAboutX(heli.tailRotorMatrix, turn);
  PlaceHeliRotors(heli);
  heli.rotorBlurShown = heli.rotorSpeed >= kBlurSpeed;
  if (dyobj* mainRotor = heli.parts[kHeliPartMainRotor]) ShowBlur(mainRotor->body, heli.rotorBlurShown);
}

void PlaceHeliRotors(HeliRec& heli) {
  const HeliModel* model = FindHeliModel(heli.model);
  const dyobj* body = HeliBody(heli);
  if (model == nullptr || body == nullptr) return;
  dyobj* tailRotor = heli.parts[kHeliPartTailRotor];
  PlaceRotor(heli.parts[kHeliPartMainRotor], *body, heli.mainRotorMatrix, Vec3{});
  PlaceRotor(tailRotor, *body, heli.tailRotorMatrix, model->tailRotorOffset);
  if (tailRotor && tailRotor->body && model->noTailRotor) SetBodyFlagMode(tailRotor->body, kBodyHide);
}
