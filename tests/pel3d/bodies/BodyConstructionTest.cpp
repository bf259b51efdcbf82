/*
 * Tests the builders of line and point bodies, both in the registry and in an arena of their own,
 * and how the other body functions treat their faces, which have no plane. SetUp creates the
 * application arenas only while gGeneralArena is still negative, then clears the registry.
 * TearDown clears it again so that bodies from one test take no slots in the next. Failures are
 * read back through the last resource error, which the checks reset to kErrorNone first where the
 * result depends on it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "pel3d/BodyBuilder.h"
#include "Drovane/base/Arena.h"
#include "pel3d/bodies/BodyConstruction.h"
#include "pel3d/bodies/BodyHeightProbe.h"
#include "pel3d/bodies/BodyIntersect.h"
#include "pel3d/files/EngineError.h"
#include "pel3d/bodies/FaceInfo.h"
#include "pel3d/bodies/FacingFaces.h"
#include "pel3d/bodies/Lighting.h"
#include "support/FixedUnits.h"

namespace {

class BuiltBodies : public ::testing::Test {
protected:
  void SetUp() override {
    if (gGeneralArena < 0) CreateApplicationArenas();
    ClearBodyRegistry();
  }
  void TearDown() override { ClearBodyRegistry(); }
};

TEST_F(BuiltBodies, PolylineHangsFromTheOrigin) {
  // Five vertices 2.0 apart give four two-vertex faces and eight indices. The radius is 5.0, not
  // the 8.0 span from the first vertex to the last.
  Body* body = CreatePolylineBody(5, 77, 2 * kOne);
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(GetRegisteredBody(0), body);
  EXPECT_EQ(body->vertexCount, 5);
  EXPECT_EQ(body->faceCount, 4);
  EXPECT_EQ(body->indexCount, 8);
  EXPECT_EQ(body->radius, 5 * kOne);
  EXPECT_EQ(body->id, 0u);
  EXPECT_EQ(body->flags, 0u);
  // Vertex i hangs at y = -2.0 * i, from 0 down to -8.0.
  for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(body->vertices[i], (Vec3{0, -2 * kOne * i, 0})) << i;
  const Face* face = body->faces;
  for (int32_t i = 0; i < 4; ++i, face = face->next) {
    EXPECT_EQ(face->vertexCount, 2);
    // Every segment gets flags 0x8002 and type 20, and the colour argument 77 serves as both its
    // colour and its texture id.
    EXPECT_EQ(face->flags, 0x8002u);
    EXPECT_EQ(face->colour, 77u);
    EXPECT_EQ(face->textureId, 77u);
    EXPECT_EQ(face->type, 20);
    EXPECT_EQ(face->plane, nullptr);
    EXPECT_EQ(face->indices[0], static_cast<uint32_t>(i));
    EXPECT_EQ(face->indices[1], static_cast<uint32_t>(i + 1));
    EXPECT_EQ(face->texCoords[1].u, 0);
  }
}

TEST_F(BuiltBodies, PointBodyHasAOneVertexFacePerVertex) {
  // Three points, all at the origin. Face i takes i as its colour, texture id and only index, and
  // every face takes the type argument 24.
  Body* body = CreatePointBody(3, 24);
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->vertexCount, 3);
  EXPECT_EQ(body->faceCount, 3);
  EXPECT_EQ(body->radius, 0);
  const Face* face = body->faces;
  for (uint32_t i = 0; i < 3; ++i, face = face->next) {
    EXPECT_EQ(body->vertices[i], (Vec3{}));
    EXPECT_EQ(face->vertexCount, 1);
    EXPECT_EQ(face->flags, 0x10002u);
    EXPECT_EQ(face->type, 24);
    EXPECT_EQ(face->colour, i);
    EXPECT_EQ(face->textureId, i);
    EXPECT_EQ(face->indices[0], i);
  }
  // A count of zero still yields a body here, while CreatePolylineBody refuses zero below.
  EXPECT_NE(CreatePointBody(0, 24), nullptr) << "a body of no points";
}

TEST_F(BuiltBodies, CountsThatMakeNoBodyAndAFullRegistry) {
  // Zero, a negative count and 1 << 30 all fail with kErrorOutOfMemory.
  for (int32_t count : {0, -1, 1 << 30}) {
    SetLastResourceError(kErrorNone);
    EXPECT_EQ(CreatePolylineBody(count, 1, kOne), nullptr) << count;
    EXPECT_EQ(GetLastResourceError(), kErrorOutOfMemory) << count;
  }
  EXPECT_EQ(CreatePointBody(-1, 24), nullptr);

  // Once every slot is taken, both builders fail with kErrorBodyRegistryFull instead.
  std::vector<Body> others(kBodyRegistryCapacity);
  for (Body& other : others) AddBody(&other);
  EXPECT_EQ(CreatePointBody(2, 24), nullptr);
  EXPECT_EQ(GetLastResourceError(), kErrorBodyRegistryFull);
  EXPECT_EQ(CreatePolylineBody(2, 1, kOne), nullptr);
  EXPECT_EQ(GetLastResourceError(), kErrorBodyRegistryFull);
  // The registry still points at the others, so it is emptied while they exist.
  ClearBodyRegistry();
}

// A point body of an arena of its own stays out of the registry, so the arena can go as a
// whole; an arena that does not exist makes no body.
TEST_F(BuiltBodies, ArenaPointBodyIsNotRegistered) {
  const int arena = ArenaCreate(4096);
  ASSERT_GE(arena, 0);
  Body* body = CreateArenaPointBody(arena, 1, 26);
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(GetRegisteredBodyCount(), 0);
  // An arena body has a null registrySlot, unlike registered bodies, which point back to their
  // slot.
  EXPECT_EQ(body->registrySlot, nullptr);
  ASSERT_EQ(body->faceCount, 1);
  EXPECT_EQ(body->faces->type, 26);
  EXPECT_EQ(body->faces->flags, 0x10002u);
  ArenaDestroy(arena);
  SetLastResourceError(kErrorNone);
  // A handle to the destroyed arena makes no body and reports kErrorOutOfMemory.
  EXPECT_EQ(CreateArenaPointBody(arena, 1, 26), nullptr);
  EXPECT_EQ(GetLastResourceError(), kErrorOutOfMemory);
}

TEST_F(BuiltBodies, ArenaPolylineBodyIsNotRegistered) {
  const int arena = ArenaCreate(4096);
  ASSERT_GE(arena, 0);
  Body* body = CreateArenaPolylineBody(arena, 4, 50, 2 * kOne);
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(GetRegisteredBodyCount(), 0);
  EXPECT_EQ(body->registrySlot, nullptr);
  ASSERT_EQ(body->faceCount, 3);
  EXPECT_EQ(body->faces->type, 20);
  EXPECT_EQ(body->faces->flags, 0x8002u);
  // Four vertices 2.0 apart put the last one at -6.0.
  EXPECT_EQ(body->vertices[3].y, -6 * kOne);
  ArenaDestroy(arena);
  SetLastResourceError(kErrorNone);
  EXPECT_EQ(CreateArenaPolylineBody(arena, 4, 50, kOne), nullptr);
  EXPECT_EQ(GetLastResourceError(), kErrorOutOfMemory);
}

// Line and point faces have no plane: the segment test, the facing faces and the probes
// pass them over, and the lighting leaves them alone.
TEST_F(BuiltBodies, GeometryQuestionsPassLineAndPointFacesOver) {
  Body* rope = CreatePolylineBody(3, 20, kOne);
  Body* points = CreatePointBody(2, 24);
  ASSERT_NE(rope, nullptr);
  ASSERT_NE(points, nullptr);
  for (Body* body : {rope, points}) {
    // -1 is the no-hit result of IntersectBody, and the zeros below mean no facing face and no
    // contact height.
    EXPECT_EQ(IntersectBody({0, 5 * kOne, 0}, {0, -kOne, 0}, 20 * kOne, {}, body), -1);
    EXPECT_EQ(GetFacingFaceZ(body, 0, 0, 0, kOne), 0);
    EXPECT_EQ(GetFacingFaceX(body, 0, 0, 0, kOne), 0);
    uint32_t word = kProbeNearestSurface;
    EXPECT_EQ(ProbeBodyContact(body, 0, -kOne / 2, 0, word, kOne, kOne), 0);
    LightBodyFaces(body);
  }
  // Lighting leaves the colours as built: 20 on the rope's first face and 1 on the second point
  // face.
  EXPECT_EQ(rope->faces->colour, 20u);
  EXPECT_EQ(points->faces->next->colour, 1u);
}

TEST_F(BuiltBodies, FaceInfoRoundTripKeepsTheSharedCoordinates) {
  Body* rope = CreatePolylineBody(3, 20, kOne);
  ASSERT_NE(rope, nullptr);
  // The rope's second face, joining vertices 1 and 2.
  Face* face = rope->faces->next;
  TexCoord* shared = face->texCoords;
  FaceInfo info;
  GetFaceInfo(face, info);
  // Only a flag changes, so SetFaceInfo keeps the face's shared coordinate pointer and its
  // indices.
  info.flags |= kFaceSwitchedOff;
  SetFaceInfo(face, info);
  EXPECT_EQ(face->texCoords, shared);
  EXPECT_EQ(face->indices[1], 2u);
  EXPECT_TRUE(face->flags & kFaceSwitchedOff);
}

}  // namespace
