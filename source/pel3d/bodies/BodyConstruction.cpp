/*
 * Builds polyline and point bodies in code. Each is one arena block holding the body record, the
 * vertices, the shared texture coordinates and a chain of faces. A single builder per shape serves
 * both the registered general-arena form and the unregistered form in a given arena. Sizes are
 * checked against a vertex bound before the block is requested.
 */
#include "pel3d/bodies/BodyConstruction.h"

#include <cstddef>

#include "Drovane/base/Arena.h"
#include "pel3d/bodies/Body.h"
#include "pel3d/bodies/BodyBlock.h"
#include "pel3d/bodies/BodyRegistry.h"
#include "pel3d/files/EngineError.h"
#include "pel3d/math/Wrap32.h"

namespace {

constexpr uint32_t kPolylineFaceFlags = kFaceProcessed | kFaceLine;
constexpr int32_t kLineFaceType = 20;
constexpr uint32_t kPointFaceFlags = kFaceProcessed | kFaceLinePoint;
// Counts beyond this would need more memory than an arena block can hold.
constexpr int32_t kMaxBuiltVertices = 1 << 20;

// Room for the body record, its vertices, the shared texture coordinates and faces of
// cornersPerFace corners, each record aligned.
std::size_t BlockSize(std::size_t vertices, std::size_t faces, std::size_t cornersPerFace) {
  // For example, a 3-vertex polyline needs the body, 3 vertices, 2 texture coordinates, and 2
  // faces with 2 indices each. Each face gets alignment room, and one more alignment covers the
  // whole block. The 2 coordinates are always reserved, although a point body uses 1.
  return sizeof(Body) + vertices * sizeof(Vec3) + 2 * sizeof(TexCoord) +
         faces * (sizeof(Face) + cornersPerFace * sizeof(uint32_t) + alignof(Face)) + alignof(Face);
}

Body* Register(Body* body) {
  // A body that cannot be registered makes the call fail with error 9. Its block is not returned
  // here.
  if (!AddBody(body)) return EngineFail(kErrorBodyRegistryFull, "the body registry is full");
  return body;
}

Body* BuildPolylineBody(int arena, int32_t vertexCount, uint32_t colour, Fixedpoint segment) {
  // A polyline needs at least one vertex, which gives zero faces. Keeping to the bound keeps the
  // block size within 32 bits for the allocation.
  if (vertexCount < 1 || vertexCount > kMaxBuiltVertices) return EngineFail(kErrorOutOfMemory, "a vertex count the memory cannot hold");
  const std::size_t n = static_cast<std::size_t>(vertexCount);
  const std::size_t size = BlockSize(n, n - 1, 2);
  void* memory = ArenaAlloc(arena, static_cast<uint32_t>(size));
  if (!memory) return EngineFail(kErrorOutOfMemory, "no memory for the body");
  BodyBlock block(memory, size);
  Body* body = block.Take<Body>(1);
  body->vertexCount = vertexCount;
  body->faceCount = vertexCount - 1;
  body->indexCount = 2 * body->faceCount;
  // For example, a segment of 2.0 and 4 vertices gives 2.0 x 4 >> 1 = 4.0. The multiply wraps at
  // 32 bits.
  body->radius = wrap32::Mul(segment, vertexCount) >> 1;
  body->vertices = block.Take<Vec3>(n);
  // For example, with a segment of 2.0, vertex 3 hangs at y = -6.0.
  for (int32_t i = 0; i < vertexCount; ++i) body->vertices[i].y = wrap32::Neg(wrap32::Mul(segment, i));
  TexCoord* sharedCoords = block.Take<TexCoord>(2);

  // The faces are chained in vertex order, and face i joins vertices i and i + 1.
  Face** link = &body->faces;
  for (int32_t i = 0; i < body->faceCount; ++i) {
    Face* face = block.Take<Face>(1);
    face->vertexCount = 2;
    face->flags = kPolylineFaceFlags;
    face->colour = colour;
    face->textureId = colour;
    face->type = kLineFaceType;
    // Every face points at the same two texture coordinates.
    face->texCoords = sharedCoords;
    face->indices = block.Take<uint32_t>(2);
    face->indices[0] = static_cast<uint32_t>(i);
    face->indices[1] = static_cast<uint32_t>(i + 1);
    *link = face;
    link = &face->next;
  }
  return body;
}

}  // namespace

Body* CreatePolylineBody(int32_t vertexCount, uint32_t colour, Fixedpoint segment) {
  // Registered bodies come from the general arena.
  Body* body = BuildPolylineBody(gGeneralArena, vertexCount, colour, segment);
  return body ? Register(body) : nullptr;
}

Body* CreateArenaPolylineBody(int arena, int32_t vertexCount, uint32_t colour, Fixedpoint segment) {
  return BuildPolylineBody(arena, vertexCount, colour, segment);
}

namespace {

Body* BuildPointBody(int arena, int32_t vertexCount, int32_t faceType) {
  // Unlike the polyline, a point body may have zero vertices and so zero faces.
  if (vertexCount < 0 || vertexCount > kMaxBuiltVertices) return EngineFail(kErrorOutOfMemory, "a vertex count the memory cannot hold");
  const std::size_t n = static_cast<std::size_t>(vertexCount);
  const std::size_t size = BlockSize(n, n, 1);
  void* memory = ArenaAlloc(arena, static_cast<uint32_t>(size));
  if (!memory) return EngineFail(kErrorOutOfMemory, "no memory for the body");
  BodyBlock block(memory, size);
  Body* body = block.Take<Body>(1);
  body->vertexCount = vertexCount;
  body->faceCount = vertexCount;
  body->indexCount = vertexCount;
  body->vertices = block.Take<Vec3>(n);
  TexCoord* sharedCoords = block.Take<TexCoord>(1);

  Face** link = &body->faces;
  for (int32_t i = 0; i < vertexCount; ++i) {
    Face* face = block.Take<Face>(1);
    face->vertexCount = 1;
    face->flags = kPointFaceFlags;
    // Each face's colour and texture id are its vertex number, so face 5 carries 5.
    face->colour = static_cast<uint32_t>(i);
    face->textureId = static_cast<uint32_t>(i);
    face->type = faceType;
    face->texCoords = sharedCoords;
    face->indices = block.Take<uint32_t>(1);
    face->indices[0] = static_cast<uint32_t>(i);
    *link = face;
    link = &face->next;
  }
  return body;
}

}  // namespace

Body* CreatePointBody(int32_t vertexCount, int32_t faceType) {
  Body* body = BuildPointBody(gGeneralArena, vertexCount, faceType);
  return body ? Register(body) : nullptr;
}

Body* CreateArenaPointBody(int arena, int32_t vertexCount, int32_t faceType) {
  return BuildPointBody(arena, vertexCount, faceType);
}
