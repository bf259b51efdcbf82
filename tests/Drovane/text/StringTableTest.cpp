/*
 * Tests the string table: saving and loading its file, dropping out-of-range and repeated ids, and
 * loading what it can from damaged files. It also tests refusing files of another kind, choosing
 * the table path from two data roots, and supplying error report texts. TableFile and Chunk build
 * file bytes by hand: a 28-byte header, then chunks of a 4-byte id, a 4-byte length that counts
 * those eight bytes, and the text. Each test gets an empty global table, a temporary folder and a
 * fresh local table.
 */
#include <gtest/gtest.h>

#include <string>

#include "Drovane/files/DataPaths.h"
#include "Drovane/debug/DebugConsole.h"
#include "Drovane/debug/ErrorReport.h"
#include "Drovane/text/StringTable.h"
#include "Drovane/StringTableFixture.h"
#include "StringIds.h"
#include "platform/window/MessageBox.h"
#include "support/LittleEndianBytes.h"
#include "support/TempFolder.h"

namespace {

// A table file of raw chunks, as a damaged or hostile file may hold them.
std::string TableFile(const std::string& chunks) {
  // The size field holds the whole file length: the 28-byte header (magic plus six 4-byte fields)
  // plus the chunks.
  return "VIFF" + Le(2) + Le(StringTable::kCreator) + Le(StringTable::kFileType) + Le(1) +
         Le(static_cast<uint32_t>(28 + chunks.size())) + Le(1) + chunks;
}

std::string Chunk(uint32_t id, const std::string& text) {
  // The length includes the eight id and length bytes, so Chunk(1, "one") has length 11.
  return Le(id) + Le(static_cast<uint32_t>(text.size() + 8)) + text;
}

class StringTableTest : public testing::Test {
protected:
  ScopedStringTable scoped{{}};
  TempFolder folder;
  StringTable table;
};

TEST_F(StringTableTest, SavedTablesLoadWhole) {
  table.Add(3, "Are you sure you want to quit?");
  table.Add(433, "Current\nFunds");
  // 44999 is the highest id that is kept; 45000 is dropped in the next test. An empty text must
  // survive the round trip too.
  table.Add(44999, "");
  ASSERT_TRUE(table.Save(folder.Game("strings.tbl")));
  // The first chunk starts right after the 28-byte header: id 3 with length 38, which is the
  // 30-character text plus eight.
  EXPECT_EQ(folder.Read("strings.tbl").substr(28, 8), Le(3) + Le(38));
  StringTable loaded;
  ASSERT_TRUE(loaded.Load(folder.Game("strings.tbl")));
  EXPECT_EQ(loaded.Texts(), table.Texts());
}

TEST_F(StringTableTest, OutOfRangeAndRepeatedIdsAreDropped) {
  EXPECT_TRUE(table.Add(7, "first"));
  // A repeated id keeps the first text and returns false.
  EXPECT_FALSE(table.Add(7, "second"));
  // Ids from 45000 up lie outside the table; each one is refused and logged.
  EXPECT_FALSE(table.Add(45000, "past the last language"));
  EXPECT_EQ(gpDebugConsole->Log().back(), "String id 45000 is outside the table; dropped.\n");
  std::string text;
  EXPECT_TRUE(table.Find(7, text));
  EXPECT_EQ(text, "first");
  EXPECT_FALSE(table.Find(45000, text));
  EXPECT_EQ(table.Count(), 1u);
}

struct TableDamage {
  const char* name;
  std::string chunks;
  std::map<uint32_t, std::string> texts;
};

void PrintTo(const TableDamage& c, std::ostream* os) { *os << c.name; }

class DamagedTableTest : public StringTableTest, public testing::WithParamInterface<TableDamage> {};

TEST_P(DamagedTableTest, LoadsWhatItCan) {
  folder.Write("strings.tbl", TableFile(GetParam().chunks));
  // Damage never makes Load fail; only what the broken chunks cannot hold is lost.
  EXPECT_TRUE(table.Load(folder.Game("strings.tbl")));
  EXPECT_EQ(table.Texts(), GetParam().texts);
}

const std::string kLong(5000, 'x');

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedTableTest,
    testing::Values(TableDamage{"cut", Chunk(1, "one") + Chunk(2, "two").substr(0, 10), {{1, "one"}}},
                    TableDamage{"cutHeader", Chunk(1, "one") + "\x02", {{1, "one"}}},
                    TableDamage{"overlong", Chunk(5, kLong) + Chunk(6, "six"),
                               {{5, kLong.substr(0, 4095)}, {6, "six"}}},
                    TableDamage{"badIds", Chunk(0xFFFFFFFF, "x") + Chunk(45000, "y") + Chunk(44999, "z"),
                               {{44999, "z"}}},
                    TableDamage{"repeats", Chunk(9, "a") + Chunk(9, "b") + Chunk(8, "c"), {{8, "c"}, {9, "a"}}},
                    TableDamage{"shortLength", Chunk(1, "one") + Le(2) + Le(4) + Chunk(3, "three"), {{1, "one"}}},
                    TableDamage{"empty", "", {}}));

TEST_F(StringTableTest, OtherFilesAreNoTables) {
  // This file has the right magic and layout but a different creator and type, so it is refused.
  folder.Write("other.rec", "VIFF" + Le(2) + "TRVD" + "PREF" + Le(1) + Le(28) + Le(1));
  table.Add(1, "kept until a load");
  // A failed load still empties the table, so texts added earlier are gone.
  EXPECT_FALSE(table.Load(folder.Game("other.rec")));
  EXPECT_EQ(table.Count(), 0u);
  // A missing file and one too short for its header fail as well.
  EXPECT_FALSE(table.Load(folder.Game("missing.tbl")));
  folder.Write("short.tbl", "VIFF");
  EXPECT_FALSE(table.Load(folder.Game("short.tbl")));
}

TEST_F(StringTableTest, RootAIsReadBeforeRootB) {
  folder.MakeFolder("a");
  folder.MakeFolder("b");
  gDataPaths.SetRoots(folder.Game("a"), folder.Game("b"));
  // With no table in root a the path falls back to root b; once root a has one, it wins. The path
  // is joined with a backslash.
  EXPECT_EQ(StringTablePath(), folder.Game("b\\strings.tbl"));
  folder.Write("a/strings.tbl", TableFile(""));
  EXPECT_EQ(StringTablePath(), folder.Game("a\\strings.tbl"));
  // Clears the roots so other tests do not look into this temporary folder.
  gDataPaths.SetRoots("", "");
}

TEST_F(StringTableTest, ErrorReportsShowTheTablesTexts) {
  std::string text, caption;
  platform::SetMessageBoxHandler([&](const std::string& t, const std::string& c, uint32_t) {
    text = t;
    caption = c;
    return platform::IDOK;
  });
  // Error reports get their texts through the lookup passed here. With FindString, error text 7
  // and the caption come from the global table.
  SetErrorTextLookup(FindString);
  gStringTable.Add(kStringErrorCaption, "Error");
  gStringTable.Add(7, "The mouse pointer could not be shown.");
  ReportError(kErrorCursor, false);
  EXPECT_EQ(text, "The mouse pointer could not be shown.");
  EXPECT_EQ(caption, "Error");
  // An error with no text in the table is shown by its code number.
  ReportError(kErrorMemoryPool, false);
  EXPECT_EQ(text, "Error Code: 1");
  // Clears both hooks so later tests do not reach this table or the capturing handler.
  SetErrorTextLookup({});
  platform::SetMessageBoxHandler({});
}

}  // namespace
