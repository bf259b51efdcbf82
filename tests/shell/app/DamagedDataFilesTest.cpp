#include <gtest/gtest.h>

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "Drovane/base/SubtractiveRandom.h"
#include "Drovane/files/DataSetFault.h"
#include "shell/commands/CommandTable.h"
#include "platform/files/FileFaults.h"
#include "platform/input/VirtualKeys.h"
#include "screens/hangar/CareerWindow.h"
#include "screens/menus/MenuWindow.h"
#include "screens/dialogs/MessageBoxButtons.h"
#include "shell/app/GameAppModes.h"
#include "shell/modes/MessageBoxIds.h"
#include "sound/Radio.h"
#include "PreparedGameFixture.h"
#include "support/LinkedDataSet.h"

namespace {

namespace fs = std::filesystem;

constexpr int32_t kMainMenuNewCareer = 0;
constexpr int32_t kPlayMenuSaveGameAs = 5;
constexpr int32_t kPlayMenuLeaveCity = 6;

// How a file of the data set is damaged; a deleted file is the worst damage of all.
enum class Harm { kCutShort, kZeroed, kHeaderFlipped, kDeleted };

const char* HarmName(Harm harm) {
  switch (harm) {
    case Harm::kCutShort: return "CutShort";
    case Harm::kZeroed: return "Zeroed";
    case Harm::kHeaderFlipped: return "HeaderFlipped";
    case Harm::kDeleted: return "Deleted";
  }
  return "";
}

// The byte of the file's header that holds a length, a count or an offset, by the file's
// kind: flipped, it points past the file or counts what is not there.
size_t HeaderByte(const fs::path& file) {
  std::string extension = file.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(), ::tolower);
  if (extension == ".bmp") return 10 + 3;     // the pixel offset's high byte
  if (extension == ".wav") return 4 + 3;      // the RIFF length's high byte
  if (extension == ".smk") return 8 + 1;      // the frame count
  if (extension == ".mv2") return 4;          // the FORM length's high byte
  if (extension == ".zef") return 4 + 3;      // the first chunk's length
  if (extension == ".df") return 4;           // the resource map's offset
  if (extension == ".tbl") return 24 + 3;     // the record file's length
  return 0;                                   // a text file's first character
}

void HarmFile(const fs::path& path, Harm harm) {
  if (harm == Harm::kDeleted) {
    fs::remove(path);
    return;
  }
  std::ifstream in(path, std::ios::binary);
  std::string bytes(std::istreambuf_iterator<char>(in), {});
  in.close();
  switch (harm) {
    case Harm::kCutShort: bytes.resize(bytes.size() / 2); break;
    case Harm::kZeroed: std::fill(bytes.begin(), bytes.end(), '\0'); break;
    case Harm::kHeaderFlipped: {
      const size_t at = HeaderByte(path);
      if (at < bytes.size()) bytes[at] = static_cast<char>(bytes[at] ^ 0x5A);
      break;
    }
    case Harm::kDeleted: break;
  }
  fs::remove(path);
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string Lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// The files the road below reads, as the list beside this test names them.
std::vector<std::string> RoadFiles() {
  std::vector<std::string> files;
  std::ifstream list(HALVORINE_ROAD_FILES);
  for (std::string line; std::getline(list, line);) {
    if (!line.empty() && line[0] != '#') files.push_back(line);
  }
  return files;
}

struct DamageCase {
  std::string file;
  Harm harm;
};

// The files of one folder of the data set (or of its top), each damaged in each way;
// `part` of `parts` of them, so that a large folder runs as several tests side by side.
std::vector<DamageCase> DamageCases(const std::string& folder, int part = 0, int parts = 1) {
  std::vector<DamageCase> cases;
  int index = 0;
  for (const std::string& file : RoadFiles()) {
    const size_t slash = file.find('/');
    const std::string top = slash == std::string::npos ? "" : file.substr(0, slash);
    if (top != folder || index++ % parts != part) continue;
    for (Harm harm : {Harm::kCutShort, Harm::kZeroed, Harm::kHeaderFlipped, Harm::kDeleted}) cases.push_back({file, harm});
  }
  return cases;
}

void PrintTo(const DamageCase& damage, std::ostream* out) { *out << damage.file << " " << HarmName(damage.harm); }

std::string DamageCaseName(const testing::TestParamInfo<DamageCase>& info) {
  std::string name = info.param.file + "_" + HarmName(info.param.harm);
  for (char& c : name) {
    if (!isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

// The processes whose parent is this one: a box process left behind would be one.
int ChildProcesses() {
  int children = 0;
  DIR* proc = opendir("/proc");
  if (!proc) return 0;
  const std::string self = std::to_string(getpid());
  while (dirent* entry = readdir(proc)) {
    std::ifstream stat(std::string("/proc/") + entry->d_name + "/stat");
    std::string pid, name, state, parent;
    if (stat >> pid >> name >> state >> parent && parent == self) ++children;
  }
  closedir(proc);
  return children;
}

// The road a new player takes: the start and the intro, the main menu, a new career (the
// choice of a city, its clip, a flight there, left without saving), then a flight over the
// default city, the hangar and its catalog. Every message box on the way is answered OK
// (the save question No), and the messages that name a damaged data file are kept, the
// game's and the system's.
class DataSetRoad : public PreparedGameFixture {
protected:
  void SetUp() override {
    PreparedGameFixture::SetUp();
    ForgetDamagedDataFiles();
  }
  void TearDown() override {
    gRadio.mEnabled = 1;
    platform::SetFileReadWatcher({});
    PreparedGameFixture::TearDown();
    ForgetDamagedDataFiles();
  }

  // In each screen the player asks for the system report (Ctrl+V), so that the message box
  // of each screen's look is read on the way.
  void Travel() {
    Prepare(false);
    // The radio plays what its stations' folders hold, a song at random: a song deleted is
    // one it never offers, and which one a flight reads is left to chance. It stays off.
    gRadio.mEnabled = 0;
    platform::SetMessageBoxHandler([this](const std::string& text, const std::string&, uint32_t) {
      if (text.rfind("The data file", 0) == 0) systemMessages.push_back(text);
      return int{platform::IDOK};
    });
    app->EnterMode(kModeIntroStart);
    Steps(3);
    if (app->CurrentMode() == kModeIntro) app->OnKeyDown(platform::VK_ESCAPE, 0);
    Steps(5);
    if (!Reached(kModeMainMenu)) return;
    if (!StartACareerAndLeave()) return;
    app->DoMainMenuChoice(kMenuCancelled);
    Steps(20);
    if (!Reached(kModeFlight)) return;
    app->ExecuteCommand(kCommandEnterHangar);
    Steps(3);
    if (!Reached(kModeHangar)) return;
    app->Modes().mHangarScreen.Suspend();
    // A seed whose catalog page shows a stain and a clip, so that their pictures are read.
    gSubtractiveRandom = SubtractiveRandom(1);
    app->EnterMode(kModeCatalog);
    Steps(3);
    Reached(kModeCatalog);
  }

  // New Career Game, OK on the city first offered, Esc in its clip, and Leave City from the
  // flight there, back to the main menu.
  bool StartACareerAndLeave() {
    app->DoMainMenuChoice(kMainMenuNewCareer);
    Steps(3);
    if (!Reached(kModeCareer)) return false;
    app->OnWindowCommand(RootChild(kCareerWindowId), kCareerWindowId, kMenuChosen, 0);
    Steps(3);
    if (app->CurrentMode() == kModeCareer) app->OnKeyDown(platform::VK_ESCAPE, 0);
    Steps(20);
    if (!Reached(kModeFlight)) return false;
    app->OpenPlayMenu();
    app->DoGameSettingsChoice(kPlayMenuLeaveCity);
    Steps(3);
    return Reached(kModeMainMenu);
  }

  // Notes the mode the road came to, and opens the system report there.
  bool Reached(int32_t mode) {
    reached.push_back(app->CurrentMode());
    if (app->CurrentMode() != mode) return false;
    app->ExecuteCommand(kCommandSystemReport);
    Steps(2);
    return app->CurrentMode() == mode;
  }

  // Frames, each followed by the answer to every box it left open.
  void Steps(int count) {
    for (int step = 0; step < count && app->CurrentMode() != kModeQuit; ++step) {
      Frame();
      AnswerBoxes();
    }
  }
  void AnswerBoxes() {
    for (int answered = 0; answered < 10 && !Boxes().empty(); ++answered) {
      const int32_t id = Boxes().back();
      if (id == kFileErrorBox) gameMessages.push_back(Box(id)->mText);
      Press(id, id == kSavePromptBox ? kBoxNo : kBoxOk);
      Frame();
    }
  }

  std::vector<std::string> gameMessages;
  std::vector<std::string> systemMessages;
  std::vector<int32_t> reached;
};

class DamagedDataFileTest : public DataSetRoad, public testing::WithParamInterface<DamageCase> {};

// Whatever the damage, the game neither stops nor hangs nor leaves a process behind; every
// message it shows names the damaged file, once, and the road goes on to the main menu at
// least. A file with every byte zeroed is damaged for every reader, and a deleted one is
// missing for every reader: each is named.
TEST_P(DamagedDataFileTest, IsNamedOnceAndTheGameGoesOn) {
  const DamageCase& damage = GetParam();
  const fs::path data = files.folder.System("data");
  LinkDataSet(HALVORINE_DATA_SET, data, [&](const fs::path& relative) { return relative == damage.file; });
  fs::copy_file(fs::path(HALVORINE_DATA_SET) / damage.file, data / damage.file);
  HarmFile(data / damage.file, damage.harm);
  Travel();
  // The game's names ignore letter case: a missing file is named as the game asked for it.
  const std::string named = Lowered("The data file \"" + damage.file + "\" ");
  std::vector<std::string> messages = gameMessages;
  messages.insert(messages.end(), systemMessages.begin(), systemMessages.end());
  for (const std::string& text : messages) {
    EXPECT_EQ(Lowered(text).rfind(named, 0), 0u) << text;
  }
  EXPECT_LE(messages.size(), 1u);
  if (damage.harm == Harm::kZeroed) {
    EXPECT_EQ(messages.size(), 1u) << "a zeroed file is named";
  }
  if (damage.harm == Harm::kDeleted) {
    EXPECT_EQ(messages.size(), 1u) << "a deleted file is named";
    if (!messages.empty()) {
      EXPECT_EQ(Lowered(messages.front()), named + "is missing or cannot be read.");
    }
  }
  ASSERT_FALSE(reached.empty());
  EXPECT_EQ(reached.front(), kModeMainMenu);
  EXPECT_NE(app->CurrentMode(), kModeQuit);
  EXPECT_EQ(ChildProcesses(), 0);
  RecordProperty("seen", messages.empty() ? "nothing" : messages.front());
  RecordProperty("box", !gameMessages.empty() ? "game" : !systemMessages.empty() ? "system" : "none");
  RecordProperty("reached", std::to_string(app->CurrentMode()));
}

// The damage cases are only as good as their list: the road over the data set as generated
// reads exactly the files it names, and names no file as damaged.
TEST_F(DataSetRoad, ReadsTheFilesOfTheDamageCases) {
  std::mutex lock;
  std::set<std::string> read;
  const std::string root = files.folder.System("data") + "/";
  platform::SetFileReadWatcher([&](const std::string& path) {
    std::string slashed = path;
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    if (slashed.rfind(root, 0) != 0) return;
    std::lock_guard<std::mutex> guard(lock);
    read.insert(slashed.substr(root.size()));
  });
  LinkDataSet(HALVORINE_DATA_SET, files.folder.System("data"), [](const fs::path&) { return false; });
  Travel();
  EXPECT_EQ(gameMessages, std::vector<std::string>{});
  EXPECT_EQ(systemMessages, std::vector<std::string>{});
  EXPECT_EQ(reached, (std::vector<int32_t>{kModeMainMenu, kModeCareer, kModeFlight, kModeMainMenu, kModeFlight,
                                           kModeHangar, kModeCatalog}));
  const std::vector<std::string> listed = RoadFiles();
  std::lock_guard<std::mutex> guard(lock);
  std::vector<std::string> unlisted, unread;
  std::set_difference(read.begin(), read.end(), listed.begin(), listed.end(), std::back_inserter(unlisted));
  std::set_difference(listed.begin(), listed.end(), read.begin(), read.end(), std::back_inserter(unread));
  EXPECT_EQ(unlisted, std::vector<std::string>{}) << "read, but not in tests/shell/DataSetRoadFiles.txt";
  EXPECT_EQ(unread, std::vector<std::string>{}) << "in tests/shell/DataSetRoadFiles.txt, but not read";
}

// The save dialog's picture missing or damaged: the dialog would be an unseen window holding
// every key. It closes as if cancelled, its picture is named, and the flight goes on.
class DialogWithoutItsPictureTest : public DataSetRoad, public testing::WithParamInterface<Harm> {};

TEST_P(DialogWithoutItsPictureTest, ClosesAtOnceAndTheMessageNamesThePicture) {
  const std::string picture = "bmp/filedlg.bmp";
  const fs::path data = files.folder.System("data");
  LinkDataSet(HALVORINE_DATA_SET, data, [&](const fs::path& relative) { return relative == picture; });
  fs::copy_file(fs::path(HALVORINE_DATA_SET) / picture, data / picture);
  HarmFile(data / picture, GetParam());
  Prepare(false);
  app->EnterMode(kModeMainMenu);
  app->DoMainMenuChoice(kMenuCancelled);
  Steps(20);
  ASSERT_EQ(app->CurrentMode(), kModeFlight);
  app->OpenPlayMenu();
  app->DoGameSettingsChoice(kPlayMenuSaveGameAs);
  EXPECT_FALSE(app->ranOut) << "the dialog was left open";
  EXPECT_EQ(app->OpenDialog(), nullptr);
  Steps(3);
  ASSERT_EQ(gameMessages.size(), 1u);
  EXPECT_EQ(gameMessages.front().rfind("The data file \"" + picture + "\" ", 0), 0u) << gameMessages.front();
  EXPECT_EQ(app->CurrentMode(), kModeFlight);
}

INSTANTIATE_TEST_SUITE_P(SaveDialog, DialogWithoutItsPictureTest, testing::Values(Harm::kDeleted, Harm::kZeroed),
                         [](const testing::TestParamInfo<Harm>& info) { return std::string(HarmName(info.param)); });

INSTANTIATE_TEST_SUITE_P(Top, DamagedDataFileTest, testing::ValuesIn(DamageCases("")), DamageCaseName);
INSTANTIATE_TEST_SUITE_P(Bitmaps0, DamagedDataFileTest, testing::ValuesIn(DamageCases("bmp", 0, 4)), DamageCaseName);
INSTANTIATE_TEST_SUITE_P(Bitmaps1, DamagedDataFileTest, testing::ValuesIn(DamageCases("bmp", 1, 4)), DamageCaseName);
INSTANTIATE_TEST_SUITE_P(Bitmaps2, DamagedDataFileTest, testing::ValuesIn(DamageCases("bmp", 2, 4)), DamageCaseName);
INSTANTIATE_TEST_SUITE_P(Bitmaps3, DamagedDataFileTest, testing::ValuesIn(DamageCases("bmp", 3, 4)), DamageCaseName);
INSTANTIATE_TEST_SUITE_P(Sounds0, DamagedDataFileTest, testing::ValuesIn(DamageCases("sound", 0, 8)), DamageCaseName);
INSTANTIATE_TEST_SUITE_P(Sounds1, DamagedDataFileTest, testing::ValuesIn(DamageCases("sound", 1, 8)), DamageCaseName);
INSTANTIATE_TEST_SUITE_P(Sounds2, DamagedDataFileTest, testing::ValuesIn(DamageCases("sound", 2, 8)), DamageCaseName);
INSTANTIATE_TEST_SUITE_P(Sounds3, DamagedDataFileTest, testing::ValuesIn(DamageCases("sound", 3, 8)), DamageCaseName);
INSTANTIATE_TEST_SUITE_P(Sounds4, DamagedDataFileTest, testing::ValuesIn(DamageCases("sound", 4, 8)), DamageCaseName);
INSTANTIATE_TEST_SUITE_P(Sounds5, DamagedDataFileTest, testing::ValuesIn(DamageCases("sound", 5, 8)), DamageCaseName);
INSTANTIATE_TEST_SUITE_P(Sounds6, DamagedDataFileTest, testing::ValuesIn(DamageCases("sound", 6, 8)), DamageCaseName);
INSTANTIATE_TEST_SUITE_P(Sounds7, DamagedDataFileTest, testing::ValuesIn(DamageCases("sound", 7, 8)), DamageCaseName);
INSTANTIATE_TEST_SUITE_P(Geometry, DamagedDataFileTest, testing::ValuesIn(DamageCases("geo")), DamageCaseName);
INSTANTIATE_TEST_SUITE_P(People, DamagedDataFileTest, testing::ValuesIn(DamageCases("X")), DamageCaseName);
INSTANTIATE_TEST_SUITE_P(Cities, DamagedDataFileTest, testing::ValuesIn(DamageCases("cities")), DamageCaseName);
INSTANTIATE_TEST_SUITE_P(Videos0, DamagedDataFileTest, testing::ValuesIn(DamageCases("smk", 0, 2)), DamageCaseName);
INSTANTIATE_TEST_SUITE_P(Videos1, DamagedDataFileTest, testing::ValuesIn(DamageCases("smk", 1, 2)), DamageCaseName);
INSTANTIATE_TEST_SUITE_P(Fonts, DamagedDataFileTest, testing::ValuesIn(DamageCases("fonts")), DamageCaseName);
INSTANTIATE_TEST_SUITE_P(Tuning, DamagedDataFileTest, testing::ValuesIn(DamageCases("tweak")), DamageCaseName);

}  // namespace
