#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ControlsFixture.h"
#include "Drovane/graphics/TextDrawWatch.h"
#include "Drovane/toolkit/TextListWindow.h"
#include "Drovane/text/LanguageStrings.h"
#include "game/career/CareerTable.h"
#include "game/career/EventLog.h"
#include "game/career/GameState.h"
#include "game/career/GameStateData.h"
#include "game/heli/HeliEquipment.h"
#include "game/heli/HeliModel.h"
#include "game/heli/HeliRec.h"
#include "game/heli/ParkedHelis.h"
#include "game/KeyBinding.h"
#include "game/world/WorldGlobals.h"
#include "screens/CareerWindow.h"
#include "screens/CatalogWindow.h"
#include "screens/CheckupWindow.h"
#include "screens/CitySettingsWindow.h"
#include "screens/ControlsDialog.h"
#include "screens/FileDialogWindow.h"
#include "screens/FileFilter.h"
#include "screens/GraphicsOptionsWindow.h"
#include "screens/HangarWindow.h"
#include "screens/InventoryWindow.h"
#include "screens/KeyboardListWindow.h"
#include "screens/MainMenuWindow.h"
#include "screens/MessageBoxButtons.h"
#include "screens/MessageBoxWindow.h"
#include "screens/MissionLogWindow.h"
#include "screens/PlayMenuWindow.h"
#include "screens/SoundOptionsWindow.h"
#include "screens/TextEntryMessageBox.h"
#include "support/TextFaults.h"

using platform::Rect;

namespace {

// Every screen with the strings the data set ships, every text window, button caption and
// text a screen draws into its picture watched as it is drawn: each must lie whole inside
// its rectangle and stand out from what lies under it by a contrast of 4.5 to 1.
class TextFitTest : public ControlsFixture {
protected:
  void SetUp() override {
    ControlsFixture::SetUp();
    ResetGameState();
    ClearParkedHelis();
    mModels = gHeliModels;
    gCurrentHeli = nullptr;
    SetTextDrawWatch([this](const TextDrawing& drawing) { mDrawings.push_back(drawing); });
  }
  void TearDown() override {
    SetTextDrawWatch({});
    manager.SetRootWindow(nullptr);
    root.reset();
    gCurrentHeli = nullptr;
    gHeliModels = mModels;
    ClearParkedHelis();
    TheEventLog().Clear();
    ResetGameState();
    ControlsFixture::TearDown();
  }

  // Opens a screen through open, draws it and fails once for each text that does not fit
  // or, unless the screen's inks are given elsewhere, does not read against what lies under
  // it, naming the screen, the text and the fault.
  void ExpectTextsFitAndRead(const std::string& screenName, const std::function<void()>& open,
                             bool inksGivenHere = true) {
    mDrawings.clear();
    open();
    manager.DrawWindows();
    const std::set<std::string> faults = TextFaults(mDrawings, *root, inksGivenHere ? 4.5 : 0);
    EXPECT_FALSE(mDrawings.empty()) << screenName << " drew no text";
    for (const std::string& fault : faults) ADD_FAILURE() << screenName << ": " << fault;
    CloseEverything();
  }

  // A fresh root: the screen just checked is gone before the next opens.
  void CloseEverything() {
    manager.SetRootWindow(nullptr);
    root = std::make_unique<ContainerWindow>(Rect{0, 0, 640, 480}, 0, screen, nullptr, 1);
    manager.SetRootWindow(root.get());
  }

  template <class Window>
  Window& Centred(Window* window) {
    window->Initialize();
    window->CenterInRect(*root);
    return *window;
  }

  static void OwnEverything() {
    SetGameMode(kGameModeUser);
    TheUserGame().record.ownedHelis = 0xFF;
    TheUserGame().record.equipment = 0xF;
    TheUserGame().record.teargas = 10;
    TheUserGame().record.money = 1234567;
  }

  std::vector<TextDrawing> mDrawings;

private:
  std::array<HeliModel, kHeliModelCount> mModels{};
};

TEST_F(TextFitTest, TheOptionWindows) {
  ExpectTextsFitAndRead("Graphics", [&] {
    Centred(new GraphicsOptionsWindow({0, 0, 1, 1}, GraphicsOptionsWindow::kWindowId, root.get(), nullptr, 1));
  });
  ExpectTextsFitAndRead("Sound", [&] {
    Centred(new SoundOptionsWindow({0, 0, 1, 1}, SoundOptionsWindow::kWindowId, root.get(), nullptr, 1));
  });
  ExpectTextsFitAndRead("City Settings", [&] {
    Centred(new CitySettingsWindow({0, 0, 1, 1}, CitySettingsWindow::kWindowId, root.get(), nullptr, 1));
  });
}

TEST_F(TextFitTest, TheMenusAndTheCareerSelection) {
  ExpectTextsFitAndRead("main menu", [&] {
    (new MainMenuWindow(MainMenuDescription(), kMainMenuWindowId, root.get(), nullptr, 1))->Initialize();
  });
  for (int32_t mode : {kGameModeUser, kGameModeCareer}) {
    ExpectTextsFitAndRead("game settings, mode " + std::to_string(mode), [&] {
      Centred(new PlayMenuWindow(PlayMenuDescription(mode), kPlayMenuWindowId, root.get(), nullptr, 1));
    });
  }
  InitCareerTable();
  const int32_t choices[] = {0, 15, 30};
  for (int32_t slot = 0; slot < 3; ++slot) {
    ExpectTextsFitAndRead("career selection, slot " + std::to_string(slot), [&] {
      auto* window = new CareerWindow({0, 0, 640, 480}, kCareerWindowId, root.get(), nullptr, choices, 1);
      window->Initialize();
      window->SelectSlot(slot);
    });
  }
}

TEST_F(TextFitTest, EveryCataloguePageAndTheCheckup) {
  OwnEverything();
  for (int32_t page = 0; page <= CatalogWindow::kUpgradesPage; ++page) {
    ExpectTextsFitAndRead("catalog page " + std::to_string(page), [&] {
      auto* window = new CatalogWindow({0, 0, 640, 480}, CatalogWindow::kWindowId, root.get(), nullptr);
      window->Initialize();
      if (page == 0) return;
      mDrawings.clear();
      window->ShowPage(page);
    });
  }
  HeliRec& heli = gHeliRecs[4];
  heli.model = 4;
  heli.hitPoints = 1;
  heli.fuel = 0;
  gCurrentHeli = &heli;
  ExpectTextsFitAndRead("check-up", [&] {
    Centred(new CheckupWindow({0, 0, 1, 1}, CheckupWindow::kWindowId, root.get(), nullptr, 1));
  });
}

TEST_F(TextFitTest, TheHangarItsLogAndTheInventory) {
  OwnEverything();
  ExpectTextsFitAndRead("hangar", [&] {
    auto* hangar = new HangarWindow({0, 0, 640, 480}, kHangarWindowId, root.get(), nullptr);
    hangar->mSoundOn = 0;
    hangar->Initialize();
  });
  ExpectTextsFitAndRead("mission log", [&] {
    (new MissionLogWindow(root.get(), kMissionLogWindowId, nullptr, 1))->Initialize();
  });
  ExpectTextsFitAndRead("inventory", [&] {
    (new InventoryWindow({0, 0, 640, 480}, kInventoryWindowId, root.get(), nullptr))->Initialize();
  });
}

// The boxes take their inks from the shell's looks, whose contrast the shell's tests check.
TEST_F(TextFitTest, TheMessageBoxesAndTheCheatBox) {
  constexpr bool kInksOfTheShell = false;
  // The questions and notices the game shows in its boxes.
  for (uint32_t id : {3u, 30u, 31u, 32u, 35u, 48u, 49u, 350u, 351u, 352u, 353u, 354u, 355u, 356u, 357u, 358u, 359u}) {
    ExpectTextsFitAndRead("message box " + std::to_string(id), [&] {
      Centred(new MessageBoxWindow({0, 0, 0, 0}, kBoxYes | kBoxNo, LocalizedString(id), 2010, root.get(), nullptr,
                                   1, 1, "MBox.bmp", "button.bmp", "MBoxl.bmp"));
    }, kInksOfTheShell);
  }
  ExpectTextsFitAndRead("cheat box", [&] {
    Centred(new TextEntryMessageBox({0, 0, 0, 0}, kBoxOk | kBoxCancel, 37, "", 2015, root.get(), nullptr, 1, 1,
                                    "MBoxCht.bmp", "MBox.bmp", "button.bmp", "MBoxl.bmp"));
  }, kInksOfTheShell);
}

TEST_F(TextFitTest, TheControlsAndTheKeyboardListing) {
  KeyBindingList defaults;
  MakeDefaultKeyBindings(defaults);
  for (int32_t command : {2, 8, 58}) {
    ExpectTextsFitAndRead("Controls, command " + std::to_string(command), [&] {
      ControlsDialog& dialog = Centred(new ControlsDialog(root.get(), nullptr));
      dialog.SetBindings(defaults);
      dialog.CommandList()->SetSelection(command - 2);
    });
  }
  ExpectTextsFitAndRead("keyboard listing", [&] {
    KeyboardListWindow& window = Centred(new KeyboardListWindow(root.get(), nullptr));
    window.AddBindings(defaults);
  });
}

TEST_F(TextFitTest, TheFileDialogs) {
  folder.Write("saves/harbour.hvu", "x");
  const struct {
    FileDialogWindow::Kind kind;
    uint32_t title;
    uint32_t filter;
  } dialogs[] = {{FileDialogWindow::Kind::kOpen, 40, 41}, {FileDialogWindow::Kind::kSave, 47, 45}};
  for (const auto& entry : dialogs) {
    ExpectTextsFitAndRead("file dialog " + LocalizedString(entry.title), [&] {
      std::string filter = LocalizedString(entry.filter);
      MakeFileFilter(filter, '?');
      static FileDialogAnswer answer;
      (new FileDialogWindow(root.get(), entry.kind, LocalizedString(entry.title), filter, folder.Game("saves\\"),
                            "harbour", &answer))
          ->Initialize();
    });
  }
}

}  // namespace
