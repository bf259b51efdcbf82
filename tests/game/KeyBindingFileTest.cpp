/*
 * Tests loading and saving the key binding file in an isolated folder. The default bindings must
 * round-trip. Bad records are skipped and accepted ones get their class words recomputed. A
 * damaged file is renamed aside as ".damaged", a failed save leaves the old file as it was, and
 * deleting reports whether a file was there. The helpers build the file's bytes by hand: a 28-byte
 * header, then chunks that each have an 8-byte header followed by the binding data.
 */
#include <gtest/gtest.h>

#include <string>

#include "Drovane/files/DataPaths.h"
#include "game/GameCommandId.h"
#include "game/KeyBindingFile.h"
#include "platform/input/VirtualKeys.h"
#include "support/IsolatedFiles.h"

using namespace platform;

namespace {

// The file's bytes for a header and chunks made by hand.
std::string Word(uint32_t value) {
  // Little-endian: Word(0x01020304) gives the bytes 04 03 02 01.
  std::string bytes(4, '\0');
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>(value >> (8 * i));
  return bytes;
}

// A chunk is a zero word, then its length counting its own 8-byte header, then the encoded
// binding.
std::string BindingChunk(const KeyBinding& binding, size_t dataSize = kKeyBindingSize) {
  uint8_t bytes[kKeyBindingSize];
  EncodeKeyBinding(binding, bytes);
  std::string data(reinterpret_cast<const char*>(bytes), kKeyBindingSize);
  // resize pads with zeros when dataSize is larger and cuts the binding when it is smaller, which
  // is how the short and long chunk cases are made.
  data.resize(dataSize, '\0');
  return Word(0) + Word(static_cast<uint32_t>(8 + dataSize)) + data;
}

// The header is "VIFF" plus six words, 28 bytes in all; the fourth word is the type that the
// "another type" case changes, and the sixth is the total length, which lengthChange can make
// wrong.
std::string File(const std::string& chunks, uint32_t type = kKeyBindingFileCode, int32_t lengthChange = 0) {
  return "VIFF" + Word(2) + Word(kKeyBindingFileCode) + Word(type) + Word(1) +
         Word(static_cast<uint32_t>(28 + chunks.size() + lengthChange)) + Word(1) + chunks;
}

class KeyBindingFileTest : public testing::Test {
protected:
  // Both roots point inside the isolated folder, so "program/input.cfg" in a later test is the
  // program folder's own file.
  void SetUp() override { gDataPaths.SetRoots(files.folder.Game("program"), files.folder.Game("data")); }
  void TearDown() override { gDataPaths.SetRoots("", ""); }

  // The path at which saves land, relative to the isolated folder.
  std::string Written(const std::string& name = "input.cfg") const { return "xdg/halvorine/" + name; }

  IsolatedFiles files;
};

TEST_F(KeyBindingFileTest, TheSavedDefaultsLoadBack) {
  KeyBindingList defaults;
  MakeDefaultKeyBindings(defaults);
  ASSERT_TRUE(SaveKeyBindings(defaults));
  std::string bytes = files.folder.Read(Written());
  // 28 header bytes plus 70 chunks of 32 bytes: 34 keyboard bindings and 9 for each of 4
  // joysticks, each chunk an 8-byte header plus 24 bytes of data.
  ASSERT_EQ(bytes.size(), 28u + 70 * 32);
  EXPECT_EQ(bytes.substr(8, 8), "TUCSTUCS");
  KeyBindingList loaded;
  ASSERT_TRUE(LoadKeyBindings(loaded));
  ASSERT_EQ(loaded.size(), defaults.size());
  for (size_t i = 0; i < loaded.size(); ++i) {
    KeyBinding expected = defaults[i];
    // Loading recomputes the class words, so the saved defaults are classified before they are
    // compared.
    ClassifyCommand(expected.command, &expected.singlePress, &expected.continuous);
    EXPECT_EQ(loaded[i], expected) << i;
  }
}

TEST_F(KeyBindingFileTest, ClassWordsAreRecomputedAndBadRecordsSkipped) {
  // The rows in order: class words 9, 9 that loading must overwrite, a modifier, a command past
  // the bindable ones, Esc, key 300, a joystick control of -1, and a valid joystick binding that
  // gains single-press 1.
  const KeyBinding rows[] = {{0, kCommandMoveForward, VK_UP, 0, 9, 9},
                             {0, kCommandMoveForward, VK_UP, 1, 0, 1},
                             {0, kCommandCameraTiltDown + 1, 'A', 0, 0, 0},
                             {0, kCommandMoveForward, VK_ESCAPE, 0, 0, 0},
                             {0, kCommandMoveForward, 300, 0, 0, 0},
                             {2, kCommandRotateRight, -1, 0, 0, 0},
                             {3, kCommandChangeView, 7, 0, 0, 0}};
  std::string chunks;
  for (const KeyBinding& row : rows) chunks += BindingChunk(row);
  chunks += BindingChunk({0, kCommandCycleChaseViews, 'R', 0, 0, 0}, 20);  // too short to hold a binding
  chunks += BindingChunk({0, kCommandViewNextMission, 'N', 0, 0, 0}, 30);  // longer: the first 24 bytes count
  files.folder.Write(Written(), File(chunks));
  // Loading appends: the entry already in the list stays first in the result.
  KeyBindingList loaded{{0, kCommandFireTeargas, 'M', 0, 0, 1}};
  ASSERT_TRUE(LoadKeyBindings(loaded));
  EXPECT_EQ(loaded, (KeyBindingList{{0, kCommandFireTeargas, 'M', 0, 0, 1},
                                    {0, kCommandMoveForward, VK_UP, 0, 0, 1},
                                    {3, kCommandChangeView, 7, 0, 1, 0},
                                    {0, kCommandViewNextMission, 'N', 0, 1, 0}}));
}

TEST_F(KeyBindingFileTest, AMissingFileLoadsNothing) {
  KeyBindingList loaded;
  // With no file, the load fails, the list is left alone, and no ".damaged" copy is made.
  EXPECT_FALSE(LoadKeyBindings(loaded));
  EXPECT_TRUE(loaded.empty());
  EXPECT_FALSE(files.folder.Exists(Written("input.cfg.damaged")));
}

TEST_F(KeyBindingFileTest, ADamagedFileIsKeptAside) {
  std::string good = BindingChunk({0, kCommandMoveForward, VK_UP, 0, 0, 0});
  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {
      {"another type", File(good, FourCC("TRVD"))},
      {"cut short", File(good + good).substr(0, 28 + 40)},
      {"longer than its header says", File(good) + "xx"},
      {"chunk past the end", File(Word(0) + Word(64) + std::string(24, '\0'))},
      {"not a record file", std::string(40, 'x')},
      {"empty", ""},
      {"over 1 MB", File([&good] {
         std::string many;
         while (many.size() <= 1024 * 1024) many += good;
         return many;
       }())},
  };
  // For each case, the load must fail, add nothing, and move the file to "input.cfg.damaged" with
  // its bytes unchanged.
  for (const Case& c : cases) {
    files.folder.Write(Written(), c.bytes);
    KeyBindingList loaded;
    EXPECT_FALSE(LoadKeyBindings(loaded)) << c.name;
    EXPECT_TRUE(loaded.empty()) << c.name;
    EXPECT_FALSE(files.folder.Exists(Written())) << c.name;
    EXPECT_EQ(files.folder.Read(Written("input.cfg.damaged")), c.bytes) << c.name;
  }
}

// A bad file in the program folder makes the load fail, but it is neither renamed nor copied
// aside.
TEST_F(KeyBindingFileTest, ADamagedFileInTheProgramsFolderIsLeftWhereItIs) {
  files.folder.Write("program/input.cfg", "damaged");
  KeyBindingList loaded;
  EXPECT_FALSE(LoadKeyBindings(loaded));
  EXPECT_EQ(files.folder.Read("program/input.cfg"), "damaged");
  EXPECT_FALSE(files.folder.Exists("program/input.cfg.damaged"));
}

TEST_F(KeyBindingFileTest, AFailedSaveKeepsTheOldFile) {
  KeyBindingList old{{0, kCommandMoveForward, VK_UP, 0, 0, 1}};
  ASSERT_TRUE(SaveKeyBindings(old));
  std::string before = files.folder.Read(Written());
  // A folder where the temporary sibling would go makes the write fail.
  files.folder.MakeFolder(Written("input.cfg.tmp/inside"));
  KeyBindingList defaults;
  MakeDefaultKeyBindings(defaults);
  EXPECT_FALSE(SaveKeyBindings(defaults));
  // The whole old file is compared after the failed save, so a partial overwrite would fail this
  // check.
  EXPECT_EQ(files.folder.Read(Written()), before);
}

TEST_F(KeyBindingFileTest, DeleteKeyBindingsFile) {
  // -1 when there is no file; after a save, even of an empty list, deleting returns 0 and removes
  // the file.
  EXPECT_EQ(DeleteKeyBindingsFile(), -1);
  ASSERT_TRUE(SaveKeyBindings({}));
  EXPECT_EQ(DeleteKeyBindingsFile(), 0);
  EXPECT_FALSE(files.folder.Exists(Written()));
}

}  // namespace
