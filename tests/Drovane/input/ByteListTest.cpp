/*
 * Tests ByteList, a doubly linked list of byte values with a cursor, for appending, removal by
 * value and by index, lookup and clearing. It also checks the value equality of WordPair and
 * ScreenModeId.
 */
#include <gtest/gtest.h>

#include "Drovane/input/ByteList.h"
#include "Drovane/base/SmallValues.h"

namespace {

std::vector<int> Values(const ByteList& list) {
  std::vector<int> values;
  // Walks from Head along next until it reaches null.
  for (ByteList::Node* node = list.Head(); node; node = node->next) values.push_back(node->value);
  return values;
}

TEST(ByteList, RemovingAValueTakesOnlyTheFirst) {
  ByteList list;
  list.Append(1);
  list.Append(2);
  list.Append(1);
  list.RemoveValue(1);
  EXPECT_EQ(Values(list), (std::vector<int>{2, 1}));
  EXPECT_EQ(list.Count(), 2);
  // Removal repairs the links both ways, so the tail now points back to the head.
  EXPECT_EQ(list.Tail()->previous, list.Head());
  // A value that is not in the list removes nothing.
  list.RemoveValue(9);
  EXPECT_EQ(list.Count(), 2);
}

TEST(ByteList, IndexAndCursor) {
  ByteList list;
  for (uint8_t v : {10, 20, 30}) list.Append(v);
  // Indexes past the end or below zero give null.
  EXPECT_EQ(list.NodeAt(3), nullptr);
  EXPECT_EQ(list.NodeAt(-1), nullptr);
  EXPECT_EQ(list.NodeAt(1)->value, 20);
  // NodeAt leaves the cursor on the node it found.
  EXPECT_EQ(list.Cursor()->value, 20);
  list.RemoveAt(1);
  // Removing the node under the cursor clears the cursor.
  EXPECT_EQ(list.Cursor(), nullptr);
  EXPECT_EQ(Values(list), (std::vector<int>{10, 30}));
  list.RemoveAt(1);
  EXPECT_EQ(list.Tail()->value, 10);
  // After a failed FindValue the cursor is still null.
  EXPECT_EQ(list.FindValue(30), nullptr);
  EXPECT_EQ(list.Cursor(), nullptr);
}

TEST(ByteList, ClearAndOnlyNode) {
  ByteList list;
  list.Append(7);
  list.RemoveValue(7);
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Head(), nullptr);
  EXPECT_EQ(list.Tail(), nullptr);
  for (uint8_t v = 0; v < 5; ++v) list.Append(v);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Head(), nullptr);
  EXPECT_EQ(list.Tail(), nullptr);
  list.Append(3);  // usable again after clearing; the destructor frees it
  EXPECT_EQ(Values(list), (std::vector<int>{3}));
}

TEST(SmallValues, CompareByValue) {
  // Default values equal zeros, and the order within a pair counts.
  EXPECT_EQ(WordPair(), WordPair(0, 0));
  EXPECT_EQ(WordPair(1, 2), WordPair(1, 2));
  EXPECT_FALSE(WordPair(1, 2) == WordPair(2, 1));
  EXPECT_EQ(ScreenModeId(), ScreenModeId(0));
  EXPECT_FALSE(ScreenModeId(4) == ScreenModeId(6));
}

}  // namespace
