/*
 * Allocates vertex pools, each a single 16-byte-aligned heap block holding the pool record, then a
 * buffer of transformed vertices, then a buffer of screen vertices. Each created pool is kept in a
 * fixed-capacity list. ResetVertexPools rewinds every listed pool's cursors, Attach and Detach
 * adjust a pool's user count, and the two size functions give the bytes a body needs in each
 * buffer.
 */
#include "pel3d/bodies/VertexPool.h"

#include <limits>
#include <new>

#include "Drovane/base/Arena.h"
#include "pel3d/CountOf.h"
#include "pel3d/bodies/Body.h"
#include "pel3d/bodies/FaceCopy.h"
#include "pel3d/files/EngineError.h"
#include "pel3d/bodies/ScreenVertex.h"
#include "pel3d/bodies/SlotList.h"

namespace {

constexpr std::size_t kSpareScreenVertexPairs = 10;

SlotList<VertexPool, kVertexPoolListCapacity, &VertexPool::listSlot> gVertexPools;

// Both buffers start on 16-byte boundaries.
constexpr std::size_t kBufferAlignment = 16;
// Room for the record before the buffers, a gap after each buffer and the alignment.
constexpr std::size_t kRecordRoom = (sizeof(VertexPool) + kBufferAlignment - 1) / kBufferAlignment * kBufferAlignment;
// With a record room of 64 the overhead is 112: 64 for the record, 16 before each buffer, and 16
// of slack for rounding after the projected buffer.
constexpr std::size_t kPoolOverhead = kRecordRoom + 3 * kBufferAlignment;

// Rounds down to a multiple of 16, so an address ending in 0x1C becomes one ending in 0x10.
std::byte* AlignDown(std::byte* address) {
  const uintptr_t value = reinterpret_cast<uintptr_t>(address);
  return address - (value % kBufferAlignment);
}

}  // namespace

VertexPool* RegisterVertexPool(VertexPool* pool) { return gVertexPools.Add(pool); }

void UnregisterVertexPool(VertexPool* pool) { gVertexPools.Remove(pool); }

VertexPool* CreateVertexPool(std::size_t transformedBytes, std::size_t projectedBytes) {
  // Keeps the total within uint32, the size the heap statistics take. The second test subtracts so
  // that the sum itself cannot overflow.
  const std::size_t limit = std::numeric_limits<uint32_t>::max() - kPoolOverhead;
  if (transformedBytes > limit || projectedBytes > limit - transformedBytes) {
    SetLastResourceError(kErrorOutOfMemory);
    return nullptr;
  }
  const std::size_t size = transformedBytes + projectedBytes + kPoolOverhead;
  void* block = ::operator new(size, std::align_val_t{kBufferAlignment}, std::nothrow);
  if (!block) {
    SetLastResourceError(kErrorOutOfMemory);
    return nullptr;
  }
  VertexPool* pool = new (block) VertexPool;
  std::byte* start = static_cast<std::byte*>(block);
  // Because the block and the record room are multiples of 16, the transformed buffer starts 16
  // bytes after the record. With a record room of 64 and 100 transformed bytes, it sits at 80 and
  // the projected buffer at AlignDown(196), which is 192.
  std::byte* transformed = AlignDown(start + kPoolOverhead - 2 * kBufferAlignment);
  std::byte* projected = AlignDown(transformed + transformedBytes + kBufferAlignment);
  pool->transformedBase = pool->transformedCursor = reinterpret_cast<TransformedVertex*>(transformed);
  pool->projectedBase = pool->projectedCursor = pool->projectedStart = reinterpret_cast<ScreenVertex*>(projected);
  pool->projectedEnd = reinterpret_cast<ScreenVertex*>(AlignDown(projected + projectedBytes + kBufferAlignment));

  // A pool that cannot be listed is freed at once, so every pool returned is in the list.
  if (!RegisterVertexPool(pool)) {
    ::operator delete(block, std::align_val_t{kBufferAlignment});
    EngineFail(kErrorPoolListFull, "the vertex-pool list is full");
    return nullptr;
  }
  CountHeapBlock(static_cast<uint32_t>(size));
  return pool;
}

void DestroyVertexPool(VertexPool* pool) {
  UnregisterVertexPool(pool);
  pool->~VertexPool();
  ::operator delete(pool, std::align_val_t{kBufferAlignment});
}

int32_t GetVertexPoolCount() { return static_cast<int32_t>(gVertexPools.Count()); }

// Only the cursors are rewound; projectedStart is left as it was.
void ResetVertexPools() {
  for (std::size_t i = 0; i < gVertexPools.Count(); ++i) {
    VertexPool* pool = gVertexPools.At(i);
    pool->transformedCursor = pool->transformedBase;
    pool->projectedCursor = pool->projectedBase;
  }
}

Body* AttachVertexPool(Body* body, VertexPool* pool) {
  ++pool->users;
  body->vertexPool = pool;
  return body;
}

// Only the count falls; the body keeps its pool pointer.
Body* DetachVertexPool(Body* body, VertexPool* pool) {
  --pool->users;
  return body;
}

std::size_t GetTransformedBytes(const Body* body) {
  return sizeof(TransformedVertex) * CountOf(body->vertexCount);
}

std::size_t GetProjectedBytes(const Body* body) {
  // Two screen vertices per corner plus ten spare pairs: 12 corners need room for 44 screen
  // vertices.
  return 2 * sizeof(ScreenVertex) * (CountFaceCorners(body) + kSpareScreenVertexPairs);
}
