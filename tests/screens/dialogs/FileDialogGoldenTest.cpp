#include <gtest/gtest.h>

#include "screens/DataSetScreenFixture.h"

#include <array>
#include <memory>
#include <string>

#include "Drovane/files/DataPaths.h"
#include "Drovane/ScreenFixture.h"
#include "Drovane/text/LanguageStrings.h"
#include "Drovane/toolkit/ContainerWindow.h"
#include "Drovane/toolkit/WindowManager.h"
#include "StringIds.h"
#include "imagefiles/GamePalette.h"
#include "platform/system/Clock.h"
#include "platform/system/Process.h"
#include "screens/dialogs/FileDialogWindow.h"
#include "screens/dialogs/FileFilter.h"
#include "support/ImageCheck.h"
#include "support/TempFolder.h"

using platform::Rect;

namespace {

// The save dialog from the generated data set over a folder of a few files, composed
// through the root into the screen buffer.
class FileDialogGoldenTest : public DataSetScreenFixture {};

TEST_F(FileDialogGoldenTest, TheSaveDialogWithItsListFieldAndButtons) {
  for (const char* name : {"harbour.hvu", "old town.hvu", "notes.txt", "cities/x.hvu"}) folder.Write(std::string("saves/") + name, "x");
  auto root = std::make_unique<ContainerWindow>(Rect{0, 0, 640, 480}, 0, screen, nullptr, 1);
  manager.SetRootWindow(root.get());
  std::string filter = LocalizedString(kStringUserGameFilter);
  MakeFileFilter(filter, '?');
  FileDialogAnswer answer;
  auto* dialog = new FileDialogWindow(root.get(), FileDialogWindow::Kind::kSave,
                                      LocalizedString(kStringSaveUserGameTitle), filter, folder.Game("saves\\"),
                                      "harbour", &answer);
  dialog->Initialize();
  ASSERT_EQ(dialog->Width(), 440);
  ASSERT_EQ(dialog->Height(), 340);
  manager.DrawWindows();

  // Every text has a row of its own: the title, the list, the name, the filter and the
  // buttons' captions. The folder is a temporary one, so its line is left out.
  EXPECT_TRUE(MatchesWindowGolden(*dialog, "file_dialog_save", {
      {"title", {20, 12, 420, 34}},
      {"list", {20, 66, 310, 266}},
      {"name", {20, 272, 310, 296}},
      {"filter", {20, 302, 310, 330}},
      {"buttons", {330, 66, 410, 140}},
  }, {{20, 40, 420, 58}}));
  manager.SetRootWindow(nullptr);
}

}  // namespace
