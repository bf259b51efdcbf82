/*
 * Checks how CityFileRead and CityFileProbe treat city files put together byte by byte with the
 * city_bytes helpers. A table of whole and damaged files gives, for each one, whether the read
 * succeeds, how its reason must begin and what the probe should answer. Further tests cover where
 * the name comes from, how ALTM fills its array, how each run code expands, how labels are cut or
 * cleared, and how graph maxima are worked out. Every test reads into one CityArrays that later
 * reads reuse, so parts a file lacks must be cleared by the read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/city/CityArrays.h"
#include "game/city/CityFile.h"
#include "support/TempFolder.h"
#include "game/world/CityFileBytes.h"

using namespace city_bytes;

namespace {

// One file in the table and what both the read and the probe are expected to do with it.
struct DamagedCase {
  const char* name;
  std::string bytes;
  const char* readReason;  // empty: the read succeeds
  // True where the fault lies inside a chunk's contents. False where the header, the FORM length
  // or a chunk's framing is at fault, so the probe checks the framing as well.
  bool probes;
};

// Builds raw bytes from small ints, so run codes such as 0x85 can be written directly.
std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int value : values) bytes += static_cast<char>(value);
  return bytes;
}

// 32768 zero bytes, which fill AltMap up to [127][127] with two bytes per entry.
const std::string kAltm = Chunk("ALTM", std::string(32768, '\0'));

// Run codes below 0x80 copy that many literal bytes, and codes from 0x80 repeat the next byte code
// minus 0x7F times. In "repeat runs past the array", four 0xFF runs give 512 bytes against XTHG's
// 480. In "runs left over", 128 + 128 + 128 + 96 (0xDF) fill the 480 exactly, and the leftover
// literal run {1, 9} is still refused.
std::vector<DamagedCase> Cases() {
  // "literal run past the array" codes 1020 bytes and then a run of 5, which makes 1025 against
  // 1024. "misc past its 4800 bytes" codes a 4-byte format word plus 4797 zeros. "FORM length too
  // small" (12) covers MVDH and the MISC header but not MISC's data. The chunk header that is cut
  // short starts at byte 12, after FORM, its length and MVDH. A length of 0xFFFFFFF8 must be
  // refused even though adding it to an offset overflows 32 bits.
  return {
      {"misc only", Form(Misc()), "", true},
      {"unknown chunk skipped", Form(Chunk("XYZW", "abc") + Misc()), "", true},
      {"empty literal runs", Form(Misc() + Chunk("XBLD", Bytes({0, 0, 0}))), "", true},
      {"no misc", Form(kAltm), "MISC: missing", true},
      {"wrong format", Form(Misc(291)), "MISC: format number 291 is not 290", true},
      {"literal run past the chunk", Form(Misc() + Chunk("XBLD", Bytes({5, 1, 2}))),
       "XBLD: a run reads past the chunk's 3 bytes", true},
      {"repeat run without its byte", Form(Misc() + Chunk("XBLD", Bytes({0x85}))),
       "XBLD: a run reads past the chunk's 1 bytes", true},
      {"repeat runs past the array", Form(Misc() + Chunk("XTHG", Bytes({0xFF, 1, 0xFF, 1, 0xFF, 1, 0xFF, 1}))),
       "XTHG: byte runs overrun 480 bytes", true},
      {"runs left over when the array is full",
       Form(Misc() + Chunk("XTHG", Bytes({0xFF, 1, 0xFF, 1, 0xFF, 1, 0xDF, 1, 1, 9}))),
       "XTHG: byte runs overrun 480 bytes", true},
      {"literal run past the array", Form(Misc() + Chunk("XPLC", Coded(std::string(1020, 'a')) + Bytes({5, 1, 2, 3, 4, 5}))),
       "XPLC: byte runs overrun 1024 bytes", true},
      {"misc past its 4800 bytes", Form(Chunk("MISC", Coded(BE32(290) + std::string(4797, '\0')))),
       "MISC: byte runs overrun 4800 bytes", true},
      {"header cut short", "FORM" + BE32(4), "header: cut short", false},
      {"not a FORM", "FORX" + BE32(4) + "MVDH", "header: no FORM tag", false},
      {"not MVDH", "FORM" + BE32(4) + "MVDX", "header: no MVDH tag", false},
      {"network city file", "MVX " + BE32(4) + "MVDH", "network city files are not supported", false},
      {"FORM length too large", FormWithLength(100, Misc()),
       "FORM: length 100 runs past the end of the file", false},
      {"FORM length too small", FormWithLength(12, Misc()), "MISC: length", false},
      {"FORM length leaves no MVDH", FormWithLength(2, Misc()), "FORM: length 2 leaves no room for MVDH", false},
      {"chunk length past the end", FormWithLength(4 + 8 + 4, ChunkHeader("XBLD", 1000) + "abcd"),
       "XBLD: length 1000 runs past the end of the FORM", false},
      {"chunk length near 2^32", FormWithLength(4 + 8 + 4, ChunkHeader("XBLD", 0xFFFFFFF8u) + "abcd"),
       "XBLD: length 4294967288 runs past the end of the FORM", false},
      {"chunk header cut short", FormWithLength(8, "MISC"), "chunk header at byte 12 cut short", false},
  };
}

class CityFileReading : public testing::Test {
protected:
  // Writes the bytes into the temporary folder and returns the path in the form the game uses,
  // which is what CityFileRead takes.
  std::string Write(const std::string& name, const std::string& bytes) {
    folder.Write(name, bytes);
    return folder.Game(name);
  }

  TempFolder folder;
  // Held on the heap and kept across reads within a test, so a read must reset what the file
  // leaves out.
  std::unique_ptr<CityArrays> city = std::make_unique<CityArrays>();
};

TEST_F(CityFileReading, ReadsOrRefusesEachHandMadeFile) {
  for (const DamagedCase& c : Cases()) {
    std::string path = Write("case.mv2", c.bytes);
    std::string reason;
    bool read = CityFileRead(path, *city, &reason);
    // A read must succeed exactly when no reason is expected.
    EXPECT_EQ(read, std::string(c.readReason).empty()) << c.name << ": " << reason;
    // Checks that the reason starts with the expected text. An empty expected prefix always
    // matches, so the reason is not checked on a successful read.
    EXPECT_EQ(reason.rfind(c.readReason, 0), 0u) << c.name << ": " << reason;
    std::string probeReason;
    EXPECT_EQ(CityFileProbe(path, &probeReason), c.probes) << c.name << ": " << probeReason;
  }
}

TEST_F(CityFileReading, MissingFileFailsWithTheSystemReason) {
  std::string reason;
  EXPECT_FALSE(CityFileRead(folder.Game("none.mv2"), *city, &reason));
  EXPECT_EQ(reason.rfind("cannot open: ", 0), 0u) << reason;
  EXPECT_FALSE(CityFileProbe(folder.Game("none.mv2")));
}

TEST_F(CityFileReading, NameComesFromCnamOrTheFileName) {
  struct NameCase {
    const char* name;
    std::string cnam;
    std::string expected;
  };
  // CNAM holds a length byte and then the characters. A length of 0, or a chunk with no bytes,
  // falls back to the file name without ".mv2". A length above 31 is cut to 31. A length longer
  // than the chunk stops at the chunk's end ("Ford").
  const NameCase cases[] = {
      {"as written", Chunk("CNAM", Bytes({4}) + "Vale" + std::string(27, '\0')), "Vale"},
      {"no CNAM", "", "Harbour Town"},
      {"empty CNAM", Chunk("CNAM", ""), "Harbour Town"},
      {"length byte 0", Chunk("CNAM", std::string(32, '\0')), "Harbour Town"},
      {"length byte above 31", Chunk("CNAM", Bytes({200}) + std::string(40, 'n')), std::string(31, 'n')},
      {"short CNAM", Chunk("CNAM", Bytes({20}) + "Ford"), "Ford"},
  };
  for (const NameCase& c : cases) {
    // The XTHG run 0x81 repeats 7 twice, so auxPtr8[1] shows that reading went on past the CNAM
    // chunk.
    std::string path = Write("Harbour Town.mv2", Form(c.cnam + Misc() + Chunk("XTHG", Bytes({0x81, 7}))));
    std::string reason;
    ASSERT_TRUE(CityFileRead(path, *city, &reason)) << c.name << ": " << reason;
    EXPECT_EQ(CityNameText(city->CityStr), c.expected) << c.name;
    EXPECT_EQ(city->auxPtr8[1], 7) << c.name << ": the chunk after the name is read";
  }
}

TEST_F(CityFileReading, LongFileNameIsCutTo31Characters) {
  // A 40-character file name gives only its first 31 characters.
  std::string path = Write(std::string(40, 'c') + ".mv2", Form(Misc()));
  ASSERT_TRUE(CityFileRead(path, *city));
  EXPECT_EQ(CityNameText(city->CityStr), std::string(31, 'c'));
}

TEST_F(CityFileReading, AltmFillsItsArrayWhateverItsLength) {
  // The two bytes past 32768 are ignored rather than written beyond the array.
  std::string longer = std::string(32768, '\x01') + "\x02\x02";
  ASSERT_TRUE(CityFileRead(Write("long.mv2", Form(Chunk("ALTM", longer) + Misc())), *city));
  EXPECT_EQ(city->AltMap[127][127], 0x0101);

  // Entries are read big-endian, so 0x12,0x34 gives 0x1234. The odd last byte becomes the high
  // half of 0x5600, and the rest of the array is zeroed.
  ASSERT_TRUE(CityFileRead(Write("short.mv2", Form(Chunk("ALTM", Bytes({0x12, 0x34, 0x56})) + Misc())), *city));
  EXPECT_EQ(city->AltMap[0][0], 0x1234);
  EXPECT_EQ(city->AltMap[0][1], 0x5600);
  EXPECT_EQ(city->AltMap[0][2], 0);
}

TEST_F(CityFileReading, RunCodesFillTheirBytes) {
  // 0x00 empty, 0x01 one literal, 0x7F 127 literals, 0x80 one repeat, 0xFF 128 repeats.
  std::string runs = Bytes({0x00, 0x01, 9}) + Bytes({0x7F}) + std::string(127, '\x05') + Bytes({0x80, 6, 0xFF, 8});
  // Trace: index 0 gets 9, indexes 1 to 127 get 5, index 128 gets 6, and indexes 129 to 256 get
  // the 128 copies of 8.
  ASSERT_TRUE(CityFileRead(Write("runs.mv2", Form(Misc() + Chunk("XTHG", runs))), *city));
  EXPECT_EQ(city->auxPtr8[0], 9);
  EXPECT_EQ(city->auxPtr8[127], 5);
  EXPECT_EQ(city->auxPtr8[128], 6);
  EXPECT_EQ(city->auxPtr8[129], 8);
  EXPECT_EQ(city->auxPtr8[256], 8);
  EXPECT_EQ(city->auxPtr8[257], 0);
}

TEST_F(CityFileReading, LabelsAreEndedOrCleared) {
  // Each label takes 25 bytes: a length byte and then 24 characters. Labels 0 and 1 take 50 bytes,
  // which with 6350 zeros makes 6400.
  std::string labels = Bytes({30}) + std::string(24, 'L') + Bytes({3}) + "Bay" + std::string(21, 'x');
  ASSERT_TRUE(CityFileRead(Write("labels.mv2", Form(Misc() + Chunk("XLAB", Coded(labels + std::string(6350, '\0'))))),
                           *city));
  // A length of 30 is cut to 23, leaving room for the 0 at index 24.
  EXPECT_EQ(city->auxPtr6[0][0], 23);
  EXPECT_EQ(city->auxPtr6[0][24], 0);
  EXPECT_EQ(city->auxPtr6[1][0], 3);
  EXPECT_EQ(city->auxPtr6[1][4], 0);
  // Bytes after the terminator stay as the file had them.
  EXPECT_EQ(city->auxPtr6[1][5], 'x');

  // A file without XLAB must clear labels left over from the read before.
  city->auxPtr6[2][0] = 9;
  ASSERT_TRUE(CityFileRead(Write("none.mv2", Form(Misc())), *city));
  EXPECT_EQ(city->auxPtr6[2][0], 0);
}

TEST_F(CityFileReading, GraphMaximaStartAtZeroAndFollowGraphZero) {
  auto graphs = std::string(3328, '\0');
  // The graphs are 16 graphs of 52 big-endian words. put writes word `value` of graph `graph`.
  auto put = [&](int graph, int value, int32_t word) { graphs.replace((graph * 52 + value) * 4, 4, BE32(word)); };
  put(0, 10, 50);
  put(1, 3, 1000);
  put(5, 0, -7);
  put(6, 51, 12);
  ASSERT_TRUE(CityFileRead(Write("graphs.mv2", Form(Misc() + Chunk("XGRP", Coded(graphs)))), *city));
  EXPECT_EQ(city->GraphData[5][0], -7);
  // Graphs 1 and 3 take graph 0's maximum of 50, though graph 1 holds 1000.
  EXPECT_EQ(city->GraphVod[0], 50);
  EXPECT_EQ(city->GraphVod[1], 50);
  EXPECT_EQ(city->GraphVod[3], 50);
  // Maxima start at 0, so graph 5's only value of -7 leaves 0. Graph 6's value at its last index,
  // 51, still counts.
  EXPECT_EQ(city->GraphVod[5], 0);
  EXPECT_EQ(city->GraphVod[6], 12);
}

}  // namespace
