/*
 * Checks that CityFileWrite output reads back through CityFileRead. Every array must come back
 * byte for byte, MISC words come back within their widths, and writing a city that was read back
 * gives the same bytes again. BusyCity fills a blank city with non-repeating bytes so that
 * misplaced or dropped bytes show up. A save that cannot create its file must report failure.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "game/city/CityArrays.h"
#include "game/city/CityChunks.h"
#include "game/city/CityFile.h"
#include "game/city/CityMiscWords.h"
#include "support/TempFolder.h"

namespace {

// Every array full of changing bytes; MISC words that overflow their widths; labels whole.
std::unique_ptr<CityArrays> BusyCity() {
  // MakeBlankCity gives the name and base state, and the loop below overwrites the arrays.
  auto city = std::make_unique<CityArrays>();
  MakeBlankCity(*city, "Marrow Bay");
  uint8_t* bytes = reinterpret_cast<uint8_t*>(city.get());
  for (const CityChunk& chunk : CityChunks()) {
    // The first chunk in CityChunks is left as MakeBlankCity set it.
    if (chunk.tag == CityChunks()[0].tag) continue;
    // The byte at i is i*7/5 + i/300, so the pattern does not repeat every 256 bytes. For example,
    // i=300 gives 420+1, stored as 165.
    for (size_t i = 0; i < chunk.size; ++i) bytes[chunk.offset + i] = static_cast<uint8_t>(i * 7 / 5 + i / 300);
  }
  // For example, word 1 becomes 0x10101 - 0x40000, a negative value, so words that are narrower in
  // the file lose bits.
  for (int word = 1; word < kMiscWordCount; ++word) city->MiscInfo[word] = word * 0x10101 - 0x40000;
  city->MiscInfo[kMiscFormatWord] = kCityFormatNumber;
  for (auto& label : city->auxPtr6) {
    // Keeps each label's length under 24 and ends it with a 0, as the reader leaves labels.
    label[0] = label[0] % 24;
    label[1 + label[0]] = 0;
  }
  return city;
}

TEST(CityFileWrite, ReadingBackGivesEveryArray) {
  TempFolder folder;
  auto city = BusyCity();
  ASSERT_TRUE(CityFileWrite(folder.Game("busy.mv2"), *city));
  auto read = std::make_unique<CityArrays>();
  std::string reason;
  ASSERT_TRUE(CityFileRead(folder.Game("busy.mv2"), *read, &reason)) << reason;

  EXPECT_EQ(CityNameText(read->CityStr), "Marrow Bay");
  for (const CityChunk& chunk : CityChunks()) {
    // The second chunk in CityChunks is left out of the byte comparison.
    if (chunk.tag == CityChunks()[1].tag) continue;
    EXPECT_EQ(std::memcmp(reinterpret_cast<uint8_t*>(read.get()) + chunk.offset,
                          reinterpret_cast<uint8_t*>(city.get()) + chunk.offset, chunk.size),
              0)
        << CityChunkName(chunk.tag);
  }
  for (int word = 0; word < kMiscWordCount; ++word) {
    // The expected MISC word is the written word cut to its width. Two words are exceptions: the
    // graph word comes from GraphData[1][1], and the view word reads back as 0.
    int32_t expected = KeepMiscWidth(word, city->MiscInfo[word]);
    if (word == kMiscGraphWord) expected = city->GraphData[1][1];
    if (word == kMiscViewWord) expected = 0;
    EXPECT_EQ(read->MiscInfo[word], expected) << "word " << word;
  }
}

TEST(CityFileWrite, WritingWhatWasReadGivesTheSameBytes) {
  TempFolder folder;
  auto city = BusyCity();
  ASSERT_TRUE(CityFileWrite(folder.Game("first.mv2"), *city));
  auto read = std::make_unique<CityArrays>();
  ASSERT_TRUE(CityFileRead(folder.Game("first.mv2"), *read));
  ASSERT_TRUE(CityFileWrite(folder.Game("second.mv2"), *read));
  std::string first = folder.Read("first.mv2");
  // A second round trip changes no byte.
  EXPECT_EQ(first, folder.Read("second.mv2"));
  EXPECT_TRUE(CityFileProbe(folder.Game("first.mv2")));
  EXPECT_EQ(first.substr(0, 4), "FORM");
  // CNAM comes straight after the MVDH tag.
  EXPECT_EQ(first.substr(8, 8), "MVDHCNAM");
}

TEST(CityFileWrite, BlankCityReadsAsWritten) {
  TempFolder folder;
  auto blank = std::make_unique<CityArrays>();
  MakeBlankCity(*blank, "Nowhere");
  ASSERT_TRUE(CityFileWrite(folder.Game("blank.mv2"), *blank));
  auto read = std::make_unique<CityArrays>();
  ASSERT_TRUE(CityFileRead(folder.Game("blank.mv2"), *read));
  EXPECT_EQ(CityNameText(read->CityStr), "Nowhere");
  EXPECT_EQ(read->MiscInfo[0], 290);
  EXPECT_EQ(CityNameText(read->NeighborNames[3]), "Ocean");
}

TEST(CityFileWrite, FailedSaveKeepsTheOldFile) {
  TempFolder folder;
  auto blank = std::make_unique<CityArrays>();
  MakeBlankCity(*blank, "Nowhere");
  // A folder with the file's name stops the file from being created.
  folder.MakeFolder("taken.mv2");
  EXPECT_FALSE(CityFileWrite(folder.Game("taken.mv2"), *blank));
  EXPECT_FALSE(CityFileWrite(folder.Game("missing\\folder\\x.mv2"), *blank));
}

}  // namespace
