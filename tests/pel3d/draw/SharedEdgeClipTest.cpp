#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "pel3d/DrawFixture.h"
#include "pel3d/FillFixture.h"
#include "pel3d/draw/DepthClip.h"
#include "pel3d/draw/DrawBlock.h"
#include "pel3d/draw/ScreenClip.h"
#include "pel3d/raster/FlatFills.h"

// Two faces that share an edge must meet along it after clipping, whichever direction each
// of them walks the edge: a crossing computed once from each end leaves a crack of sky.

namespace shared_edge_clip_test {

constexpr int32_t kWidth = 160;
constexpr int32_t kHeight = 120;
constexpr int32_t kPitch = 176;
constexpr uint8_t kBackground = 0;
constexpr int kAngles = 720;

ScreenVertex At(double x, double y, double z) { return {Px(x), Px(y), Fix(z), 0, 0}; }

struct BorderCase {
  std::string name;
  double centreX, centreY;  // a point of the shared edge, in the view
  double depthA, depthB;  // the depths of the edge's two ends
};

void PrintTo(const BorderCase& c, std::ostream* os) { *os << c.name; }

class SharedEdgeAtBorderTest : public FillTest<kWidth, kHeight, kPitch, kBackground>,
                               public ::testing::WithParamInterface<BorderCase> {
protected:
  // Clips the triangle to the view and fills it in the colour.
  void Fill(std::vector<ScreenVertex> triangle, uint8_t colour) {
    std::vector<ScreenVertex> room(kClipBufferCapacity);
    VertexOutput out{room.data(), room.data() + room.size()};
    ScreenVertex* first = triangle.data();
    const int32_t count = ClipToScreen(first, static_cast<int32_t>(triangle.size()), {}, out);
    if (count > 0) FillPolygonFlat(DrawBlock{count, first, colour});
  }
};

// A square far larger than the view, split along a diagonal through the view into two
// triangles, both clockwise on the screen as the fills want them; the diagonal crosses
// two borders of the view at each angle. Together they cover every pixel.
TEST_P(SharedEdgeAtBorderTest, LeavesNoPixelOfTheBackground) {
  const BorderCase& c = GetParam();
  constexpr double kReach = 1500.0;
  int cracked = 0;
  for (int step = 0; step < kAngles; ++step) {
    const double angle = 2 * std::numbers::pi * (step + 0.37) / kAngles;
    const double dx = std::cos(angle) * kReach, dy = std::sin(angle) * kReach;
    const ScreenVertex a = At(c.centreX + dx, c.centreY + dy, c.depthA);
    const ScreenVertex b = At(c.centreX - dx, c.centreY - dy, c.depthB);
    const ScreenVertex left = At(c.centreX - dy, c.centreY + dx, 20.0);
    const ScreenVertex right = At(c.centreX + dy, c.centreY - dx, 20.0);
    frame.Clear(kBackground);
    Fill({a, b, right}, 1);
    Fill({b, a, left}, 2);
    const int32_t gaps = frame.CountOf(kBackground);
    if (gaps != 0) {
      ++cracked;
      ADD_FAILURE() << gaps << " background pixels at the angle of step " << step;
    }
    if (cracked >= 3) return;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SharedEdgeAtBorderTest,
                         ::testing::Values(BorderCase{"ThroughTheCentre", 80.0, 60.0, 10.0, 10.0},
                                           BorderCase{"OffCentreLevel", 37.3, 91.7, 10.0, 10.0},
                                           BorderCase{"NearToFar", 80.5, 60.25, 3.5, 400.0},
                                           BorderCase{"FarToNear", 123.9, 17.1, 250.0, 4.0}),
                         CaseName<BorderCase>);

// The near plane: the edge's crossing at depth 3.0 is the same screen point for the face
// that walks it one way and the face that walks it the other.
class SharedEdgeAtNearPlaneTest : public DrawTest {
protected:
  // The face's screen vertices after the near clip.
  static std::vector<ScreenVertex> NearClipped(std::vector<TransformedVertex> corners) {
    const std::vector<uint32_t> indices{0, 1, 2};
    const std::vector<TexCoord> tex{{0, 0}, {Fix(31.5), 0}, {0, Fix(31.5)}};
    const FaceCorners face{corners.data(), indices.data(), tex.data(), 3};
    std::vector<ScreenVertex> room(8);
    VertexOutput out{room.data(), room.data() + room.size()};
    room.resize(static_cast<std::size_t>(std::max(0, ClipAtDepth(face, ClipSide::kNear, kNearClipDepth, false, out))));
    return room;
  }
};

TEST_F(SharedEdgeAtNearPlaneTest, BothFacesGetTheSamePoint) {
  for (int step = 0; step < kAngles; ++step) {
    const double angle = 2 * std::numbers::pi * (step + 0.37) / kAngles;
    // The shared edge runs from behind the camera (0.7) to far ahead (41.3), turned about
    // the view axis; each face has a third corner in front on its own side.
    const TransformedVertex behind{Fix(1.3 * std::cos(angle)), Fix(1.3 * std::sin(angle) - 0.4), Fix(0.7)};
    const TransformedVertex ahead{Fix(-17.9 * std::cos(angle)), Fix(-17.9 * std::sin(angle) - 0.4), Fix(41.3)};
    const TransformedVertex side{Fix(9.0 * std::sin(angle)), Fix(-9.0 * std::cos(angle)), Fix(30.0)};
    const TransformedVertex other{Fix(-9.0 * std::sin(angle)), Fix(9.0 * std::cos(angle)), Fix(30.0)};
    // Walked from (last, first): the first face meets the shared edge going from behind to
    // ahead and emits its crossing first; the second goes from ahead to behind and emits
    // it after the corner ahead.
    const std::vector<ScreenVertex> one = NearClipped({ahead, side, behind});
    const std::vector<ScreenVertex> two = NearClipped({behind, other, ahead});
    ASSERT_EQ(one.size(), 4u);
    ASSERT_EQ(two.size(), 4u);
    EXPECT_EQ(one[0].z, kNearClipDepth);
    EXPECT_EQ(two[1].z, kNearClipDepth);
    ASSERT_EQ(one[0].x, two[1].x) << "step " << step;
    ASSERT_EQ(one[0].y, two[1].y) << "step " << step;
  }
}

}  // namespace shared_edge_clip_test
