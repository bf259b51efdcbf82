#include "dataset/BodyPicture.h"

#include <algorithm>
#include <cmath>

#include "objectsets/BodyShape.h"
#include "pel3d/bodies/ColourRamps.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// A face of this type recolours what lies behind it (rotor blur, spotlight).
constexpr uint8_t kTintFaceType = 11;

struct Vector {
  double x = 0, y = 0, z = 0;
};

Vector Minus(const Vector& a, const Vector& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vector Cross(const Vector& a, const Vector& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Dot(const Vector& a, const Vector& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vector Unit(const Vector& v) {
  const double length = std::sqrt(Dot(v, v));
  return length > 0 ? Vector{v.x / length, v.y / length, v.z / length} : v;
}

// Model space (x right, y up, z forward) into view space: x right, y up, z toward the viewer.
Vector ToView(const Vector& p, const BodyView& view) {
  const double turn = view.turnDegrees * kPi / 180, down = view.downDegrees * kPi / 180;
  const Vector turned{p.x * std::cos(turn) + p.z * std::sin(turn), p.y, -p.x * std::sin(turn) + p.z * std::cos(turn)};
  return {turned.x, turned.y * std::cos(down) - turned.z * std::sin(down),
          turned.y * std::sin(down) + turned.z * std::cos(down)};
}

struct ViewFace {
  std::vector<Vector> corners;  // in view space
  uint32_t colour = 0;
  bool line = false;
  double depth = 0;  // of its centre, larger is nearer
};

// A point of view space as the viewer sees it: nearer points spread farther from the centre.
Vector Projected(const Vector& p, const BodyView& view) {
  if (view.distance <= 0) return p;
  const double spread = view.distance / std::max(1.0, view.distance - p.z);
  return {p.x * spread, p.y * spread, p.z};
}

// Whether the face's outward side is toward the viewer.
bool FacesViewer(const Vector& outward, const Vector& corner, const BodyView& view) {
  if (view.distance <= 0) return outward.z > 0;
  return Dot(outward, Minus({0, 0, view.distance}, corner)) > 0;
}

// The point the view turns about: the middle of the bodies' extent.
Vector Pivot(const std::vector<PlacedBody>& bodies) {
  Vector low{1e9, 1e9, 1e9}, high{-1e9, -1e9, -1e9};
  for (const PlacedBody& placed : bodies) {
    for (const Vec3& v : placed.body->vertices) {
      const Vector p{v.x / 65536.0 + placed.x, v.y / 65536.0 + placed.y, v.z / 65536.0 + placed.z};
      low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
      high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    }
  }
  return {(low.x + high.x) / 2, (low.y + high.y) / 2, (low.z + high.z) / 2};
}

std::vector<ViewFace> ViewFaces(const std::vector<PlacedBody>& bodies, const BodyView& view) {
  std::vector<ViewFace> faces;
  const Vector pivot = Pivot(bodies);
  for (const PlacedBody& placed : bodies) {
    for (const FaceDescription& face : placed.body->faces) {
      const bool line = face.type == face_type::kLine;
      if (face.type == kTintFaceType || (face.flags & kFacePoint) || face.corners.size() < (line ? 2u : 3u)) continue;
      ViewFace seen{{}, face.colour, line, 0};
      for (const int32_t corner : face.corners) {
        if (corner < 0 || static_cast<size_t>(corner) >= placed.body->vertices.size()) break;
        const Vec3& v = placed.body->vertices[static_cast<size_t>(corner)];
        const Vector p{v.x / 65536.0 + placed.x, v.y / 65536.0 + placed.y, v.z / 65536.0 + placed.z};
        seen.corners.push_back(ToView(Minus(p, pivot), view));
        seen.depth += seen.corners.back().z;
      }
      if (seen.corners.size() != face.corners.size()) continue;
      seen.depth /= static_cast<double>(seen.corners.size());
      faces.push_back(std::move(seen));
    }
  }
  std::stable_sort(faces.begin(), faces.end(), [](const ViewFace& a, const ViewFace& b) { return a.depth < b.depth; });
  return faces;
}

// The level of a face's colour within its ramp, lit by how squarely its outward side faces
// a light from the upper left in front; -1 when it faces away from the viewer.
double LitLevel(const ViewFace& face, const ColourRamp& ramp, const BodyView& view) {
  const double given = static_cast<double>(static_cast<int32_t>(face.colour) - ramp.start) / std::max(1, ramp.length - 1);
  if (face.line) return given;
  // The body writer winds a face so that (c1 - c0) x (clast - c0) points out of it.
  const Vector outward = Unit(Cross(Minus(face.corners[1], face.corners[0]), Minus(face.corners.back(), face.corners[0])));
  if (!FacesViewer(outward, face.corners[0], view)) return -1;
  const Vector light = Unit({-0.5, 0.75, 0.55});
  const double facing = std::max(0.0, Dot(outward, light));
  return std::clamp(given * (0.75 + 0.5 * facing), 0.0, 1.0);
}

}  // namespace

void DrawBodyPicture(ShadedPainter& painter, const std::vector<PlacedBody>& bodies, const BodyView& view,
                     const PointF& topLeft, const PointF& bottomRight) {
  const std::vector<ViewFace> faces = ViewFaces(bodies, view);
  if (faces.empty()) return;
  const Vector first = Projected(faces[0].corners[0], view);
  double left = first.x, right = left, low = first.y, high = low;
  for (const ViewFace& face : faces) {
    for (const Vector& corner : face.corners) {
      const Vector c = Projected(corner, view);
      left = std::min(left, c.x), right = std::max(right, c.x);
      low = std::min(low, c.y), high = std::max(high, c.y);
    }
  }
  const double scale = std::min((bottomRight.x - topLeft.x) / std::max(1e-6, right - left),
                                (bottomRight.y - topLeft.y) / std::max(1e-6, high - low));
  const double originX = (topLeft.x + bottomRight.x) / 2 - (left + right) / 2 * scale;
  const auto screen = [&](const Vector& corner) {
    const Vector c = Projected(corner, view);
    return PointF{originX + c.x * scale, bottomRight.y - (c.y - low) * scale};
  };
  for (const ViewFace& face : faces) {
    const ColourRamp* ramp = FindColourRamp(face.colour);
    if (!ramp) continue;
    const double level = LitLevel(face, *ramp, view);
    if (level < 0) continue;
    const Paint paint{static_cast<uint8_t>(ramp->start), 0.3, false};
    if (face.line) {
      const PointF a = screen(face.corners[0]), b = screen(face.corners[1]);
      painter.Line(a.x, a.y, b.x, b.y, paint, level);
      continue;
    }
    std::vector<PointF> outline;
    for (const Vector& c : face.corners) outline.push_back(screen(c));
    painter.Polygon(outline, paint, Even(level));
  }
}
