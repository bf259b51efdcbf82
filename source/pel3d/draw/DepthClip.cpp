/*
 * Clips a face's view-space corners against a near depth and, optionally, a far depth, then
 * projects the kept corners and crossing points into screen vertices. ClipAndProjectFace first
 * tests every corner and clips only when the face straddles a plane. A face wholly past a plane is
 * dropped, and one wholly within both planes is projected unchanged.
 */
#include "pel3d/draw/DepthClip.h"

#include "pel3d/draw/FixedLerp.h"

namespace {

bool Inside(const TransformedVertex& v, ClipSide side, Fixedpoint depth) {
  // A corner exactly at the clip depth counts as outside on both sides.
  return side == ClipSide::kNear ? v.z > depth : v.z < depth;
}

// The point where the edge from inside to outside meets the clip depth, measured from the
// inside end: the faces that share the edge walk it in opposite directions, and both must
// get the same point.
bool EmitCrossing(const TransformedVertex& inside, const TexCoord& insideTex, const TransformedVertex& outside,
                  const TexCoord& outsideTex, Fixedpoint depth, VertexOutput& out) {
  ScreenVertex* screen = out.Take();
  if (!screen) return false;
  // t is the 16.16 fraction of the way from the inside end: inside z 300, outside z 100 and depth
  // 200 give 32768, the midpoint. The crossing is projected at exactly the clip depth.
  const Fixedpoint t = wrap32::Low((int64_t{inside.z} - depth) * 65536 / (int64_t{inside.z} - outside.z));
  *screen = ProjectViewPoint(FixLerp(inside.x, outside.x, t), FixLerp(inside.y, outside.y, t), depth);
  screen->u = FixLerp(insideTex.u, outsideTex.u, t);
  screen->v = FixLerp(insideTex.v, outsideTex.v, t);
  return true;
}

}  // namespace

DepthTest TestDepth(const FaceCorners& corners, ClipSide side, Fixedpoint depth) {
  DepthTest test;
  for (int32_t i = 0; i < corners.count; ++i) {
    (Inside(corners.Vertex(i), side, depth) ? test.anyInside : test.anyOutside) = true;
  }
  return test;
}

// A closed polygon walks every edge, starting from the last corner. A line walks only the edge
// from its second corner to its first. Returns the number of vertices written, or -1 once the
// output has no room.
int32_t ClipAtDepth(const FaceCorners& corners, ClipSide side, Fixedpoint depth, bool line, VertexOutput& out) {
  const int32_t edges = line ? 1 : corners.count;
  int32_t written = 0;
  int32_t previous = corners.count - 1;
  for (int32_t current = 0; current < edges; previous = current++) {
    TransformedVertex& p = corners.Vertex(previous);
    TransformedVertex& c = corners.Vertex(current);
    const bool pInside = Inside(p, side, depth);
    const bool cInside = Inside(c, side, depth);
    if (pInside) {
      if (!EmitCorner(p, corners.Tex(previous), out)) return -1;
      ++written;
    }
    if (pInside != cInside) {
      const bool emitted = pInside ? EmitCrossing(p, corners.Tex(previous), c, corners.Tex(current), depth, out)
                                   : EmitCrossing(c, corners.Tex(current), p, corners.Tex(previous), depth, out);
      if (!emitted) return -1;
      ++written;
    }
    // A segment keeps its far end too, which no later edge would emit.
    if (line && cInside) {
      if (!EmitCorner(c, corners.Tex(current), out)) return -1;
      ++written;
    }
  }
  return written;
}

DepthClipped ClipAndProjectFace(const FaceCorners& corners, Fixedpoint far, bool line, VertexOutput& out) {
  const DepthTest nearTest = TestDepth(corners, ClipSide::kNear, kNearClipDepth);
  if (!nearTest.anyInside) return {};
  // A face cut by the near plane is not tested against the far one.
  if (nearTest.anyOutside) {
    return {ClipAtDepth(corners, ClipSide::kNear, kNearClipDepth, line, out), DepthCut::kNear};
  }
  // A far depth of 0 turns far clipping off.
  if (far != 0) {
    const DepthTest farTest = TestDepth(corners, ClipSide::kFar, far);
    if (!farTest.anyInside) return {};
    if (farTest.anyOutside) return {ClipAtDepth(corners, ClipSide::kFar, far, line, out), DepthCut::kFar};
  }
  return {ProjectCorners(corners, out), DepthCut::kNone};
}
