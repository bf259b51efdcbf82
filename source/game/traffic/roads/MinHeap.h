#pragma once
#include <utility>

// A binary min-heap in a buffer: entries 1..count, children of i at 2i and 2i + 1, entry 0 a
// sentinel whose key is below every real key, so a climb stops at the root. An entry never
// rises above one of equal key, and a pop prefers the left child on a tie: entries of equal
// key leave in a fixed order. The caller keeps count within the buffer.

template <typename Entry, typename KeyOf>
void MinHeapPush(Entry* heap, int& count, const Entry& entry, KeyOf key) {
  int i = ++count;
  heap[i] = entry;
  while (key(heap[i / 2]) > key(heap[i])) {
    std::swap(heap[i / 2], heap[i]);
    i /= 2;
  }
}

// The entry of the smallest key, taken out; count must be above 0.
template <typename Entry, typename KeyOf>
Entry MinHeapPop(Entry* heap, int& count, KeyOf key) {
  Entry top = heap[1];
  heap[1] = heap[count--];
  int i = 1;
  while (i <= count / 2) {
    int child = 2 * i;
    if (child + 1 <= count && key(heap[child + 1]) < key(heap[child])) ++child;
    if (key(heap[i]) <= key(heap[child])) break;
    std::swap(heap[i], heap[child]);
    i = child;
  }
  return top;
}
