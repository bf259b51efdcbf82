/*
 * Checks reading of the program resource file into a table keyed by chunk id, lookup through the
 * file named by SetResourceFile, and the expected place of that file beside the program.
 * ResourceImage builds each image in memory; the image is written to a temporary folder and
 * parsed. Every damaged image must fail with an error message and leave the table empty.
 */
#include <gtest/gtest.h>

#include <string>

#include "Drovane/files/ProgramResourceTable.h"
#include "platform/files/ByteOrder.h"
#include "platform/files/ProgramResources.h"
#include "platform/system/Process.h"
#include "support/TempFolder.h"

namespace {

// A resource file image built field by field.
class ResourceImage {
public:
  // Seven 32-bit little-endian header words, 28 bytes; the sixth word, at offset 20, holds the
  // total length.
  ResourceImage() {
    Word(0x46464956);
    Word(2);
    Word(platform::kResourceCreator);
    Word(platform::kResourceFileType);
    Word(platform::kResourceTypeVersion);
    Word(0);  // length, patched by Bytes()
    Word(1);
  }
  ResourceImage& Chunk(uint32_t id, const std::string& data) {
    Word(id);
    // The length counts the 8-byte id and length head, so "abc" is recorded as 11.
    Word(static_cast<uint32_t>(data.size() + 8));
    mBytes += data;
    return *this;
  }
  ResourceImage& Word(uint32_t value) {
    uint8_t bytes[4];
    platform::WriteLE32(bytes, value);
    mBytes.append(reinterpret_cast<char*>(bytes), 4);
    return *this;
  }
  std::string Bytes() const {
    // Works on a copy, so the builder keeps its zero length word and can go on growing. The
    // patched length covers the whole image, header included.
    std::string bytes = mBytes;
    platform::WriteLE32(reinterpret_cast<uint8_t*>(bytes.data()) + 20, static_cast<uint32_t>(bytes.size()));
    return bytes;
  }

private:
  std::string mBytes;
};

bool Parse(const std::string& image, ResourceTable& table, std::string& error) {
  TempFolder folder;
  folder.Write("halvorine.res", image);
  return ReadResourceFile(folder.Game("halvorine.res"), table, error);
}

TEST(ProgramResourcesTest, ReadsOneResourcePerChunkFirstOfAnIdWins) {
  // Id 300 appears twice and the first chunk's data is kept; the empty chunk with id 0 still makes
  // an entry, giving two.
  std::string image = ResourceImage().Chunk(300, "abc").Chunk(0, "").Chunk(300, "later").Bytes();
  ResourceTable table;
  std::string error;
  ASSERT_TRUE(Parse(image, table, error)) << error;
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(std::string(table[300].begin(), table[300].end()), "abc");
  EXPECT_TRUE(table[0].empty());
}

TEST(ProgramResourcesTest, RefusesDamagedImagesWhole) {
  std::string good = ResourceImage().Chunk(1, "abcd").Bytes();
  std::string wrongKind = good;
  // Byte 8 is the first byte of the creator word.
  wrongKind[8] ^= 1;
  // A trailing chunk whose length, 7, is shorter than its own 8-byte head.
  std::string shortChunk = ResourceImage().Chunk(1, "x").Word(7).Word(7).Bytes();
  std::string cutHeader = ResourceImage().Chunk(1, "x").Word(7).Bytes();
  std::string tooLong = good;
  // Offset 32 is the first chunk's length word (28-byte header + 4-byte id); a length of 100 runs
  // past the end of the file.
  platform::WriteLE32(reinterpret_cast<uint8_t*>(tooLong.data()) + 32, 100);
  // Two bytes follow the end recorded in the header's length word.
  std::string wrongLength = good + "zz";
  std::string wrongMagic = good;
  wrongMagic[0] = 'W';
  for (const std::string& image :
       {good.substr(0, 20), wrongKind, shortChunk, cutHeader, tooLong, wrongLength, wrongMagic}) {
    ResourceTable table;
    std::string error;
    EXPECT_FALSE(Parse(image, table, error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(table.empty());
  }
}

TEST(ProgramResourcesTest, FindsResourcesInTheNamedFile) {
  TempFolder folder;
  // The file is written under a differently cased name than the one looked up, and it is still
  // found.
  folder.Write("Halvorine.RES", ResourceImage().Chunk(1001, "regions").Bytes());
  SetResourceFile(folder.Game("halvorine.res"));
  const std::vector<uint8_t>* found = FindProgramResource(1001);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->size(), 7u);
  EXPECT_EQ(FindProgramResource(1002), nullptr);
  SetResourceFile(folder.Game("missing.res"));
  EXPECT_EQ(FindProgramResource(1001), nullptr);
  // Cleared so other tests start with no resource file.
  SetResourceFile("");
}

TEST(ProgramResourcesTest, FileLivesBesideTheProgram) {
  std::string module = platform::GetModuleFileName();
  // The expected path is the module path up to and including its last backslash. With no
  // backslash, rfind gives npos, npos + 1 wraps to 0, and only the bare name remains.
  EXPECT_EQ(platform::ProgramResourceFilePath(), module.substr(0, module.rfind('\\') + 1) + "halvorine.res");
}

}  // namespace
