#include "game/heli/flight/Orientation.h"

#include "pel3d/math/Wrap32.h"

void AnglesToMatrix(Matrix& result, Fixedpoint heading, Fixedpoint pitch, Fixedpoint roll) {
  // The view rotation of an eye turned that way, transposed: one definition serves the
  // movers and the cockpit camera that rides with them.
  Matrix view;
  MatrixIdentity(view);
  MatrixRotateY(heading, view);
  MatrixRotateX(pitch, view);
  MatrixRotateZ(roll, view);
  MatrixTranspose(view, result);
}

void ViewMatrixOf(Matrix& result, const Matrix& orientation, const Vec3& position) {
  MatrixTranspose(orientation, result);
  result[3] = result[7] = result[11] = 0;
  result[12] = result[13] = result[14] = 0;
  result[15] = kFixedOne;
  Vec3 moved;
  TransformVertex({wrap32::Neg(position.x), wrap32::Neg(position.y), wrap32::Neg(position.z)}, moved, result);
  result[3] = moved.x;
  result[7] = moved.y;
  result[11] = moved.z;
}
