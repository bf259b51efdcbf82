#include <gtest/gtest.h>

#include "DataSetScreenFixture.h"

#include <array>
#include <memory>
#include <string>

#include "Drovane/files/DataPaths.h"
#include "Drovane/ScreenFixture.h"
#include "Drovane/StringTableFixture.h"
#include "Drovane/toolkit/ContainerWindow.h"
#include "Drovane/toolkit/WindowManager.h"
#include "imagefiles/GamePalette.h"
#include "platform/Clock.h"
#include "platform/Process.h"
#include "screens/FileDialogWindow.h"
#include "screens/FileFilter.h"
#include "support/ImageCheck.h"
#include "support/TempFolder.h"

using platform::Rect;

namespace {

// The save dialog from the generated data set over a folder of a few files, composed
// through the root into the screen buffer.
class FileDialogGoldenTest : public DataSetScreenFixture {
protected:
  void SetUp() override {
    DataSetScreenFixture::SetUp();
  }
  void TearDown() override {
    DataSetScreenFixture::TearDown();
  }

  ScopedStringTable strings{{{20, "OK"}, {21, "Cancel"}}};
};

TEST_F(FileDialogGoldenTest, TheSaveDialogWithItsListFieldAndButtons) {
  for (const char* name : {"harbour.hvu", "old town.hvu", "notes.txt", "cities/x.hvu"}) folder.Write(std::string("saves/") + name, "x");
  auto root = std::make_unique<ContainerWindow>(Rect{0, 0, 640, 480}, 0, screen, nullptr, 1);
  manager.SetRootWindow(root.get());
  std::string filter = "User Games (*.hvu)?*.hvu?All Files (*.*)?*.*??";
  MakeFileFilter(filter, '?');
  FileDialogAnswer answer;
  auto* dialog = new FileDialogWindow(root.get(), FileDialogWindow::Kind::kSave, "Save A Halvorine User Game", filter,
                                      folder.Game("saves\\"), "harbour", &answer);
  dialog->Initialize();
  ASSERT_EQ(dialog->Width(), 440);
  ASSERT_EQ(dialog->Height(), 340);
  manager.DrawWindows();

  // Every text has a row of its own: the title, the list, the name, the buttons' captions.
  // The folder is a temporary one, so its row is left out and not summed.
  struct TextRow {
    const char* name;
    Rect area;
    uint32_t checksum;
  };
  const TextRow rows[] = {
      {"title", {20, 12, 420, 34}, 0x03CB369C},
      {"list", {20, 66, 310, 266}, 0xB75B1AB7},
      {"name", {20, 272, 310, 296}, 0xE4838BF1},
      {"filter", {20, 302, 310, 330}, 0xA0132F9B},
      {"buttons", {330, 66, 410, 140}, 0xDD2E31FE},
  };
  std::vector<Rect> leftOut;
  for (const TextRow& row : rows) leftOut.push_back(OnScreen(*dialog, row.area));
  leftOut.push_back(OnScreen(*dialog, {20, 40, 420, 58}));
  EXPECT_TRUE(MatchesGoldenImage(*screen, GamePalette(), "file_dialog_save", leftOut));
  ASSERT_GT(screen->Lock(), 0);
  const FrameView frame{screen->mpBits, screen->mWidth, screen->mHeight, screen->mStride};
  for (size_t i = 0; i < std::size(rows); ++i) {
    EXPECT_TRUE(MatchesTextChecksum(FrameRegion(frame, leftOut[i]), GamePalette(),
                                    std::string("file_dialog_save_") + rows[i].name, rows[i].checksum));
  }
  screen->Unlock();
  manager.SetRootWindow(nullptr);
}

}  // namespace
