/*
 * Exercises the record file format: a 28-byte header of seven little-endian words, followed by
 * chunks that each hold an id, a length counting its own 8-byte head, and the data. Writes go
 * through a "<name>.tmp" file that is never left behind, keep the old file when they fail, and
 * patch the header's length word on close; appends write in place. Reads walk the chunks with
 * first, next, previous, find and go-to calls. A malformed chunk sets an error flag that later
 * calls, and even reopening, keep.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <string>
#include <vector>

#include "Drovane/files/RecordFile.h"
#include "support/LittleEndianBytes.h"
#include "support/TempFolder.h"

namespace {

// Creator "TRVD", type "PREF" and version 0x10000 as they appear on disk, with the given value in
// the length word.
std::string Header(uint32_t length) {
  return "VIFF" + Le(2) + "TRVD" + "PREF" + Le(0x10000) + Le(length) + Le(1);
}

// The tag is given as its on-disk bytes. A FourCC value comes out reversed, so FourCC("HELI") is
// written as "ILEH".
std::string Chunk(const std::string& tagOnDisk, const std::string& data) {
  return tagOnDisk + Le(static_cast<uint32_t>(data.size() + 8)) + data;
}

// These appear on disk as "TRVD" and "PREF", matching Header().
constexpr uint32_t kCreator = FourCC("DVRT");
constexpr uint32_t kType = FourCC("FERP");

class RecordFileTest : public testing::Test {
protected:
  std::string Path(const char* name = "test.rec") const { return folder.Game(name); }
  TempFolder folder;
};

TEST_F(RecordFileTest, HeaderOnlyFileIsTwentyEightExactBytes) {
  RecordFile file(Path().c_str());
  ASSERT_EQ(file.OpenForWrite(kCreator, kType, 0x10000), 1);
  EXPECT_EQ(file.Close(), 1);
  EXPECT_EQ(folder.Read("test.rec"), Header(28));
}

TEST_F(RecordFileTest, ChunksAreWrittenByteExactWithTheTotalLength) {
  std::string hundred(100, 'h'), twenty(20, 't');
  RecordFile file(Path().c_str());
  ASSERT_EQ(file.OpenForWrite(kCreator, kType, 0x10000), 1);
  EXPECT_EQ(file.WriteChunk(FourCC("HELI"), hundred.data(), hundred.size()), 1);
  EXPECT_EQ(WriteTaggedChunk(file, FourCC("MSSN"), twenty.data(), twenty.size()), 1);
  EXPECT_EQ(file.WriteChunk(FourCC("NONE"), nullptr, 0), 1);  // an empty chunk is a success
  EXPECT_EQ(file.Close(), 1);
  // 172 = 28 for the header + 108 (100 bytes + head) + 28 (20 bytes + head) + 8 for the empty
  // chunk.
  EXPECT_EQ(folder.Read("test.rec"),
            Header(172) + Chunk("ILEH", hundred) + Chunk("NSSM", twenty) + Chunk("ENON", ""));
}

TEST_F(RecordFileTest, WrittenFileReadsBack) {
  {
    RecordFile file(Path().c_str());
    file.OpenForWrite(kCreator, kType, 7);
    file.WriteChunk(1, "first", 5);
    file.WriteChunk(2, "second", 6);
  }  // the destructor closes and finishes
  RecordFile file(Path().c_str());
  // The creator is known before any open, and the file stays closed.
  EXPECT_EQ(file.GetCreator(), kCreator);
  EXPECT_FALSE(file.IsOpen());
  ASSERT_EQ(file.OpenForRead(), 1);
  EXPECT_EQ(file.GetFileType(), kType);
  EXPECT_EQ(file.GetTypeVersion(), 7u);
  EXPECT_EQ(file.IsComplete(), 1);
  EXPECT_EQ(file.GetChunkTag(), 1u);
  // 13 is the 8-byte head plus the five data bytes.
  EXPECT_EQ(file.GetChunkLength(), 13);
  char buffer[16] = {};
  EXPECT_EQ(file.ReadChunkData(buffer, sizeof buffer), 1);  // only the data is read
  EXPECT_STREQ(buffer, "first");
  ASSERT_EQ(file.NextChunk(), 1);
  EXPECT_EQ(file.GetChunkIndex(), 1u);
  std::memset(buffer, 0, sizeof buffer);
  EXPECT_EQ(file.ReadChunkData(buffer, 3), 1);
  EXPECT_STREQ(buffer, "sec");
  // Running off the last chunk fails without setting the error flag.
  EXPECT_EQ(file.NextChunk(), 0);
  EXPECT_FALSE(file.HasError());
  // Steps back from the second chunk to the first.
  EXPECT_EQ(file.PreviousChunk(), 0u);
  EXPECT_EQ(file.GetChunkTag(), 1u);
  EXPECT_EQ(file.CountChunks(), 2u);
}

TEST_F(RecordFileTest, HeaderOnlyFileHasNoChunks) {
  folder.Write("test.rec", Header(28));
  RecordFile file(Path().c_str());
  ASSERT_EQ(file.OpenForRead(), 1);
  // With no chunks, FirstChunk still succeeds but the data size is zero; steps, searches and reads
  // then return 0 without an error.
  EXPECT_EQ(file.FirstChunk(), 1);
  EXPECT_EQ(file.GetChunkDataSize(), 0);
  EXPECT_EQ(file.NextChunk(), 0);
  EXPECT_EQ(file.FindChunk(0), 0);
  char buffer[4];
  EXPECT_EQ(file.ReadChunkData(buffer, sizeof buffer), 0);
  EXPECT_FALSE(file.HasError());
  EXPECT_EQ(file.CountChunks(), 0u);
}

TEST_F(RecordFileTest, RewritingAShorterFileLeavesNoTraceOfTheOldTail) {
  folder.Write("test.rec", Header(236) + Chunk("AAAA", std::string(200, 'a')));
  RecordFile file(Path().c_str());
  ASSERT_EQ(file.OpenForWrite(kCreator, kType, 0x10000), 1);
  file.WriteChunk(FourCC("BBBB"), "b", 1);
  ASSERT_EQ(file.Close(), 1);
  // The 236-byte file becomes 37 bytes, the header plus one 9-byte chunk.
  EXPECT_EQ(folder.Read("test.rec"), Header(37) + Chunk("BBBB", "b"));
  EXPECT_FALSE(folder.Exists("test.rec.tmp"));
}

TEST_F(RecordFileTest, WritingKeepsTheNameOfTheFileOnDisk) {
  folder.Write("Tarvid.CFG", Header(28));
  RecordFile file(Path("tarvid.cfg").c_str());
  ASSERT_EQ(file.OpenForWrite(kCreator, kType, 0x10000), 1);
  file.WriteChunk(5, "x", 1);
  ASSERT_EQ(file.Close(), 1);
  // The existing differently cased name is the one written, and no second file appears under the
  // lowercase name.
  EXPECT_EQ(folder.Read("Tarvid.CFG"), Header(37) + Chunk(Le(5), "x"));
  EXPECT_FALSE(folder.Exists("tarvid.cfg"));
}

TEST_F(RecordFileTest, FailedSaveKeepsThePreviousFile) {
  std::string previous = Header(37) + Chunk("KEEP", "k");
  folder.Write("game.hvu", previous);
  // Writes beyond 4096 bytes fail; the signal that would end the process is ignored.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit;
  getrlimit(RLIMIT_FSIZE, &limit);
  rlimit small = limit;
  small.rlim_cur = 4096;
  // Only the soft limit is lowered, so setrlimit can raise it back once the save has been tried.
  setrlimit(RLIMIT_FSIZE, &small);

  RecordFile file(Path("game.hvu").c_str());
  ASSERT_EQ(file.OpenForWrite(kCreator, kType, 0x100), 1);
  std::string big(8000, 'x');
  // 8000 bytes cannot fit under the 4096-byte limit, so the write fails and Close reports the
  // failure too.
  EXPECT_EQ(file.WriteChunk(FourCC("HELI"), big.data(), big.size()), 0);
  EXPECT_EQ(file.Close(), 0);

  // Restored before reading, so the check itself is not limited.
  setrlimit(RLIMIT_FSIZE, &limit);
  EXPECT_EQ(folder.Read("game.hvu"), previous);
  EXPECT_FALSE(folder.Exists("game.hvu.tmp"));
}

TEST_F(RecordFileTest, SaveThatCannotStartKeepsThePreviousFile) {
  folder.Write("game.hvu", "old");
  // A non-empty folder at the temporary name stops the write from starting, and the old file is
  // untouched.
  folder.MakeFolder("game.hvu.tmp/x");
  RecordFile file(Path("game.hvu").c_str());
  EXPECT_EQ(file.OpenForWrite(kCreator, kType, 0x100), 0);
  EXPECT_EQ(folder.Read("game.hvu"), "old");
}

TEST_F(RecordFileTest, AppendWritesInPlaceAndPatchesTheLength) {
  folder.Write("test.rec", Header(37) + Chunk("AAAA", "a"));
  RecordFile file(Path().c_str());
  ASSERT_EQ(file.OpenForAppend(), 1);
  file.WriteChunk(FourCC("BBBB"), "bb", 2);
  ASSERT_EQ(file.Close(), 1);
  // The length word goes from 37 to 47, adding the 10 bytes of the appended chunk.
  EXPECT_EQ(folder.Read("test.rec"), Header(47) + Chunk("AAAA", "a") + Chunk("BBBB", "bb"));

  folder.Write("other.rec", "not a record file");
  RecordFile other(Path("other.rec").c_str());
  ASSERT_EQ(other.OpenForAppend(), 1);
  ASSERT_EQ(other.Close(), 1);
  // A file that is not a record file is replaced by a bare header with 1 in the creator, type and
  // version words and a length of 28.
  EXPECT_EQ(folder.Read("other.rec"), "VIFF" + Le(2) + Le(1) + Le(1) + Le(1) + Le(28) + Le(1));
}

TEST_F(RecordFileTest, BigChunksAreSteppedOver) {
  std::string big(40000, 'b');
  folder.Write("test.rec", Header(28 + 40008 + 9) + Chunk("BIGG", big) + Chunk("NEXT", "n"));
  RecordFile file(Path().c_str());
  ASSERT_EQ(file.OpenForRead(), 1);
  EXPECT_EQ(file.GetChunkDataSize(), 40000);
  // NextChunk steps over all 40000 data bytes and lands on the head of the next chunk.
  ASSERT_EQ(file.NextChunk(), 1);
  EXPECT_EQ(file.GetChunkTag(), FourCC("TXEN"));
  EXPECT_EQ(file.GetChunkDataSize(), 1);
}

TEST_F(RecordFileTest, HeaderCutShortFailsToOpen) {
  folder.Write("test.rec", Header(28).substr(0, 20));
  RecordFile file(Path().c_str());
  EXPECT_EQ(file.OpenForRead(), 0);
  EXPECT_FALSE(file.IsOpen());
  // A failed open leaves the creator at zero.
  EXPECT_EQ(file.GetCreator(), 0u);
  EXPECT_EQ(file.IsComplete(), 0);
}

struct RecordDamage {
  std::string what;
  std::string secondChunk;  // follows a good first chunk
};

class RecordFileDamageTest : public testing::TestWithParam<RecordDamage> {};

TEST_P(RecordFileDamageTest, BadSecondChunkSetsTheErrorFlagForGood) {
  TempFolder folder;
  // The header's length word is 0, yet opening for read succeeds; only IsComplete compares that
  // word.
  std::string image = Header(0) + Chunk("GOOD", "g") + GetParam().secondChunk;
  folder.Write("test.rec", image);
  RecordFile file(folder.Game("test.rec").c_str());
  ASSERT_EQ(file.OpenForRead(), 1);
  EXPECT_EQ(file.GetChunkTag(), FourCC("DOOG"));
  EXPECT_EQ(file.NextChunk(), 0);
  EXPECT_TRUE(file.HasError());
  EXPECT_EQ(file.NextChunk(), 0);
  // Once the flag is set, even FirstChunk fails, so the good chunk can no longer be reached.
  EXPECT_EQ(file.FirstChunk(), 0);
  char record[16];
  EXPECT_EQ(file.ReadChunkData(record, sizeof record), 0);
  EXPECT_EQ(file.Close(), 1);
  ASSERT_EQ(file.OpenForRead(), 1);  // the flag outlives closing
  EXPECT_EQ(file.FirstChunk(), 0);
  EXPECT_EQ(file.CountChunks(), 0u);
}

std::vector<RecordDamage> DamageCases() {
  std::vector<RecordDamage> cases;
  // Lengths 0 to 7 are each shorter than the 8-byte chunk head.
  for (uint32_t length = 0; length < 8; ++length)
    cases.push_back({"length " + std::to_string(length), "BADL" + Le(length) + "12345678"});
  // Read as a signed 32-bit length, this is -16.
  cases.push_back({"negative length", "BADN" + Le(0xFFFFFFF0) + "12345678"});
  // A length of 100 runs past the eight bytes that follow.
  cases.push_back({"past the end", "BADE" + Le(100) + "12345678"});
  for (size_t left = 1; left < 8; ++left)
    cases.push_back({std::to_string(left) + " bytes of header", std::string("BAD7\x09\x00\x00", left)});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Damage, RecordFileDamageTest, testing::ValuesIn(DamageCases()),
                         [](const testing::TestParamInfo<RecordDamage>& info) {
                           // Spaces become underscores because test names may hold only letters,
                           // digits and underscores.
                           std::string name = info.param.what;
                           for (char& c : name)
                             if (c == ' ') c = '_';
                           return name;
                         });

TEST_F(RecordFileTest, ChunkRecordsCarryTagAndLength) {
  folder.Write("test.rec", Header(0) + Chunk("ABCD", "0123456789"));
  struct {
    uint32_t tag;
    int32_t length;
    char data[4];
  } record{};
  RecordFile file(Path().c_str());
  ASSERT_EQ(file.OpenForRead(), 1);
  // Seven bytes cannot hold the tag and length, so nothing is written into the record.
  EXPECT_EQ(file.ReadChunkRecord(&record, 7), 0);  // too small for tag and length
  EXPECT_EQ(record.tag, 0u);
  ASSERT_EQ(file.ReadChunkRecord(&record, sizeof record), 1);
  EXPECT_EQ(record.tag, FourCC("DCBA"));
  // 18 is the 8-byte head plus ten data bytes. Only the first four data bytes fit; the rest are
  // dropped without failing.
  EXPECT_EQ(record.length, 18);
  EXPECT_EQ(std::string(record.data, 4), "0123");
}

TEST_F(RecordFileTest, WriteChunkRecordSetsItsLength) {
  struct {
    uint32_t tag;
    int32_t length;
    char data[3];
  } record{FourCC("RECD"), 0, {'a', 'b', 'c'}};
  RecordFile file(Path().c_str());
  ASSERT_EQ(file.OpenForWrite(kCreator, kType, 1), 1);
  // 3 is the data size. The call stores the length, 8 + 3 = 11, in the caller's record before
  // writing tag, length and data.
  EXPECT_EQ(file.WriteChunkRecord(&record, 3), 1);
  EXPECT_EQ(record.length, 11);
  ASSERT_EQ(file.Close(), 1);
  EXPECT_EQ(folder.Read("test.rec").substr(28), Chunk("DCER", "abc"));
}

TEST_F(RecordFileTest, TaggedChunkSearchStartsAfterTheFirstChunk) {
  folder.Write("test.rec",
               Header(0) + Chunk("AAAA", "1") + Chunk("BBBB", "2") + Chunk("AAAA", "3") + Chunk("AAAA", "4"));
  RecordFile file(Path().c_str());
  ASSERT_EQ(file.OpenForRead(), 1);
  char value = 0;
  // The search begins after the first chunk, so the "AAAA" at index 0 is passed over and the one
  // at index 2 gives '3'.
  EXPECT_EQ(ReadTaggedChunk(file, FourCC("AAAA"), &value, 1), 1);
  EXPECT_EQ(value, '3');
  EXPECT_EQ(ReadNextTaggedChunk(file, FourCC("AAAA"), &value, 1), 1);
  EXPECT_EQ(value, '4');
  EXPECT_EQ(ReadNextTaggedChunk(file, FourCC("AAAA"), &value, 1), 0);
  // FindChunk searches from the start, landing on index 0 for "AAAA" and index 1 for "BBBB".
  EXPECT_EQ(file.FindChunk(FourCC("AAAA")), 1);
  EXPECT_EQ(file.GetChunkIndex(), 0u);
  EXPECT_EQ(file.FindChunk(FourCC("BBBB")), 1);
  EXPECT_EQ(file.GetChunkIndex(), 1u);
  EXPECT_EQ(file.GoToChunk(3), 1);
  EXPECT_EQ(file.GetChunkIndex(), 3u);
  EXPECT_EQ(file.GoToChunk(9), 1);  // steps past the end fail and leave the last chunk
  EXPECT_EQ(file.GetChunkIndex(), 3u);
}

TEST_F(RecordFileTest, IncompleteFileIsDetected) {
  folder.Write("test.rec", Header(28) + Chunk("AAAA", "1"));  // length field never patched
  RecordFile file(Path().c_str());
  // The header says 28 bytes, but the file is 37. Asking IsComplete opens the file, as IsOpen then
  // shows.
  EXPECT_EQ(file.IsComplete(), 0);
  EXPECT_TRUE(file.IsOpen());
}

TEST_F(RecordFileTest, MisuseIsRefused) {
  RecordFile unnamed;
  EXPECT_EQ(unnamed.OpenForWrite(1, 1, 1), 0);
  EXPECT_EQ(unnamed.OpenForRead(), 0);
  EXPECT_EQ(unnamed.Close(), 0);
  folder.Write("test.rec", Header(28));
  RecordFile file(Path().c_str());
  ASSERT_EQ(file.OpenForRead(), 1);
  // A second open while the file is already open is refused.
  EXPECT_EQ(file.OpenForRead(), 0);
  EXPECT_EQ(file.WriteChunk(1, "x", 1), 0);  // not open for writing
  EXPECT_EQ(file.FinishWrite(), 0);
}

}  // namespace
