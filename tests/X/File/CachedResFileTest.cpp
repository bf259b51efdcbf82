/*
 * Checks that CachedResFile builds a table for a resource type on first request, holding each
 * resource's id, bytes and handle in map order. Later requests get back the same table without
 * swizzling again. A type the file lacks gets an empty table. Close drops the tables, and a
 * reopened file builds them again from the file.
 */
#include <gtest/gtest.h>

#include "X/File/CachedResFile.h"
#include "X/ResFileFixture.h"

namespace {

// Swizzle calls are counted so a test can tell a freshly built table from a cached one.
int gSwizzles = 0;
void CountSwizzle(uint8_t*, uint32_t) { ++gSwizzles; }

TEST_F(ResFileTest, ATypeTableHoldsEveryResourceOfTheTypeInOrder) {
  CachedResFile file;
  ASSERT_EQ(file.Open(SaveSample().c_str()), 0);
  gSwizzles = 0;
  ResTypeTable* table = file.LoadResourceTypeTable(kBhav, CountSwizzle);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->count, 2);
  EXPECT_EQ(table->type, kBhav);
  EXPECT_EQ(table->file, &file);
  ASSERT_EQ(table->entries.size(), 2u);
  EXPECT_EQ(table->entries[0].id, 128);
  EXPECT_EQ(table->entries[0].bytes[3], 4);
  EXPECT_EQ(table->entries[1].id, 129);
  EXPECT_TRUE(HIsLocked(table->entries[1].handle));
  // The second request returns the cached table, so the count stays at one swizzle per entry: 2.
  EXPECT_EQ(file.LoadResourceTypeTable(kBhav, CountSwizzle), table);
  EXPECT_EQ(gSwizzles, 2);
  EXPECT_EQ(file.TableCount(), 1);
}

TEST_F(ResFileTest, AnUnknownTypeGivesAnEmptyTable) {
  CachedResFile file;
  ASSERT_EQ(file.Open(SaveSample().c_str()), 0);
  // A type the sample does not hold still yields a table, with count 0 and no entries.
  ResTypeTable* table = file.LoadResourceTypeTable(0x58585858, nullptr);
  EXPECT_EQ(table->count, 0);
  EXPECT_TRUE(table->entries.empty());
}

TEST_F(ResFileTest, ClosingFreesTheTablesAndReopeningMakesThemAnew) {
  CachedResFile file;
  std::string path = SaveSample();
  ASSERT_EQ(file.Open(path.c_str()), 0);
  size_t handles = LiveHandleCount();
  file.LoadResourceTypeTable(kBhav, nullptr);
  file.LoadResourceTypeTable(kStrings, nullptr);
  EXPECT_EQ(file.TableCount(), 2);
  // Building both tables adds three live handles to those already held after Open.
  EXPECT_EQ(LiveHandleCount(), handles + 3);
  file.Close();
  EXPECT_EQ(file.TableCount(), 0);
  ASSERT_EQ(file.Open(path.c_str()), 0);
  ResTypeTable* table = file.LoadResourceTypeTable(kStrings, nullptr);
  EXPECT_EQ(table->entries[0].bytes[0], 'h');
  // The reopened file served its table and raised no assertion along the way.
  EXPECT_TRUE(mAsserts.empty());
}

}  // namespace
