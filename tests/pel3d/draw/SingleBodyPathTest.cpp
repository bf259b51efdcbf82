/*
 * These tests cover the path that draws a single body. A body of view-space vertices is queued
 * alone with QueueSingleBody, then TransformQueuedBodies fills each face's screen vertices from
 * the body's vertex pool. The tests check near and far depth clipping, back-face culling, and
 * shared vertices that keep one screen position but take each face's own texture coordinate. They
 * also check sprites, clipping to the screen, skipped faces, and a pool too small for every face.
 */
#include <gtest/gtest.h>

#include "pel3d/DrawFixture.h"
#include "pel3d/draw/BodyQueue.h"
#include "pel3d/draw/SingleBodyPath.h"

namespace {

class SingleBodyPathTest : public DrawTest {
protected:
  // A body of view-space vertices with the faces given, each processed, drawn alone.
  BodyBuilder& Draw(const std::vector<Vec3>& vertices, const std::vector<std::vector<uint32_t>>& faces,
                    uint32_t flags = kFaceProcessed, std::size_t screenVertices = 0) {
    // Every face gets the same flags, and the pool is sized by screenVertices. Queueing must come
    // before the transform, which works only on queued bodies.
    BodyBuilder& body = NewBody(vertices);
    for (const auto& indices : faces) body.AddFace(indices).flags = flags;
    GivePool(body, screenVertices);
    QueueSingleBody(body.get());
    TransformQueuedBodies();
    return body;
  }
};

struct NearCase {
  const char* name;
  // The three corner depths of the one face.
  std::vector<double> z;
  double farClip;
  // The depths of the face's screen vertices after clipping, in order; empty means the face was
  // dropped.
  std::vector<double> expected;
};

void PrintTo(const NearCase& c, std::ostream* os) { *os << c.name; }

class SingleBodyDepthTest : public SingleBodyPathTest, public ::testing::WithParamInterface<NearCase> {};

TEST_P(SingleBodyDepthTest, NearAndFarPlanes) {
  const NearCase& c = GetParam();
  // A far clip of 0 turns the far plane off, as the FarZeroNeverClips case shows.
  gView.farClip = Fix(c.farClip);
  // Wound so that the screen shows the front.
  const std::vector<Vec3> vertices{{0, 0, Fix(c.z[0])}, {Fix(0.1), 0, Fix(c.z[1])}, {0, Fix(-0.1), Fix(c.z[2])}};
  BodyBuilder& body = Draw(vertices, {{0, 1, 2}});
  std::vector<Fixedpoint> expected;
  for (double z : c.expected) expected.push_back(Fix(z));
  EXPECT_EQ(DepthsOf(body.FaceAt(0)), expected);
}

// Depth 3 counts as behind, so a face lying wholly at 3 is dropped. With {5, 2, 2} the two edges
// from 5 cross depth 3, giving {3, 5, 3}. With far 10, {5, 20, 20} becomes {10, 5, 10}.
INSTANTIATE_TEST_SUITE_P(
    Cases, SingleBodyDepthTest,
    ::testing::Values(NearCase{"AtThreeIsBehind", {3, 3, 3}, 0, {}},
                      NearCase{"OneInFrontGivesTriangle", {5, 2, 2}, 0, {3, 5, 3}},
                      NearCase{"TwoInFrontGiveQuad", {5, 5, 2}, 0, {3, 5, 5, 3}},
                      NearCase{"FarZeroNeverClips", {5, 20000, 20000}, 0, {5, 20000, 20000}},
                      NearCase{"FarClip", {5, 20, 20}, 10, {10, 5, 10}},
                      NearCase{"BothPlanesNearOnly", {2, 20, 20}, 10, {20, 3, 3, 20}}),
    CaseName<NearCase>);

TEST_F(SingleBodyPathTest, FacesAwayOnTheScreenAreCulled) {
  const std::vector<Vec3> vertices{{0, 0, Fix(10)}, {Fix(1), 0, Fix(10)}, {0, Fix(-1), Fix(10)}};
  // The second face is the first wound the other way round, so only one of the two can face the
  // screen.
  BodyBuilder& body = Draw(vertices, {{0, 1, 2}, {0, 2, 1}});
  EXPECT_EQ(body.FaceAt(0).screenVertexCount, 3);
  EXPECT_EQ(body.FaceAt(1).screenVertexCount, 0);
}

TEST_F(SingleBodyPathTest, SharedVertexSameScreenPositionOwnTexture) {
  const std::vector<Vec3> vertices{{0, 0, Fix(10)}, {Fix(1), 0, Fix(10)}, {0, Fix(-1), Fix(10)}, {Fix(1), Fix(-1), Fix(10)}};
  BodyBuilder& body = Draw(vertices, {{0, 1, 2}, {1, 3, 2}});
  const ScreenVertex& first = body.FaceAt(0).firstScreenVertex[1];
  const ScreenVertex& second = body.FaceAt(1).firstScreenVertex[0];
  EXPECT_EQ(first.x, second.x);
  EXPECT_EQ(first.y, second.y);
  EXPECT_EQ(first.z, second.z);
  // Both faces use vertex 1 at the same screen point, but u is 10 in one and 1 in the other
  // because each face keeps its own texture coordinate.
  EXPECT_EQ(first.u, 10);
  EXPECT_EQ(second.u, 1);
}

TEST_F(SingleBodyPathTest, CulledFaceKeepsTheVerticesItCached) {
  // Face 0 faces away but projects vertex 0 first; face 2 copies vertex 0 from that cache
  // after face 1 has written its own vertices.
  const std::vector<Vec3> vertices{{0, 0, Fix(10)}, {Fix(1), 0, Fix(10)}, {0, Fix(-1), Fix(10)},
                                   {Fix(2), 0, Fix(10)}, {Fix(3), 0, Fix(10)}, {Fix(2), Fix(-1), Fix(10)},
                                   {Fix(-1), 0, Fix(10)}, {Fix(-1), Fix(-1), Fix(10)}};
  BodyBuilder& body = Draw(vertices, {{0, 2, 1}, {3, 4, 5}, {0, 6, 7}});
  // Culled, yet its cached projection of vertex 0 is still what face 2 reads below.
  EXPECT_EQ(body.FaceAt(0).screenVertexCount, 0);
  const ScreenVertex expected = Projected(0, 0, Fix(10));
  EXPECT_EQ(body.FaceAt(2).firstScreenVertex[0].x, expected.x);
  EXPECT_EQ(body.FaceAt(2).firstScreenVertex[0].y, expected.y);
}

TEST_F(SingleBodyPathTest, SpriteNeedsToLieBeyondTheNearPlaneOnly) {
  // The far plane at 5 lies in front of the sprite's depth of 10, yet the sprite is still drawn.
  gView.farClip = Fix(5);  // sprites are not far-clipped
  BodyBuilder& body = Draw({{Fix(1), 0, Fix(10)}, {Fix(2), Fix(1), Fix(10)}, {0, 0, Fix(3)}}, {{0, 1}, {2}},
                           kFaceProcessed | kFaceSprite);
  const Face& sprite = body.FaceAt(0);
  ASSERT_EQ(sprite.screenVertexCount, 2);
  EXPECT_NEAR(sprite.firstScreenVertex[0].x, Px(110), 8);
  EXPECT_NEAR(sprite.firstScreenVertex[1].x, Px(10), 8);
  // The one-vertex sprite face at depth 3 lies on the near plane and is dropped.
  EXPECT_EQ(body.FaceAt(1).screenVertexCount, 0);
}

TEST_F(SingleBodyPathTest, ClippedToTheScreen) {
  const std::vector<Vec3> vertices{{Fix(-20), 0, Fix(10)}, {0, 0, Fix(10)}, {0, Fix(-1), Fix(10)}};
  // Vertex 0 at x = -20 lies off the screen's left side, so clipping cuts the triangle into a
  // quad.
  BodyBuilder& body = Draw(vertices, {{0, 1, 2}});
  const Face& face = body.FaceAt(0);
  ASSERT_EQ(face.screenVertexCount, 4);
  for (int32_t i = 0; i < 4; ++i) EXPECT_GE(face.firstScreenVertex[i].x, 0);
  // The pool cursor moves past exactly the four vertices the clipped face keeps.
  EXPECT_EQ(body->vertexPool->projectedCursor, face.firstScreenVertex + 4);
}

TEST_F(SingleBodyPathTest, UnprocessedAndSwitchedOffFacesAreSkipped) {
  const std::vector<Vec3> vertices{{0, 0, Fix(10)}, {Fix(1), 0, Fix(10)}, {0, Fix(-1), Fix(10)}};
  // A face without kFaceProcessed, and a processed face with kFaceSwitchedOff, both get no
  // vertices.
  EXPECT_EQ(Draw(vertices, {{0, 1, 2}}, 0).FaceAt(0).screenVertexCount, 0);
  EXPECT_EQ(Draw(vertices, {{0, 1, 2}}, kFaceProcessed | kFaceSwitchedOff).FaceAt(0).screenVertexCount, 0);
}

TEST_F(SingleBodyPathTest, FullPoolDropsFurtherFaces) {
  const std::vector<Vec3> vertices{{0, 0, Fix(10)}, {Fix(1), 0, Fix(10)}, {0, Fix(-1), Fix(10)}};
  // With room for 7 screen vertices, at most two triangles of 3 fit, so face 3 gets none and the
  // cursor must stay within the pool.
  BodyBuilder& body = Draw(vertices, {{0, 1, 2}, {0, 1, 2}, {0, 1, 2}, {0, 1, 2}}, kFaceProcessed, 7);
  const VertexPool& pool = *body->vertexPool;
  EXPECT_LE(pool.projectedCursor, pool.projectedEnd);
  EXPECT_EQ(body.FaceAt(0).screenVertexCount, 3);
  EXPECT_EQ(body.FaceAt(3).screenVertexCount, 0);
}

}  // namespace
