/*
 * Poses a body in one frame of a private animation and draws it back to front. DrawBody first
 * clears the set flags of the frame-part slots the body uses in the global gFramePartTable. For
 * each part that will be drawn, PosePart projects the frame entry into that shared slot, starts a
 * child at its parent's end point when the parent was posed earlier in part order, and writes the
 * screen points and depths into the part record. The sort then reads the end depths back from
 * those records, and DrawPart chooses a primitive by the part's kind.
 */
#include "X/Body/DrawBody.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "X/Body/BodyDiscs.h"
#include "X/Body/BodyFaceDraw.h"
#include "X/Body/BodyLimbs.h"
#include "X/Body/BodyNumbers.h"
#include "X/Body/BodyRaster.h"
#include "X/Body/FramePartTable.h"
#include "X/Body/bBody.h"
#include "X/Body/bPrivAnim.h"
#include "X/Y/XAssert.h"

namespace {

constexpr float kViewerDistance = 1000.0f;
constexpr float kDiscDiameterFactor = 1.8f;
constexpr int32_t kRamps = 14;
// Ramps 0-11 are the clothes' colours; 12 is skin and 13 lamp light.
constexpr int32_t kClothesRamps = 12;

// Holds the sines and cosines of both angles, computed once per DrawBody call instead of once for
// every point.
struct Pose {
  float sin1, cos1, sin2, cos2, scale;
};

// A point of a frame-part entry: x, z, y as signed bytes.
ProjectedPoint ProjectEntryPoint(const uint8_t* point, const Pose& pose) {
  // The bytes are read as signed values, so each coordinate lies in -128..127; a byte of 0xF6, for
  // example, gives -10.
  const auto x = static_cast<float>(static_cast<int8_t>(point[0]));
  const auto z = static_cast<float>(static_cast<int8_t>(point[1]));
  const auto y = static_cast<float>(static_cast<int8_t>(point[2]));
  return ProjectFramePoint(x, y, z, pose.sin1, pose.cos1, pose.sin2, pose.cos2, pose.scale);
}

bool IsLimb(int8_t kind) { return kind == kPartTaperedLimb || kind == kPartStraightLimb; }

// The frame-part slot a part may use: below 128 and within the animation's columns.
bool UsableSlot(int32_t slot, const bPrivAnim& anim) { return slot >= 0 && slot < kFrameParts && slot < anim.ColumnCount(); }

// Projects one part into its slot and copies the result into the part record.
void PosePart(const bBody& body, int32_t index, const uint8_t* frameRow, const Pose& pose) {
  const BodyPart part = body.Part(index);
  // Callers pass only parts whose slot has passed UsableSlot, so this index stays inside the
  // table.
  FramePart& slot = gFramePartTable[static_cast<size_t>(part.FramePart())];
  const uint8_t* entry = frameRow + static_cast<ptrdiff_t>(part.FramePart()) * bPrivAnim::kFramePartSize;
  const uint8_t* parent = body.Parent(index);
  const FramePart* parentSlot = nullptr;
  if (parent) {
    // A signed byte: any index that is not negative is a slot of the table.
    const int8_t parentIndex = BodyPart{const_cast<uint8_t*>(parent)}.FramePart();
    if (parentIndex >= 0) parentSlot = &gFramePartTable[static_cast<size_t>(parentIndex)];
  }
  // The parent's endSet is true only when the parent is a limb already posed during this call,
  // since DrawBody clears the flags first. A child posed before its parent therefore falls back to
  // its own start point.
  if (parentSlot && parentSlot->endSet) {
    slot.startX = parentSlot->endX;
    slot.startY = parentSlot->endY;
    slot.startDepth = parentSlot->endDepth;
  } else {
    const ProjectedPoint start = ProjectEntryPoint(entry, pose);
    slot.startX = start.x;
    slot.startY = start.y;
    slot.startDepth = start.depth;
  }
  slot.startSet = 1;
  // Byte 3 of a face's start point is its turn, which DrawPart adds to angle2.
  if (part.Kind() == kPartFace) slot.faceTurn = static_cast<float>(static_cast<int8_t>(entry[3]));
  if (IsLimb(part.Kind())) {
    // The end point is read from bytes 4 to 6 of the same 8-byte entry.
    const ProjectedPoint end = ProjectEntryPoint(entry + 4, pose);
    slot.endX = end.x;
    slot.endY = end.y;
    slot.endDepth = end.depth;
    slot.endSet = 1;
  } else {
    // A one-point part sorts by its own depth.
    slot.endDepth = slot.startDepth;
  }
  using namespace part_record;
  // Each point is stored y first, then x. The end depth written here is what the sort in DrawBody
  // compares.
  WritePartField<int16_t>(part.bytes, kStartPoint, slot.startY);
  WritePartField<int16_t>(part.bytes, kStartPoint + 2, slot.startX);
  WritePartField<int16_t>(part.bytes, kEndPoint, slot.endY);
  WritePartField<int16_t>(part.bytes, kEndPoint + 2, slot.endX);
  WritePartField<int16_t>(part.bytes, kStartDepth, slot.startDepth);
  WritePartField<int16_t>(part.bytes, kEndDepth, slot.endDepth);
}

void DrawPart(const bBody& body, const BodyPart& part, int32_t screenX, int32_t screenY, float scale, float angle2,
              int32_t colourShift) {
  const FramePart& slot = gFramePartTable[static_cast<size_t>(part.FramePart())];
  // A palette index outside 0..255 comes back as -1, and the part is skipped.
  const int32_t colourIndex = PartColour(part.Ramp(), colourShift, part.FixedColour());
  if (colourIndex < 0) {
    X_ASSERT("out of range color");
    return;
  }
  const auto colour = static_cast<uint8_t>(colourIndex);
  // The slot holds offsets from the body's point; adding screenX and screenY gives screen
  // positions.
  const int32_t x1 = slot.startX + screenX, y1 = slot.startY + screenY;
  const int32_t x2 = slot.endX + screenX, y2 = slot.endY + screenY;
  switch (part.Kind()) {
    case kPartShadedDisc:
    case kPartStripedDisc:
    case kPartPlainDisc: {
      const DiscStyle style = part.Kind() == kPartShadedDisc   ? DiscStyle::kShaded
                              : part.Kind() == kPartStripedDisc ? DiscStyle::kStriped
                                                                : DiscStyle::kPlain;
      // The diameter scales with the part's size, so size 10 at scale 1.0 gives 18 pixels.
      DrawBall(x1, y1, slot.startDepth, slot.endDepth, TruncateToInt(part.Size() * scale * kDiscDiameterFactor), colour, style);
      break;
    }
    case kPartFace:
      if (body.Face() == kNoFace) {
        X_ASSERT("must set face before drawing it");
        break;
      }
      // The face's own turn is added to the body's turn, and the sum goes through WrapAngle before
      // drawing.
      drawface(x1, y1, slot.startDepth, TruncateToInt(part.Size() * scale), WrapAngle(slot.faceTurn + angle2), 1.0f,
               body.Face());
      break;
    case kPartTaperedLimb: {
      const int32_t width = TruncateToInt(part.Width() * scale);
      // The narrowing is a third of the width times the taper, so width 9 with taper 2 narrows by
      // 6.
      const int32_t narrowing = TruncateToInt(width / 3.0 * part.Taper());
      DrawTaperedLine(x1, y1, slot.startDepth, x2, y2, slot.endDepth, narrowing, colour, width);
      break;
    }
    case kPartStraightLimb:
      DrawLine(x1, y1, slot.startDepth, x2, y2, slot.endDepth, colour, TruncateToInt(part.Width() * scale));
      break;
    case kPartDot: MyPixel(x1, y1, colour); break;
    default: X_ASSERT("kunknown kdoiar;lwhasd kgh;l khpaoish aweg"); break;
  }
}

}  // namespace

ProjectedPoint ProjectFramePoint(float x, float y, float z, float sin1, float cos1, float sin2, float cos2,
                                 float scale) {
  // The point is first turned about the vertical axis by angle2, then tilted about the horizontal
  // axis by angle1.
  const float turnedX = x * cos2 - z * sin2;
  const float turnedZ = x * sin2 + z * cos2;
  float screenY = y * cos1 + turnedZ * sin1;
  float depth = turnedZ * cos1 - y * sin1;
  float screenX = turnedX * scale;
  screenY *= scale;
  depth *= scale;
  // At a depth of -1000 the divisor would be zero, and below that it turns negative, so points
  // that near are left without perspective. At depth 250 the factor is 1000/1250 = 0.8.
  if (depth >= -999.0f) {
    const float perspective = kViewerDistance / (depth + kViewerDistance);
    screenX *= perspective;
    screenY *= perspective;
  }
  return {TruncateToInt16(screenX), TruncateToInt16(screenY), TruncateToInt16(depth)};
}

int32_t PartColour(uint8_t ramp, int32_t colourShift, bool fixedColour) {
  // The sum is worked out in 64 bits so that a large shift cannot overflow.
  int64_t shifted = ramp;
  if (colourShift != 0 && !fixedColour) {
    // Clothes shifted into the skin's ramp would show a person all in skin colour: their
    // shift goes round the clothes' ramps alone.
    const int64_t ramps = ramp < kClothesRamps ? kClothesRamps : kRamps;
    // C++ remainder keeps the sign: ramp 3 with shift -5 gives -2, and so index 4. Ramp 0 with
    // shift -20 gives -8, which leads to -92 and so to -1.
    shifted = (ramp + static_cast<int64_t>(colourShift)) % ramps;
  }
  // With ramp 3 and shift 10, the clothes wrap gives (3 + 10) % 12 = 1, and so index (1 + 2) * 16
  // + 4 = 52.
  const int64_t index = (shifted + 2) * 16 + 4;
  return index >= 0 && index <= 255 ? static_cast<int32_t>(index) : -1;
}

void DrawBody(bBody* body, float angle1, float angle2, const bPrivAnim* anim, int32_t frame, int32_t screenX,
              int32_t screenY, float scale, int32_t detailMask, int32_t colourShift) {
  if (!body || !anim || body->PartCount() < 1 || anim->ColumnCount() < 1) return;
  if (frame < 0 || frame >= anim->FrameCount()) return;
  const uint8_t* frameRow = anim->GetFrame(frame);
  if (!frameRow) return;
  const int32_t parts = body->PartCount();
  // Every slot the body uses is cleared, drawn or not, so parent chaining sees only points posed
  // during this call.
  for (int32_t i = 0; i < parts; ++i) {
    const int32_t slot = body->Part(i).FramePart();
    if (slot < 0 || slot >= kFrameParts) continue;
    gFramePartTable[static_cast<size_t>(slot)].startSet = 0;
    gFramePartTable[static_cast<size_t>(slot)].endSet = 0;
  }
  const Pose pose{std::sin(angle1), std::cos(angle1), std::sin(angle2), std::cos(angle2), scale};
  std::vector<BodyPart> drawList;
  drawList.reserve(static_cast<size_t>(parts));
  for (int32_t i = 0; i < parts; ++i) {
    const BodyPart part = body->Part(i);
    // A part is drawn only if its detail bits share at least one bit with the mask: detail 2 with
    // mask 3 is drawn, detail 4 with mask 3 is not.
    if (part.Kind() == kPartNone || (part.Detail() & detailMask) == 0) continue;
    // A negative slot is reported here and then dropped by UsableSlot.
    if (part.FramePart() < 0) X_ASSERT("whoops");
    if (!UsableSlot(part.FramePart(), *anim)) continue;
    PosePart(*body, i, frameRow, pose);
    drawList.push_back(part);
  }
  // A larger end depth lies farther into the screen, so it is drawn first. stable_sort keeps parts
  // of equal depth in body order.
  std::stable_sort(drawList.begin(), drawList.end(),
                   [](const BodyPart& a, const BodyPart& b) { return a.EndDepth() > b.EndDepth(); });
  for (const BodyPart& part : drawList) DrawPart(*body, part, screenX, screenY, scale, angle2, colourShift);
}
