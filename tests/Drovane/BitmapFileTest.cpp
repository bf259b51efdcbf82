/*
 * Tests the bitmap reader behind CBackBuffer and LoadBitmapPalette on files that WriteBmp puts in
 * a temporary folder. Good files of each layout must come back with their pixels in order, row by
 * row. Each spoiled file must give a buffer without a surface, plus one damaged-file message
 * naming the spoiled field, seen on the debug console and once through TakeDamagedDataFileMessage.
 * A missing file gives no message. The fixture adds a debug console to the display fixture so
 * those messages can be read.
 */
#include <gtest/gtest.h>

#include "Drovane/files/DataSetFault.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Drovane/graphics/BackBuffer.h"
#include "Drovane/graphics/BitmapFileReader.h"
#include "Drovane/debug/DebugConsole.h"
#include "Drovane/debug/DebugLog.h"
#include "Drovane/files/DataSetFault.h"
#include "Drovane/DisplayFixture.h"
#include "imagefiles/BmpWriter.h"
#include "platform/files/FileHandle.h"
#include "platform/system/Process.h"
#include "platform/files/WholeFile.h"
#include "support/LittleEndianBytes.h"
#include "support/TempFolder.h"

using platform::Rgb;
using Pixels = std::vector<std::vector<uint8_t>>;

namespace {

class BitmapFileTest : public DisplayFixture {
protected:
  // The console is made after the display and destroyed before it, in mirror order.
  void SetUp() override {
    DisplayFixture::SetUp();
    CreateDebugConsole();
  }
  void TearDown() override {
    DestroyDebugConsole();
    DisplayFixture::TearDown();
  }

  // Every call writes the same path, so each case overwrites the file before it.
  std::string Save(const std::vector<uint8_t>& bytes) {
    const std::string path = folder.Game("picture.bmp");
    EXPECT_TRUE(platform::SaveWholeFile(path, bytes.data(), bytes.size()));
    return path;
  }

  TempFolder folder;
};

// width x height pixels numbered row by row from 1.
std::vector<uint8_t> Numbered(int32_t width, int32_t height) {
  // The pixels are numbered from 1; every case stays under 256 pixels, so no value wraps in the
  // uint8_t cast.
  std::vector<uint8_t> pixels(static_cast<size_t>(width * height));
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i + 1);
  return pixels;
}

Pixels NumberedRows(int32_t width, int32_t height) {
  Pixels rows;
  for (int32_t y = 0; y < height; ++y) {
    rows.emplace_back();
    // Row y starts at 1 + y × width, the same numbering as Numbered; for width 5, row 1 starts at
    // 6.
    for (int32_t x = 0; x < width; ++x) rows.back().push_back(static_cast<uint8_t>(1 + x + y * width));
  }
  return rows;
}

std::vector<Rgb> Greys(int count) {
  std::vector<Rgb> colours;
  // Colour i has red and green i and blue 7, so entry 15 reads as 0x0F0F07 below.
  for (int i = 0; i < count; ++i) colours.push_back({static_cast<uint8_t>(i), static_cast<uint8_t>(i), 7});
  return colours;
}

}  // namespace

TEST_F(BitmapFileTest, ReadsEveryLayoutItAccepts) {
  const struct {
    const char* what;
    int32_t width, height, colours;
    BmpOptions options;
  } cases[] = {
      {"odd width, 256 colours written as 0", 5, 3, 256, {}},
      {"16 colours", 4, 2, 16, {}},
      {"top-down", 7, 4, 256, {.topDown = true}},
      {"124-byte header", 6, 2, 256, {.headerSize = 124}},
  };
  for (const auto& c : cases) {
    const std::vector<uint8_t> bytes =
        WriteBmp(c.width, c.height, Numbered(c.width, c.height), Greys(c.colours), c.options);
    CBackBuffer buffer(Save(bytes).c_str());
    ASSERT_NE(buffer.GetSurface(), nullptr) << c.what;
    EXPECT_EQ(buffer.GetWidth(), c.width);
    EXPECT_EQ(PixelRows(buffer), NumberedRows(c.width, c.height)) << c.what;
    // This returns 0 for a loaded file, against kErrorImageFile for a missing one further down.
    EXPECT_EQ(buffer.LoadImageFile(), 0u);
  }
}

TEST_F(BitmapFileTest, ABadFileGivesABufferWithoutSurfaceAndNamesTheField) {
  const std::vector<uint8_t> good = WriteBmp(5, 3, Numbered(5, 3), Greys(16));
  // 14-byte file header + 40-byte info header + 16 entries × 4 bytes = 118, the end of the colour
  // table.
  const size_t tableEnd = 14 + 40 + 16 * 4;
  using Bytes = std::vector<uint8_t>;
  const struct {
    const char* field;
    std::function<void(Bytes&)> spoil;
  } cases[] = {
      {"signature", [](Bytes& b) { b[1] = 'A'; }},
      {"header size", [](Bytes& b) { PutU32(b, 14, 39); }},
      {"header size", [](Bytes& b) { PutU32(b, 14, 0xFFFFFF00); }},
      {"width", [](Bytes& b) { PutU32(b, 18, 0); }},
      {"width", [](Bytes& b) { PutU32(b, 18, 4097); }},
      {"height", [](Bytes& b) { PutU32(b, 22, 0); }},
      {"height", [](Bytes& b) { PutU32(b, 22, static_cast<uint32_t>(-4097)); }},
      {"bit count", [](Bytes& b) { b[28] = 4; }},
      {"compression", [](Bytes& b) { PutU32(b, 30, 1); }},
      {"colour count", [](Bytes& b) { PutU32(b, 46, 257); }},
      {"colour table", [&](Bytes& b) { PutU32(b, 46, 0), b.resize(tableEnd); }},
      {"pixel offset", [](Bytes& b) { PutU32(b, 10, 0xFFFFFFF0); }},
      {"pixel offset", [&](Bytes& b) { b.resize(tableEnd + 8 * 3 - 1); }},
      {"file size", [](Bytes& b) { b.resize(40); }},
  };
  for (const auto& c : cases) {
    Bytes bytes = good;
    c.spoil(bytes);
    const std::string path = Save(bytes);
    // A file is named only once, so the record is forgotten to let each case name the same path
    // again.
    ForgetDamagedDataFiles();
    CBackBuffer buffer(path.c_str());
    EXPECT_EQ(buffer.GetSurface(), nullptr) << c.field;
    EXPECT_EQ(buffer.GetWidth(), 0) << c.field;
    const std::string message = "The data file \"" + DataFileName(path) + "\" is damaged: its " + c.field + " is wrong";
    ASSERT_FALSE(gpDebugConsole->Log().empty());
    EXPECT_EQ(gpDebugConsole->Log().back(), message + "\n");
    std::string text;
    EXPECT_TRUE(TakeDamagedDataFileMessage(text));
    EXPECT_EQ(text, message);
    uint32_t entries[256];
    // The palette read fails on the same file without a second message.
    EXPECT_EQ(LoadBitmapPalette(path.c_str(), entries), 0x80000000u) << c.field;
    EXPECT_FALSE(TakeDamagedDataFileMessage(text)) << "named once";
  }
  // Forgotten again so later tests start with no file named.
  ForgetDamagedDataFiles();
}

TEST_F(BitmapFileTest, AMissingFileGivesAnEmptyBufferWithoutAMessage) {
  CBackBuffer buffer(folder.Game("missing.bmp").c_str());
  EXPECT_EQ(buffer.GetSurface(), nullptr);
  EXPECT_EQ(buffer.GetHeight(), 0);
  EXPECT_TRUE(gpDebugConsole->Log().empty());
  EXPECT_EQ(buffer.LoadImageFile(), kErrorImageFile);
}

TEST_F(BitmapFileTest, LoadBitmapPaletteReadsTheColourTable) {
  std::vector<Rgb> colours = Greys(16);
  colours[3] = {0x12, 0x34, 0x56};
  const std::string path = Save(WriteBmp(2, 2, Numbered(2, 2), colours, {.headerSize = 124}));
  uint32_t entries[256] = {};
  entries[16] = 0xABCDEF;
  ASSERT_EQ(LoadBitmapPalette(path.c_str(), entries), 0u);
  // Red lands in the high byte: 0x12, 0x34, 0x56 reads as 0x123456.
  EXPECT_EQ(entries[3], 0x123456u);
  EXPECT_EQ(entries[15], 0x0F0F07u);
  // A 16-colour file fills only entries 0 to 15, so entry 16 keeps its old value.
  EXPECT_EQ(entries[16], 0xABCDEFu);
  EXPECT_EQ(LoadBitmapPalette(folder.Game("missing.bmp").c_str(), entries), 0x80000000u);
}
