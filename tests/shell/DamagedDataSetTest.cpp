#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/BigEndian.h"
#include "screens/MenuWindow.h"
#include "screens/MessageBoxButtons.h"
#include "shell/MessageBoxIds.h"
#include "shell/PreparedGameFixture.h"

namespace {

namespace fs = std::filesystem;

// One damaged file of the data set and how it is damaged.
struct Damage {
  const char* file;  // under the data set's folder
  const char* how;
};

// Cuts the file to half its bytes, or points a people's file's map past its end.
void Spoil(const fs::path& path, const std::string& how) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes(std::istreambuf_iterator<char>(in), {});
  in.close();
  if (how == "cut short") {
    bytes.resize(bytes.size() / 2);
  } else {
    ASSERT_GE(bytes.size(), 16u);
    platform::WriteBE32(reinterpret_cast<uint8_t*>(bytes.data()) + 4, static_cast<uint32_t>(bytes.size() + 64));
  }
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The generated data set again in the folder, every file a link to the generated one but the
// damaged file, which is a spoiled copy.
void CopyDataSet(const fs::path& from, const fs::path& to, const Damage& damage) {
  fs::create_directories(to);
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(from)) {
    const fs::path target = to / fs::relative(entry.path(), from);
    if (entry.is_directory()) {
      fs::create_directories(target);
    } else if (fs::relative(entry.path(), from) == fs::path(damage.file)) {
      fs::copy_file(entry.path(), target);
      Spoil(target, damage.how);
    } else {
      fs::create_symlink(entry.path(), target);
    }
  }
}

class DamagedDataSetTest : public PreparedGameFixture, public testing::WithParamInterface<Damage> {};

// The world's start stops at the damaged file: one message in the game's own box names it,
// no system box asks Abort, Retry or Ignore, and its OK leads back to the main menu.
TEST_P(DamagedDataSetTest, TheStartEndsWithOneMessageNamingTheFileAndTheMenuComesBack) {
  const Damage& damage = GetParam();
  // The test's own data set, "<temp>/data".
  CopyDataSet(HALVORINE_DATA_SET, files.folder.System("data"), damage);
  Prepare(false);
  int systemBoxes = 0;
  platform::SetMessageBoxHandler([&systemBoxes](const std::string&, const std::string&, uint32_t) {
    ++systemBoxes;
    return int{platform::IDIGNORE};
  });
  ASSERT_EQ(app->EnterMode(kModeMainMenu), 1);
  app->DoMainMenuChoice(kMenuCancelled);
  EXPECT_EQ(systemBoxes, 0);
  ASSERT_EQ(Boxes(), std::vector<int32_t>{kFileErrorBox});
  const std::string name = fs::path(damage.file).filename().string();
  const std::string text = Box(kFileErrorBox)->mText;
  EXPECT_EQ(text.rfind("The data file \"" + name + "\" is damaged: ", 0), 0u) << text;
  Press(kFileErrorBox, kBoxOk);
  EXPECT_EQ(app->CurrentMode(), kModeMainMenu);
  EXPECT_TRUE(Boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedDataSetTest,
                         testing::Values(Damage{"geo/PEL3D1.ZEF", "cut short"},
                                         Damage{"X/PrivAnim.df", "map past the end"},
                                         Damage{"X/People.df", "map past the end"}));

}  // namespace
