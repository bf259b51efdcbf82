/*
 * A doubly linked list of bytes with a count and a cursor. Every removal goes through RemoveNode,
 * which relinks the neighbours, moves the head or tail, and clears the cursor when it pointed at
 * the removed node.
 */
#include "Drovane/input/ByteList.h"

void ByteList::Append(uint8_t value) {
  Node* node = new Node{value, mTail, nullptr};
  if (mTail) {
    mTail->next = node;
  } else {
    mHead = node;
    // Only the first node sets the cursor; later appends leave it where it was.
    mCursor = node;
  }
  mTail = node;
  ++mCount;
}

ByteList::Node* ByteList::FindValue(uint8_t value) {
  for (mCursor = mHead; mCursor; mCursor = mCursor->next) {
    if (mCursor->value == value) return mCursor;
  }
  return nullptr;
}

ByteList::Node* ByteList::NodeAt(int32_t index) {
  if (index < 0 || index >= mCount) return nullptr;
  mCursor = mHead;
  for (int32_t step = 0; step < index; ++step) mCursor = mCursor->next;
  return mCursor;
}

void ByteList::RemoveNode(Node* node) {
  if (!node) return;
  if (node->previous) node->previous->next = node->next;
  else mHead = node->next;
  if (node->next) node->next->previous = node->previous;
  else mTail = node->previous;
  if (mCursor == node) mCursor = nullptr;
  --mCount;
  delete node;
}

void ByteList::RemoveValue(uint8_t value) { RemoveNode(FindValue(value)); }

void ByteList::RemoveAt(int32_t index) { RemoveNode(NodeAt(index)); }

void ByteList::Clear() {
  while (mHead) RemoveNode(mHead);
}

// Deletes the nodes without resetting the pointers or the count, so only the destructor calls it.
void ByteList::FreeAll() {
  Node* node = mHead;
  while (node) {
    Node* next = node->next;
    delete node;
    node = next;
  }
}
