/*
 * Builds the one polyline object the rope is drawn with and, each tick, lays out the rope's pieces
 * under the player's helicopter. CreateRopeLine has to succeed before the line can be placed;
 * before that, and after ForgetRopeLine, PlaceLine skips the line. HeliRope first lets HeliWinch
 * step the rope counter, then places the parts at the depth that counter gives. StowHeliTools
 * resets the winch fields and places the parts again, so they hide in that same call.
 */
#include "game/heli/tools/HeliRope.h"

#include <cstddef>

#include "Drovane/base/Arena.h"
#include "game/city/CellRecords.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/heli/fleet/HeliTweaks.h"
#include "game/heli/flight/Orientation.h"
#include "game/heli/tools/HeliToolParts.h"
#include "game/heli/tools/HeliWinch.h"
#include "game/world/DyobjArena.h"
#include "game/world/WorldResources.h"
#include "pel3d/bodies/Body.h"
#include "pel3d/bodies/BodyAccessors.h"
#include "pel3d/bodies/BodyConstruction.h"
#include "pel3d/bodies/VertexPool.h"

namespace {

constexpr uint32_t kRopeColour = 48 + 2;  // dark grey
constexpr int32_t kDefaultPoints = 18;
constexpr int32_t kMostPoints = 64;

// One line object for every rope; null until CreateRopeLine succeeds.
dyobj* gRopeLine = nullptr;

// A tuned point count outside 2..64 falls back to the default.
int32_t RopePoints() {
  const int32_t points = gHeliRope.ropePoints;
  return points >= 2 && points <= kMostPoints ? points : kDefaultPoints;
}

// The line's points spread evenly from the hook down to the end.
void StretchLine(Body& line, Fixedpoint depth) {
  const int32_t last = line.vertexCount - 1;
  for (int32_t i = 0; i <= last; ++i) {
    // Point i lies i/last of the depth below the hook, multiplied in 64 bits; e.g. 18 points and a
    // depth of 17.0 put a point every 1.0.
    line.vertices[i] = Vec3{0, static_cast<Fixedpoint>(-int64_t{depth} * i / last), 0};
  }
  line.radius = depth;
}

void PlaceLine(const Vec3& hook, const Matrix& level, Fixedpoint depth, bool shown) {
  if (gRopeLine == nullptr) return;
  // Only a shown line is stretched; a hidden one keeps its last points.
  if (shown && gRopeLine->body) StretchLine(*gRopeLine->body, depth);
  PlaceToolPart(gRopeLine, hook, level, shown);
}

void PlaceParts(HeliRec& heli, const dyobj& body) {
  // Any counter short of fully wound up counts as out, so one step of lowering already shows the
  // hook, the line and the end.
  const bool out = heli.ropeCounter != kRopeWoundUp;
  const Fixedpoint depth = RopeDepth(heli);
  const Vec3 end{body.position.x, body.position.y - depth, body.position.z};
  Matrix level;
  // Heading only, no pitch or roll: the parts hang level however the body tilts.
  AnglesToMatrix(level, heli.headingAngle, 0, 0);
  PlaceToolPart(heli.parts[kHeliPartRopeHook], body.position, level, out);
  PlaceLine(body.position, level, depth, out);
  PlaceToolPart(heli.parts[kHeliPartRopeEnd], end, level, out);
  // The tools follow their own stowed flags, not whether the rope is out.
  PlaceToolPart(heli.parts[kHeliPartBucket], end, level, !heli.bucketStowed);
  PlaceToolPart(heli.parts[kHeliPartHarness], end, level, !heli.harnessStowed);
}

}  // namespace

bool CreateRopeLine() {
  // Cleared first, so a failed creation leaves RopeLine null.
  gRopeLine = nullptr;
  dyobj* line = ArenaNewArray<dyobj>(DyobjArena, 1);
  if (line == nullptr) return false;
  const Fixedpoint length = gHeliRope.ropeLength * kFixedOne;
  // Segment length is the rope length over the gaps; e.g. 18 points on a 17.0 rope give segments
  // of 1.0.
  line->body = CreateArenaPolylineBody(DyobjArena, RopePoints(), kRopeColour, length / (RopePoints() - 1));
  if (line->body == nullptr) return false;
  // Its points are drawn through the screen vertices the object sets' bodies share.
  if (gObjectSetPool) AttachVertexPool(line->body, gObjectSetPool);
  // Effects fly through the rope; it is drawn, never hit.
  line->flags = kDyobjDrawn | kDyobjNotHit;
  MatrixIdentity(line->orientation);
  SetBodyFlagMode(line->body, kBodyHide);
  gRopeLine = line;
  return true;
}

void ForgetRopeLine() { gRopeLine = nullptr; }

dyobj* RopeLine() { return gRopeLine; }

void HeliRope(HeliRec& heli) {
  HeliWinch(heli);
  const dyobj* body = HeliBody(heli);
  // The winch steps for every helicopter; only the player's has its parts placed.
  if (body == nullptr || !(heli.flags & kHeliPlayerControl)) return;
  PlaceParts(heli, *body);
}

void StowHeliTools(HeliRec& heli) {
  heli.ropeCounter = kRopeWoundUp;
  heli.bucketStowed = heli.harnessStowed = 1;
  heli.winchCommand = kWinchNone;
  heli.releaseWater = 0;
  heli.ropeTimer = 0;
  heli.harnessLowered = 0;
  const dyobj* body = HeliBody(heli);
  if (body != nullptr) PlaceParts(heli, *body);
}
