#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "PreparedGameFixture.h"
#include "game/world/WorldFrameTime.h"
#include "game/world/WorldStage.h"
#include "platform/files/BigEndian.h"
#include "screens/dialogs/MessageBoxButtons.h"
#include "screens/menus/MenuWindow.h"
#include "shell/modes/MessageBoxIds.h"
#include "support/LinkedDataSet.h"

namespace {

namespace fs = std::filesystem;

// One damaged or missing file of the data set and how it is damaged ("missing": left out).
struct Damage {
  const char* file;  // under the data set's folder
  const char* how;
};

// A tree's node as the behaviour file holds it: "random 0 0 7 4", a stroll's first pace,
// drawn below the literal 4, and a stand-in drawing it below a parameter of scope 0, which
// the people never use.
const std::string kLiteralPace("\x00\x07\x01\x01\x00\x00\x00\x00\x00\x07\x00\x04", 12);
const std::string kScopeZeroPace("\x00\x07\x01\x01\x00\x00\x00\x00\x00\x00\x00\x04", 12);

// Cuts the file to half its bytes, points a people's file's map past its end, or makes every
// stroll's first pace read a scope the people never use.
void Spoil(const fs::path& path, const std::string& how) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes(std::istreambuf_iterator<char>(in), {});
  in.close();
  if (how == "cut short") {
    bytes.resize(bytes.size() / 2);
  } else if (how == "a scope past use") {
    size_t at = bytes.find(kLiteralPace);
    ASSERT_NE(at, std::string::npos);
    for (; at != std::string::npos; at = bytes.find(kLiteralPace, at)) bytes.replace(at, kLiteralPace.size(), kScopeZeroPace);
  } else {
    ASSERT_GE(bytes.size(), 16u);
    platform::WriteBE32(reinterpret_cast<uint8_t*>(bytes.data()) + 4, static_cast<uint32_t>(bytes.size() + 64));
  }
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The generated data set again in the folder, every file a link to the generated one but the
// damaged file, which is a spoiled copy or left out.
void CopyDataSet(const fs::path& from, const fs::path& to, const Damage& damage) {
  LinkDataSet(from, to, [&](const fs::path& relative) { return relative == fs::path(damage.file); });
  if (std::string(damage.how) == "missing") return;
  fs::copy_file(from / damage.file, to / damage.file);
  Spoil(to / damage.file, damage.how);
}

// The game on the test's own data set ("<temp>/data") with the damage, flying from the main
// menu; the system's boxes are counted.
class DamagedDataFixture : public PreparedGameFixture {
protected:
  void FlyFromTheMenu(const Damage& damage) {
    CopyDataSet(HALVORINE_DATA_SET, files.folder.System("data"), damage);
    Prepare(false);
    platform::SetMessageBoxHandler([this](const std::string&, const std::string&, uint32_t) {
      ++systemBoxes;
      return int{platform::IDIGNORE};
    });
    ASSERT_EQ(app->EnterMode(kModeMainMenu), 1);
    app->DoMainMenuChoice(kMenuCancelled);
  }

  int systemBoxes = 0;
};

class DamagedDataSetTest : public DamagedDataFixture, public testing::WithParamInterface<Damage> {};
class DamagedTreeTest : public DamagedDataFixture {};

// The world's start stops at the damaged or missing file: one message in the game's own box
// names it, no system box asks Abort, Retry or Ignore, and its OK leads back to the main menu.
TEST_P(DamagedDataSetTest, TheStartEndsWithOneMessageNamingTheFileAndTheMenuComesBack) {
  const Damage& damage = GetParam();
  FlyFromTheMenu(damage);
  EXPECT_EQ(systemBoxes, 0);
  ASSERT_EQ(Boxes(), std::vector<int32_t>{kFileErrorBox});
  const std::string name = damage.file;
  const std::string text = Box(kFileErrorBox)->mText;
  if (std::string(damage.how) == "missing") {
    EXPECT_EQ(text, "The data file \"" + name + "\" is missing or cannot be read.");
  } else {
    EXPECT_EQ(text.rfind("The data file \"" + name + "\" is damaged: ", 0), 0u) << text;
  }
  Press(kFileErrorBox, kBoxOk);
  EXPECT_EQ(app->CurrentMode(), kModeMainMenu);
  EXPECT_TRUE(Boxes().empty());
}

// A tree that breaks a rule only as a person runs it: the world started, and the flight stops
// at the first such run with one message naming the file and the tree; the world stands still
// under it, and its OK leads back to the main menu with the world let go, so that the next
// flight reads the data set again.
TEST_F(DamagedTreeTest, AFaultAsTheWorldRunsEndsTheFlightWithOneMessageNamingTheFile) {
  FlyFromTheMenu({"X/People.df", "a scope past use"});
  ASSERT_EQ(app->CurrentMode(), kModeFlight);
  ASSERT_EQ(WorldReady.load(), 1);
  for (int frame = 0; frame < 600 && Boxes().empty(); ++frame) Frame();
  ASSERT_EQ(Boxes(), std::vector<int32_t>{kFileErrorBox});
  const std::string text = Box(kFileErrorBox)->mText;
  EXPECT_EQ(text.rfind("The data file \"X/People.df\" is damaged: tree ", 0), 0u) << text;
  EXPECT_NE(text.find("a parameter scope the people never use (error 8)"), std::string::npos) << text;
  const uint32_t steps = gDrawFrameCounter;
  for (int frame = 0; frame < 5; ++frame) Frame();
  EXPECT_EQ(gDrawFrameCounter, steps) << "the world stands still under the message";
  EXPECT_EQ(Boxes(), std::vector<int32_t>{kFileErrorBox});
  Press(kFileErrorBox, kBoxOk);
  EXPECT_EQ(app->CurrentMode(), kModeMainMenu);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(WorldReady.load(), 0);
  EXPECT_EQ(systemBoxes, 0);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedDataSetTest,
                         testing::Values(Damage{"geo/PEL3D1.ZEF", "cut short"},
                                         Damage{"X/PrivAnim.df", "map past the end"},
                                         Damage{"X/People.df", "map past the end"},
                                         Damage{"cities/pengland.mv2", "cut short"},
                                         Damage{"geo/PEL3D2.ZEF", "missing"}, Damage{"X/PrivAnim.df", "missing"},
                                         Damage{"X/People.df", "missing"}));

}  // namespace
