/*
 * Finds and draws a person from an engine face block. DrawPersonFace takes the person id from the
 * low 16 bits of the face's colour, or of the block's word when there is no face. It looks that id
 * up as the avatar or a pool person, points gBodyRaster at the current frame, then hands off to
 * DrawPersonBody. DrawPersonBody checks the person's state, picks a detail mask from the vertex
 * depth and the gFigureParms thresholds, and sets the body's face. It then draws the body scaled
 * and turned for the camera and queues a debug label. AimBodyRaster must run before
 * DrawPersonBody, because DrawBody renders through gBodyRaster.
 */
#include "X/Objects/person/PersonDraw.h"

#include <cmath>
#include <cstdio>

#include "X/Body/BodyRaster.h"
#include "X/Body/DrawBody.h"
#include "X/Body/FaceTable.h"
#include "X/Body/bBody.h"
#include "X/Objects/person/FigureDebug.h"
#include "X/Objects/person/PersonPointBody.h"
#include "X/Objects/pool/FigureParms.h"
#include "X/Objects/pool/PeoplePool.h"
#include "X/Objects/pool/YAvatar.h"
#include "X/Objects/pool/YObject.h"
#include "X/Y/XAssert.h"
#include "game/camera/DrawnCamera.h"
#include "pel3d/bodies/Body.h"
#include "pel3d/bodies/ScreenVertex.h"
#include "pel3d/draw/DrawBlock.h"
#include "pel3d/math/ViewFrameBuffer.h"

FigureParms gFigureParms;

namespace {

// Screen vertex x and y carry 12 fraction bits, so shifting right by 12 gives whole pixels: 0x5000
// becomes 5.
constexpr int kScreenFraction = 12;
// Divided by depth to scale the figure: at depth 7 the scale is 5.0, or 10.0 at full size.
constexpr float kFigureScale = 35.0f;
constexpr float kPi = 3.14159265358979f;
constexpr float kRadiansPerTenth = kPi / 1800.0f;

// Takes 16.16 fixed tenths of a degree: 900 << 16 becomes 900 tenths, then pi/2 radians.
float Radians(Fixedpoint tenths) { return static_cast<float>(tenths) / 65536.0f * kRadiansPerTenth; }

// Hands the body rasteriser the frame it draws into: the full-size view or the reduced one.
void AimBodyRaster() {
  const ViewFrameBuffer& frame = gViewFrameBuffer;
  const bool full = frame.displayMode == kViewModeFullSize;
  gBodyRaster.pixels = frame.pixels;
  gBodyRaster.pitch = full ? frame.fullPitch : frame.renderPitch;
  // Largest indices are inclusive bounds, so a width of 320 gives 319.
  gBodyRaster.largestX = (full ? frame.fullWidth : frame.renderWidth) - 1;
  gBodyRaster.largestY = (full ? frame.fullHeight : frame.renderHeight) - 1;
  gBodyRaster.doublePixel = full;
}

// The person's debug label: its id, and on a mission its kind and mission id.
void QueueLabel(const YObject& person, int32_t x, int32_t y) {
  // snprintf truncates to the buffer and always terminates it.
  char text[kFigureLabelLength];
  if (person.Attr(kAttrMission))
    std::snprintf(text, sizeof text, "M%d,%d: %u", person.Attr(kAttrMissionKind), person.missionId, person.id);
  else
    std::snprintf(text, sizeof text, "%u", person.id);
  QueueFigureLabel(x, y, text);
}

}  // namespace

// Tested from farthest to nearest with strict comparisons, so a depth equal to a threshold falls
// into the nearer band. With mediumDepth 20 and coarseDepth 40, depths 30 and 40 both give 2.
int32_t FigureDetailMask(int32_t depth) {
  const FigureParms& p = gFigureParms;
  if (depth > p.farthestDrawn) return -1;
  if (depth > p.coarseDepth) return 4;
  if (depth > p.mediumDepth) return 2;
  if (depth > p.nearestDrawn) return 1;
  return -1;
}

void DrawPersonBody(YObject& person, const DrawBlock& block) {
  if (!person.IsAwake()) {
    X_ASSERT("How did I get here while sleeping?");
    return;
  }
  // The draw reads vertices[0], so it needs at least one vertex.
  if (!person.IsVisible() || block.vertexCount < 1 || !block.vertices) return;
  if (!person.body) {
    X_ASSERT("how can there not be a body?");
    return;
  }
  if (!person.animation) return;
  const ScreenVertex& at = block.vertices[0];
  const int32_t depth = at.z >> 16;
  // Cleared before the depth test, so a person at or behind the eye records -1 rather than a stale
  // mask.
  person.SetAttr(kAttrDetailMask, -1);
  if (depth <= 0) return;
  const int32_t mask = FigureDetailMask(depth);
  person.SetAttr(kAttrDetailMask, mask);
  if (mask < 0) return;
  // Bounds-checks the face before it indexes kFaceTable.
  if (person.face < 0 || person.face >= static_cast<int16_t>(kFaceTable.size())) {
    X_ASSERT("must set face before drawing body");
    return;
  }
  person.body->SetFace(kFaceTable[static_cast<std::size_t>(person.face)]);
  const bool full = gViewFrameBuffer.displayMode == kViewModeFullSize;
  const float scale = kFigureScale / static_cast<float>(depth) * (full ? 2.0f : 1.0f);
  // Facing counts eighths of a turn, pi/4 each, added to the camera heading.
  const float angle2 = Radians(DrawnCameraHeading()) + static_cast<float>(person.Attr(kAttrFacing)) * kPi / 4.0f;
  const float angle1 = 2.0f * kPi - Radians(DrawnCameraPitch());
  DrawBody(person.body, angle1, angle2, person.animation, person.Attr(kAttrAnimFrame), at.x >> kScreenFraction,
           at.y >> kScreenFraction, scale, mask, person.Attr(kAttrColourShift));
  QueueLabel(person, at.x >> kScreenFraction, at.y >> kScreenFraction);
}

void DrawPersonFace(const DrawBlock& block) {
  const uint32_t colour = block.face ? block.face->colour : block.word;
  const uint16_t id = PersonIdOfFace(colour);
  YObject* person = id == kAvatarId ? TheAvatar() : PoolPerson(id);
  if (!person) {
    X_ASSERT("whoops");
    return;
  }
  // Guards against the slot holding a different person than the face names.
  if (person->id != id) {
    X_ASSERT("wow, id not same");
    return;
  }
  AimBodyRaster();
  DrawPersonBody(*person, block);
}
