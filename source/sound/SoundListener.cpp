/*
 * Keeps the listener's two camera positions and its orientation in file-local state behind plain
 * getters and setters; the orientation starts as an identity matrix on first use.
 */
#include "sound/SoundListener.h"

namespace {

Vec3 gFrameCameraPosition;
Vec3 gCameraPosition;

Matrix& Orientation() {
  static Matrix orientation = [] {
    Matrix identity{};
    return MatrixIdentity(identity);
  }();
  return orientation;
}

}  // namespace

const Vec3& FrameCameraPosition() { return gFrameCameraPosition; }

void SetFrameCameraPosition(const Vec3& position) { gFrameCameraPosition = position; }

const Vec3& CameraPosition() { return gCameraPosition; }

void SetCameraPosition(const Vec3& position) { gCameraPosition = position; }

const Matrix& CameraOrientation() { return Orientation(); }

void SetCameraOrientation(const Matrix& orientation) {
  Matrix& turn = Orientation();
  turn = orientation;
  // Entries 3, 7 and 11 hold the view matrix's move to the eye, so zeroing them leaves only the
  // turn.
  turn[3] = turn[7] = turn[11] = 0;
}
