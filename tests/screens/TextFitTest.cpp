#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "ControlsFixture.h"
#include "Drovane/graphics/TextDrawWatch.h"
#include "Drovane/toolkit/ButtonWindow.h"
#include "Drovane/toolkit/TextListWindow.h"
#include "Drovane/toolkit/TextWindow.h"
#include "Drovane/text/LanguageStrings.h"
#include "StringIds.h"
#include "game/GameCommandId.h"
#include "game/career/CareerTable.h"
#include "game/career/EventLog.h"
#include "game/career/GameState.h"
#include "game/career/GameStateData.h"
#include "game/heli/fleet/HeliEquipment.h"
#include "game/heli/fleet/HeliModel.h"
#include "game/heli/fleet/HeliRec.h"
#include "game/heli/fleet/ParkedHelis.h"
#include "game/KeyBinding.h"
#include "game/world/WorldGlobals.h"
#include "screens/hangar/CareerWindow.h"
#include "screens/hangar/CatalogWindow.h"
#include "screens/hangar/CheckupWindow.h"
#include "screens/options/CitySettingsWindow.h"
#include "screens/options/ControlsDialog.h"
#include "screens/dialogs/FileDialogWindow.h"
#include "screens/dialogs/FileFilter.h"
#include "screens/options/GraphicsOptionsWindow.h"
#include "screens/hangar/HangarWindow.h"
#include "screens/hangar/InventoryWindow.h"
#include "screens/options/KeyboardListWindow.h"
#include "screens/menus/MainMenuWindow.h"
#include "screens/dialogs/MessageBoxButtons.h"
#include "screens/dialogs/MessageBoxWindow.h"
#include "screens/hangar/MissionLogWindow.h"
#include "screens/menus/PlayMenuWindow.h"
#include "screens/options/SoundOptionsWindow.h"
#include "screens/dialogs/TextEntryMessageBox.h"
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

// The child with the id, or null.
GraphicWindow* ChildWithId(GraphicWindow& window, int32_t id) {
  for (GraphicWindow* child : window.mChildren)
    if (child->mId == id && !dynamic_cast<TextWindow*>(child)) return child;
  return nullptr;
}

// Where a button's picture shows in its up frame, on its parent's screen: the bounds of
// its pixels that are not the transparent index.
Rect ShownPart(ButtonWindow& button) {
  CBackBuffer& picture = *button.mpImage;
  Rect shown{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
  if (picture.Lock() <= 0) return shown;
  const int32_t frameLeft = button.Width();  // the second frame: up, enabled
  for (int32_t y = 0; y < picture.mHeight; ++y) {
    for (int32_t x = 0; x < button.Width(); ++x) {
      if (picture.mpBits[y * picture.mStride + frameLeft + x] == GraphicWindow::defaultTransparentIndex) continue;
      shown = {std::min(shown.left, x), std::min(shown.top, y), std::max(shown.right, x + 1), std::max(shown.bottom, y + 1)};
    }
  }
  picture.Unlock();
  return {shown.left + button.mAbsRect.left, shown.top + button.mAbsRect.top, shown.right + button.mAbsRect.left,
          shown.bottom + button.mAbsRect.top};
}

// The graphics options' check boxes show just left of their labels, level with them.
TEST_F(TextFitTest, TheGraphicsCheckBoxesShowBesideTheirLabels) {
  GraphicsOptionsWindow& window =
      Centred(new GraphicsOptionsWindow({0, 0, 1, 1}, GraphicsOptionsWindow::kWindowId, root.get(), nullptr, 1));
  mDrawings.clear();
  manager.DrawWindows();
  const struct {
    int32_t box;
    uint32_t label;
  } pairs[] = {{3, kStringBuildingTextures}, {4, kStringGroundTextures}, {5, kStringSkyAndClouds}};
  for (const auto& pair : pairs) {
    auto* box = dynamic_cast<ButtonWindow*>(ChildWithId(window, pair.box));
    ASSERT_TRUE(box && box->mpImage) << pair.box;
    const auto label = std::find_if(mDrawings.begin(), mDrawings.end(),
                                    [&](const TextDrawing& d) { return d.text == LocalizedString(pair.label); });
    ASSERT_NE(label, mDrawings.end()) << pair.label;
    const Rect shown = ShownPart(*box);
    const Rect text = TextBox(*label);
    EXPECT_GE(text.left - shown.right, 2) << label->text;
    EXPECT_LE(text.left - shown.right, 12) << label->text;
    EXPECT_LE(std::abs((shown.top + shown.bottom) - (text.top + text.bottom)) / 2, 3) << label->text;
  }
}

// The sound options stack OK above Cancel: the two buttons stand apart.
TEST_F(TextFitTest, TheSoundOptionsButtonsStandApart) {
  SoundOptionsWindow& window =
      Centred(new SoundOptionsWindow({0, 0, 1, 1}, SoundOptionsWindow::kWindowId, root.get(), nullptr, 1));
  GraphicWindow* ok = ChildWithId(window, OkCancelDialog::kOkId);
  GraphicWindow* cancel = ChildWithId(window, OkCancelDialog::kCancelId);
  ASSERT_TRUE(ok && cancel);
  EXPECT_GE(cancel->mRect.top - ok->mRect.bottom, 2);
  EXPECT_LE(cancel->mRect.bottom, window.Height());
}

// The main menu's items end clear of the icon column right of them, whose frame in the
// menu's picture takes the few columns before it.
TEST_F(TextFitTest, TheMainMenuItemsEndClearOfTheIconColumn) {
  constexpr int32_t kClearance = 8;
  auto* menu = new MainMenuWindow(MainMenuDescription(), kMainMenuWindowId, root.get(), nullptr, 1);
  menu->Initialize();
  mDrawings.clear();
  manager.DrawWindows();
  const MenuDescription description = MainMenuDescription();
  size_t items = 0;
  for (const TextDrawing& drawing : mDrawings) {
    for (int32_t item = 0; item < description.itemCount; ++item) {
      if (drawing.text != LocalizedString(static_cast<uint32_t>(description.firstItemString + item))) continue;
      ++items;
      EXPECT_LE(TextBox(drawing).right, menu->mAbsRect.left + MainMenuWindow::kIconColumnLeft - kClearance)
          << drawing.text;
    }
  }
  EXPECT_EQ(items, static_cast<size_t>(description.itemCount));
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

// Where a text drawn into a buffer inked it: the pixels of its rectangle that differ from
// what lay there before it was drawn.
std::vector<platform::Point> InkOf(const TextDrawing& drawing, CBackBuffer& buffer) {
  std::vector<platform::Point> ink;
  const Rect area = TextArea(drawing);
  for (int32_t y = area.top; y < area.bottom; ++y) {
    for (int32_t x = area.left; x < area.right; ++x) {
      const size_t at = static_cast<size_t>(y - area.top) * static_cast<size_t>(area.Width()) +
                        static_cast<size_t>(x - area.left);
      if (at < drawing.background.size() && buffer.mpBits[y * buffer.mStride + x] != drawing.background[at])
        ink.push_back({x, y});
    }
  }
  return ink;
}

// The lines of a selection frame as the catalog draws them, each running right of and
// below its edge, grown by a margin that letters keep clear of.
std::vector<Rect> FrameLines(const Rect& frame, int32_t margin) {
  constexpr int32_t t = CatalogWindow::kHighlightThickness;
  const auto grown = [margin](const Rect& r) {
    return Rect{r.left - margin, r.top - margin, r.right + margin, r.bottom + margin};
  };
  return {grown({frame.left, frame.top, frame.right + t, frame.top + t}),
          grown({frame.left, frame.bottom, frame.right + t, frame.bottom + t}),
          grown({frame.left, frame.top, frame.left + t, frame.bottom + t}),
          grown({frame.right, frame.top, frame.right + t, frame.bottom + t})};
}

// Whichever item is selected, its frame crosses no letter of the upgrades page, nor touches
// one: not the items' headings, not their descriptions.
TEST_F(TextFitTest, TheSelectionFramesCrossNoLetterOfTheUpgrades) {
  constexpr int32_t kClearance = 1;
  OwnEverything();
  auto* window = new CatalogWindow({0, 0, 640, 480}, CatalogWindow::kWindowId, root.get(), nullptr);
  window->Initialize();
  for (CatalogWindow::Decoration& stain : window->mStains) stain.page = -1;
  for (CatalogWindow::Decoration& clip : window->mClips) clip.page = -1;
  mDrawings.clear();
  window->ShowPage(CatalogWindow::kUpgradesPage);
  CBackBuffer& page = *window->mpImage;
  ASSERT_GT(page.Lock(), 0);
  size_t texts = 0;
  for (const TextDrawing& drawing : mDrawings) {
    if (drawing.bufferWidth != page.mWidth || IsBlankText(drawing.text)) continue;
    ++texts;
    const std::vector<platform::Point> ink = InkOf(drawing, page);
    EXPECT_FALSE(ink.empty()) << drawing.text;
    for (int32_t item = 0; item < CatalogWindow::kEquipmentItems; ++item) {
      for (const Rect& frame : CatalogWindow::HighlightFrames(item)) {
        for (const Rect& line : FrameLines(frame, kClearance)) {
          const auto crossed = std::find_if(ink.begin(), ink.end(), [&](const platform::Point& p) {
            return p.x >= line.left && p.x < line.right && p.y >= line.top && p.y < line.bottom;
          });
          if (crossed == ink.end()) continue;
          ADD_FAILURE() << "\"" << drawing.text << "\" meets item " << item << "'s frame at " << crossed->x << ", "
                        << crossed->y;
          break;
        }
      }
    }
  }
  page.Unlock();
  EXPECT_GE(texts, 2u * CatalogWindow::kEquipmentItems) << "every item's heading and description";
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
  std::vector<uint32_t> ids = {kStringQuitQuestion, kStringJoysticksChanged, kStringCityStartFailed,
                               kStringUnrecoverableError, kStringSoundFailed, kStringGameSaved, kStringSaveQuestion};
  for (uint32_t id = kStringFileErrorNone; id < kStringFileErrorNone + 10; ++id) ids.push_back(id);
  for (uint32_t id : ids) {
    ExpectTextsFitAndRead("message box " + std::to_string(id), [&] {
      Centred(new MessageBoxWindow({0, 0, 0, 0}, kBoxYes | kBoxNo, LocalizedString(id), 2010, root.get(), nullptr,
                                   1, 1, "MBox.bmp", "button.bmp", "MBoxl.bmp"));
    }, kInksOfTheShell);
  }
  ExpectTextsFitAndRead("cheat box", [&] {
    Centred(new TextEntryMessageBox({0, 0, 0, 0}, kBoxOk | kBoxCancel, kStringCheatPrompt, "", 2015, root.get(),
                                    nullptr, 1, 1, "MBoxCht.bmp", "MBox.bmp", "button.bmp", "MBoxl.bmp"));
  }, kInksOfTheShell);
}

TEST_F(TextFitTest, TheControlsAndTheKeyboardListing) {
  KeyBindingList defaults;
  MakeDefaultKeyBindings(defaults);
  for (int32_t command : {kCommandFireTeargas, kCommandMoveForward, kCommandCheatBox}) {
    ExpectTextsFitAndRead("Controls, command " + std::to_string(command), [&] {
      ControlsDialog& dialog = Centred(new ControlsDialog(root.get(), nullptr));
      dialog.SetBindings(defaults);
      dialog.CommandList()->SetSelection(command - kFirstBindableCommand);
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
  } dialogs[] = {{FileDialogWindow::Kind::kOpen, kStringOpenCityTitle, kStringCityFilter},
                 {FileDialogWindow::Kind::kSave, kStringSaveCareerGameTitle, kStringCareerGameFilter}};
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
