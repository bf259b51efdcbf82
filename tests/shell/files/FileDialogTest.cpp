#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Drovane/files/PrefsFile.h"
#include "Drovane/toolkit/DispatchBracket.h"
#include "Drovane/toolkit/PopupListWindow.h"
#include "Drovane/toolkit/TextWindow.h"
#include "Drovane/graphics/BackBuffer.h"
#include "game/career/CareerTable.h"
#include "game/career/GameState.h"
#include "game/city/CityArrays.h"
#include "game/city/CityStart.h"
#include "game/world/WorldChunks.h"
#include "platform/files/FileHandle.h"
#include "platform/system/Process.h"
#include "screens/dialogs/FileDialogRun.h"
#include "screens/dialogs/FileFilter.h"
#include "screens/dialogs/SoundPushButton.h"
#include "shell/app/GameAppDisplay.h"
#include "shell/app/GameAppWindows.h"
#include "shell/app/PreparedGameFixture.h"
#include "StringIds.h"
#include "shell/files/FileErrors.h"
#include "shell/files/SaveFolder.h"
#include "shell/files/SaveGameFile.h"

using namespace platform;

namespace {

// A prepared game in a window over the generated data set, and a folder of files to
// choose from.
class FileDialogTest : public PreparedGameFixture {
protected:
  void SetUp() override {
    PreparedGameFixture::SetUp();
    for (const char* name : {"b.hvu", "A.HVU", "c.txt", ".hidden.hvu", "sub/inner.hvu", ".git/x.hvu"}) {
      files.folder.Write(std::string("files/") + name, "x");
    }
    ASSERT_NO_FATAL_FAILURE(Prepare());
    filter = "User Games (*.hvu)?*.hvu?All Files (*.*)?*.*??";
    MakeFileFilter(filter, '?');
  }

  std::string Folder(const std::string& relative = "") const { return files.folder.Game("files\\" + relative); }
  FileDialogWindow* Dialog() const { return app->OpenDialog(); }
  PopupListWindow* Popup() const {
    FileDialogWindow* dialog = Dialog();
    if (!dialog) return nullptr;
    for (GraphicWindow* window : dialog->mChildren) {
      if (auto* popup = dynamic_cast<PopupListWindow*>(window)) return popup;
    }
    return nullptr;
  }
  void Post(uint32_t message, uintptr_t wParam, intptr_t lParam = 0) {
    PostMessage(app->Display().mpMainWindow->mWindow, message, wParam, lParam);
  }
  void Key(uint32_t key) { Post(WM_KEYDOWN, key); }
  void Type(const std::string& text) {
    for (char c : text) Post(WM_CHAR, static_cast<uint8_t>(c));
  }
  // Keys as the system sends them: each key goes down, then its character comes (letters,
  // digits and "_" with Shift held; a character of no key comes alone).
  void TypeKeys(const std::string& text) {
    for (char c : text) {
      const auto character = static_cast<uint8_t>(c);
      if (c == '_') {
        Post(WM_KEYDOWN, VK_SHIFT);
        Post(WM_KEYDOWN, VK_OEM_MINUS);
      } else if (std::isalnum(character) && character < 0x80) {
        Post(WM_KEYDOWN, static_cast<uint32_t>(std::toupper(character)));
      }
      Post(WM_CHAR, character);
    }
  }
  // Backspace and Enter send their control characters after the key.
  void PressBackspace() {
    Post(WM_KEYDOWN, VK_BACK);
    Post(WM_CHAR, '\b');
  }
  void PressEnter() {
    Post(WM_KEYDOWN, VK_RETURN);
    Post(WM_CHAR, '\r');
  }
  // A click in a window, at a point of its own.
  void Click(GraphicWindow& window, int32_t x, int32_t y) {
    window.GetRootWindow(&x, &y);
    Post(WM_LBUTTONDOWN, 1, MakeLParam(x, y));
    Post(WM_LBUTTONUP, 0, MakeLParam(x, y));
  }
  void ClickLine(TextListWindow& list, int32_t line) {
    Click(list, 20, (line - list.GetTopLine()) * list.LineHeight() + list.LineHeight() / 2);
  }
  void ClickLineOfDialog(int32_t line) { ClickLine(*Dialog()->List(), line); }
  // The same line twice: selected, then acted on.
  void ActOnLine(int32_t line) {
    ClickLineOfDialog(line);
    ClickLineOfDialog(line);
  }

  std::string filter;
};

using Lines = std::vector<std::string>;

TEST_F(FileDialogTest, TheLinesFollowTheFilterChosenInItsPopup) {
  Lines first, second;
  int32_t selectionAfterKey = -2;
  Then([&] {
    ASSERT_NE(Dialog(), nullptr);
    first = Dialog()->Lines();
    SoundPushButton* button = Dialog()->FilterButton();
    Click(*button, 10, 10);
  });
  Then([&] {
    PopupListWindow* popup = Popup();
    ASSERT_NE(popup, nullptr);
    ClickLine(*popup, 1);
  });
  Then([&] {
    EXPECT_EQ(Popup(), nullptr) << "the pop-up is gone at the next draw";
    second = Dialog()->Lines();
    EXPECT_EQ(Dialog()->FilterButton()->mCaption, "All Files (*.*)");
    Key(VK_DOWN);
  });
  Then([&] {
    selectionAfterKey = Dialog()->List()->GetSelection();
    Key(VK_ESCAPE);
  });
  std::string path;
  // Opened from inside a dispatch, as a menu's click opens it: its own windows still go
  // at the end of their own dispatch.
  uint32_t result = 0;
  {
    DispatchBracket outer(&app->Windows().mWindowManager);
    result = RunOpenFileDialog(*app, path, "Open", filter, Folder());
  }
  EXPECT_EQ(result, kFileDialogCancelled);
  EXPECT_FALSE(app->ranOut);
  EXPECT_EQ(first, (Lines{"..", "sub/", "A.HVU", "b.hvu"}));
  EXPECT_EQ(second, (Lines{"..", "sub/", "A.HVU", "b.hvu", "c.txt"}));
  EXPECT_EQ(selectionAfterKey, 0) << "the next key goes to the list";
  EXPECT_EQ(Dialog(), nullptr);
}

TEST_F(FileDialogTest, IntoASubFolderAndBack) {
  std::string inside, back;
  Lines insideLines;
  Then([&] { ActOnLine(1); });
  Then([&] {
    inside = Dialog()->Folder();
    insideLines = Dialog()->Lines();
    ActOnLine(0);
  });
  Then([&] {
    back = Dialog()->Folder();
    Key(VK_ESCAPE);
  });
  std::string path;
  EXPECT_EQ(RunOpenFileDialog(*app, path, "Open", filter, Folder()), kFileDialogCancelled);
  EXPECT_EQ(inside, Folder("sub\\"));
  EXPECT_EQ(insideLines, (Lines{"..", "inner.hvu"}));
  EXPECT_EQ(back, Folder());
}

// The folder line lies in the dialog's picture at (20, 40)-(420, 58).
std::vector<uint8_t> FolderRowPixels(FileDialogWindow& dialog) {
  std::vector<uint8_t> pixels;
  CBackBuffer& image = *dialog.mpImage;
  if (image.Lock() == 0) return pixels;
  for (int32_t y = 40; y < 58; ++y)
    pixels.insert(pixels.end(), image.mpBits + y * image.mStride + 20, image.mpBits + y * image.mStride + 420);
  image.Unlock();
  return pixels;
}

// The colours of the name field's well and its bevel, (16, 269)-(314, 299) in the picture.
std::set<uint8_t> NameWellColours(FileDialogWindow& dialog) {
  std::set<uint8_t> colours;
  CBackBuffer& image = *dialog.mpImage;
  if (image.Lock() == 0) return colours;
  for (int32_t y = 269; y < 299; ++y) colours.insert(image.mpBits + y * image.mStride + 16, image.mpBits + y * image.mStride + 314);
  image.Unlock();
  return colours;
}

// The name field's pixels, (20, 272)-(310, 296) in the picture.
std::vector<uint8_t> NameFieldPixels(FileDialogWindow& dialog) {
  std::vector<uint8_t> pixels;
  CBackBuffer& image = *dialog.mpImage;
  if (image.Lock() == 0) return pixels;
  for (int32_t y = 272; y < 296; ++y)
    pixels.insert(pixels.end(), image.mpBits + y * image.mStride + 20, image.mpBits + y * image.mStride + 310);
  image.Unlock();
  return pixels;
}

std::string FolderText(FileDialogWindow& dialog) {
  for (GraphicWindow* window : dialog.mChildren) {
    auto* text = dynamic_cast<TextWindow*>(window);
    if (text && text->mRect == Rect{20, 40, 420, 58}) return text->mCaption;
  }
  return "(no folder line)";
}

TEST_F(FileDialogTest, OpeningWritesTheFolderLineAnewWithSlashesAndShowsNoNameField) {
  std::vector<uint8_t> before, after;
  std::string shown;
  std::set<uint8_t> wellColours;
  Then([] {});
  Then([&] {
    before = FolderRowPixels(*Dialog());
    ActOnLine(1);
  });
  Then([&] { ActOnLine(0); });
  Then([] {});
  Then([&] {
    after = FolderRowPixels(*Dialog());
    shown = FolderText(*Dialog());
    wellColours = NameWellColours(*Dialog());
    Key(VK_ESCAPE);
  });
  std::string path;
  EXPECT_EQ(RunOpenFileDialog(*app, path, "Open", filter, Folder()), kFileDialogCancelled);
  EXPECT_FALSE(app->ranOut);
  EXPECT_EQ(shown, ToSystemPath(Folder()));
  EXPECT_EQ(shown.find('\\'), std::string::npos);
  ASSERT_FALSE(before.empty());
  EXPECT_TRUE(after == before) << "the longer sub-folder's line still shows under the folder's";
  EXPECT_EQ(wellColours.size(), 1u) << "opening shows no name field it would not take";
}

TEST_F(FileDialogTest, ASecondClickOnAFileAnswersItsPath) {
  Then([&] { ActOnLine(3); });
  std::string path = "unchanged";
  EXPECT_EQ(RunOpenFileDialog(*app, path, "Open", filter, Folder()), 0u);
  EXPECT_EQ(path, Folder("b.hvu"));
}

TEST_F(FileDialogTest, SavingATypedNameWithEnterAnswersItInTheFolder) {
  Then([&] {
    for (int i = 0; i < 4; ++i) Key(VK_BACK);  // "home" goes
    Type("town");
    Key(VK_RETURN);
  });
  std::string path = Folder("home");
  EXPECT_EQ(RunSaveFileDialog(*app, path, "Save", filter, {}), 0u);
  EXPECT_EQ(path, Folder("town"));
}

// The offered name goes as the first character is typed, with the keys coming as the system
// sends them and whatever opened the dialog (the Enter that chose the menu's item leaves its
// character behind; a click leaves nothing); once typing began, Backspace edits what was
// typed; a file's name clicked in the list is offered the same way.
TEST_F(FileDialogTest, TypingReplacesTheOfferedNameAndThenEditsIt) {
  struct Case {
    const char* what;
    std::function<void()> keys;
    const char* saved;
  };
  const Case cases[] = {
      {"opened with Enter", [&] {
         Post(WM_CHAR, '\r');
         TypeKeys("my_c");
         PressBackspace();
         TypeKeys("city");
         PressEnter();
       }, "my_city"},
      {"opened with a click", [&] {
         TypeKeys("zz");
         PressEnter();
       }, "zz"},
      {"Backspace first", [&] {
         PressBackspace();  // "home" loses its last letter and is typed on
         TypeKeys("s");
         PressEnter();
       }, "homs"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Then(c.keys);
    std::string path = Folder("home");
    EXPECT_EQ(RunSaveFileDialog(*app, path, "Save", filter, {}), 0u);
    EXPECT_EQ(path, Folder(c.saved));
    ClearMessageQueue();
  }
  Then([&] {
    ActOnLine(2);  // a file's second click offers its name
    TypeKeys("b");
    PressEnter();
  });
  std::string path;
  EXPECT_EQ(RunSaveFileDialog(*app, path, "Save", filter, Folder()), 0u);
  EXPECT_EQ(path, Folder("b"));
}

// Backspace puts the dialog's own pixels back where the letters it erased were: the field
// then shows what a field that never held them shows.
TEST_F(FileDialogTest, BackspaceRedrawsWhatItErases) {
  std::vector<uint8_t> typed, erased;
  Then([&] { TypeKeys("ab"); });
  Then([&] {
    typed = NameFieldPixels(*Dialog());
    TypeKeys("cdWW");  // drawn before the next step
  });
  Then([&] {
    for (int i = 0; i < 4; ++i) PressBackspace();
  });
  Then([&] {
    erased = NameFieldPixels(*Dialog());
    Key(VK_ESCAPE);
  });
  std::string path = Folder("home");
  EXPECT_EQ(RunSaveFileDialog(*app, path, "Save", filter, {}), kFileDialogCancelled);
  EXPECT_FALSE(app->ranOut);
  ASSERT_FALSE(typed.empty());
  EXPECT_TRUE(erased == typed) << "the erased letters still show";
}

// A name with a folder's separator, or too long, is refused with the reason where the title
// was; the dialog stays with the name to edit, and editing brings the title back. An empty
// name is refused too.
TEST_F(FileDialogTest, SavingRefusesANameThatIsNoNameAndSaysWhy) {
  const std::string separator = "A name cannot hold \\, / or :.";
  const std::string tooLong = "That name is too long for this folder.";
  // A folder deep enough that the field's longest name overflows the path.
  const std::string deep = std::string(150, 'd');
  files.folder.Write("deep/" + deep + "/x", "x");
  struct Case {
    std::string typed;
    std::string folder;
    std::string word;
  };
  const std::string deepFolder = files.folder.Game("deep\\" + deep + "\\");
  for (const Case& c : {Case{"a\\b", Folder(), separator}, Case{"a/b", Folder(), separator},
                        Case{"c:", Folder(), separator}, Case{std::string(128, 'n'), deepFolder, tooLong}}) {
    SCOPED_TRACE(c.typed);
    std::string shown, after;
    Then([&] {
      Type(c.typed);
      Key(VK_RETURN);
    });
    Then([&] {
      ASSERT_NE(Dialog(), nullptr) << "refused: the dialog stays";
      shown = Dialog()->TitleLine();
      Key(VK_BACK);
    });
    Then([&] {
      after = Dialog()->TitleLine();
      Key(VK_ESCAPE);
    });
    std::string path;
    EXPECT_EQ(RunSaveFileDialog(*app, path, "Save", filter, c.folder), kFileDialogCancelled);
    EXPECT_FALSE(app->ranOut);
    EXPECT_EQ(shown, c.word);
    EXPECT_EQ(after, "Save");
  }
  Then([&] { Key(VK_RETURN); });
  Then([&] {
    EXPECT_NE(Dialog(), nullptr) << "an empty name is refused too";
    ActOnLine(2);  // a file's second click fills the name
    Key(VK_RETURN);
  });
  std::string path;
  EXPECT_EQ(RunSaveFileDialog(*app, path, "Save", filter, Folder()), 0u);
  EXPECT_EQ(path, Folder("A.HVU"));
}

// A character the game's texts cannot show (it comes as its code point) is refused with a
// word and never turns into the offered name: typed alone, Enter saves nothing; the name
// the player then types is the one saved.
TEST_F(FileDialogTest, ACharacterTheGameCannotShowIsRefusedAndTheOfferedNameIsNotTaken) {
  std::string shown;
  Then([&] {
    Post(WM_CHAR, 0x65E5);
    Key(VK_RETURN);
  });
  Then([&] {
    ASSERT_NE(Dialog(), nullptr) << "nothing saved under the offered name";
    shown = Dialog()->TitleLine();
    Type("ok");
    Key(VK_RETURN);
  });
  std::string path = Folder("offered");
  EXPECT_EQ(RunSaveFileDialog(*app, path, "Save", filter, Folder()), 0u);
  EXPECT_EQ(shown, "A name can hold only letters this game can show.");
  EXPECT_EQ(path, Folder("ok"));
}

TEST_F(FileDialogTest, EscapeCancelsAndKeepsThePath) {
  Then([&] { Key(VK_ESCAPE); });
  std::string path = Folder("b.hvu");
  EXPECT_EQ(RunOpenFileDialog(*app, path, "Open", filter, "\\no\\such\\folder\\"), kFileDialogCancelled);
  EXPECT_EQ(path, Folder("b.hvu"));
  EXPECT_EQ(app->waits, 1);
}

TEST_F(FileDialogTest, AQuitMessageCancelsAndIsPostedAgain) {
  Then([&] { PostQuitMessage(3); });
  std::string path;
  EXPECT_EQ(RunOpenFileDialog(*app, path, "Open", filter, Folder()), kFileDialogCancelled);
  EXPECT_EQ(Dialog(), nullptr);
  Message message;
  ASSERT_TRUE(PeekMessage(message));
  EXPECT_EQ(message.message, static_cast<uint32_t>(WM_QUIT));
  EXPECT_EQ(message.wParam, 3u);
}

// A typed name goes into the save folder as a game and its city. The game's extension, typed exactly, is not doubled; any other extension (".HVU" too)
// stays part of the name, before the game's own. A name typed beyond ASCII ("café") is
// written in UTF-8.
TEST_F(FileDialogTest, ChoosingASaveNameSavesTheGameAndItsCityInTheSaveFolder) {
  auto city = std::make_unique<CityArrays>();
  MakeBlankCity(*city, "Town");
  gCityArrays = city.get();
  ClearWorldChunkOwners();
  InitCareerTable();
  const std::string saves = "xdg/halvorine/My Saved Cities/";
  const struct {
    const char* typed;
    const char* saved;
  } cases[] = {{"", "town"},           {"town.hvu", "town"},          {"town.HVU", "town.HVU"},
               {"town.txt", "town.txt"}, {"caf\xE9", "caf\xC3\xA9"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    ResetGameState();  // the dialog offers the city's name, not the last save's
    SetCityPath(Folder("town.mv2"));
    StartUserGame();
    std::string startFolder;
    Then([&] {
      startFolder = Dialog()->Folder();
      Type(c.typed);
      Key(VK_RETURN);
    });
    EXPECT_EQ(app->ChooseSaveFileName(), 0);
    const std::string base = saves + c.saved;
    EXPECT_EQ(startFolder, files.folder.Game(saves));
    EXPECT_TRUE(files.folder.Exists(base + ".hvu"));
    const std::string city = CityNamedBySavedGame(files.folder.Game(base + ".hvu"));
    EXPECT_EQ(city, files.folder.Game(base + ".mv2"));
    EXPECT_TRUE(platform::RegularFileExists(city)) << city;
    EXPECT_EQ(GetSavedGamePath(), files.folder.Game(base + ".hvu"));
    EXPECT_EQ(FolderPreference(kLastSaveFolderPrefsId), files.folder.Game(saves));
  }
  gCityArrays = nullptr;
  ResetGameState();
}

// A folder remembered in the preferences that is no absolute folder that exists (a
// hand-edited file's relative folder, the top of the disk, a folder since removed) sends
// neither dialog there: each starts in its default folder.
TEST_F(FileDialogTest, ARememberedFolderThatIsNoAbsoluteFolderFallsBackToTheDefault) {
  const std::string saves = files.folder.Game("xdg/halvorine/My Saved Cities/");
  for (const std::string& remembered : {std::string("saves\\"), std::string("\\"), std::string("/"),
                                       files.folder.Game("gone\\")}) {
    SCOPED_TRACE(remembered);
    for (uint32_t id : {kLastSaveFolderPrefsId, kLastOpenFolderPrefsId})
      GetPrefsFile()->SetData(id, remembered.c_str(), static_cast<uint32_t>(remembered.size() + 1));
    std::string saveFolder, openFolder;
    Then([&] {
      saveFolder = Dialog()->Folder();
      Key(VK_ESCAPE);
    });
    EXPECT_EQ(app->ChooseSaveFileName(), kFileErrorCancelled);
    Then([&] {
      openFolder = Dialog()->Folder();
      Key(VK_ESCAPE);
    });
    EXPECT_EQ(app->OpenGameFromMenu(kStringOpenUserGameTitle, kStringUserGameFilter), kFileErrorCancelled);
    EXPECT_EQ(saveFolder, saves);
    EXPECT_EQ(openFolder, saves);
  }
  // A folder that is there is still the one the dialogs start in.
  GetPrefsFile()->SetData(kLastSaveFolderPrefsId, Folder().c_str(), static_cast<uint32_t>(Folder().size() + 1));
  std::string saveFolder;
  Then([&] {
    saveFolder = Dialog()->Folder();
    Key(VK_ESCAPE);
  });
  app->ChooseSaveFileName();
  EXPECT_EQ(saveFolder, Folder());
}

}  // namespace
