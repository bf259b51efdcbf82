/*
 * Wraps the min-heap helpers round the static buffer, keyed on cost. Reset writes the cost -1
 * sentinel into entry 0, Push refuses past kRoom, and Pop gives an empty PathEntry when nothing
 * waits.
 */
#include "game/traffic/roads/PathQueue.h"

#include "game/traffic/roads/MinHeap.h"

namespace {

int32_t CostOf(const PathEntry& entry) { return entry.cost; }

}  // namespace

PathEntry PathQueue::mBuffer[PathQueue::kRoom + 1];
PathQueue gPathQueue;

void PathQueue::Reset() {
  mBuffer[0] = PathEntry{};
  mBuffer[0].cost = -1;
  mCount = 0;
}

bool PathQueue::Push(const PathEntry& entry) {
  if (mCount >= kRoom) return false;
  MinHeapPush(mBuffer, mCount, entry, CostOf);
  return true;
}

PathEntry PathQueue::Pop() {
  if (mCount == 0) return PathEntry{};
  return MinHeapPop(mBuffer, mCount, CostOf);
}
