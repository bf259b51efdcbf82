/*
 * Draws the game's quit box in the look each mode gives it, records every text drawing through the
 * draw watch and hands them to TextFaults with the entry's least contrast. SetUp installs a
 * 640x480 root window and the watch, TearDown removes them in reverse order, and each look is
 * drawn on a fresh root.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Drovane/graphics/TextDrawWatch.h"
#include "Drovane/text/LanguageStrings.h"
#include "Drovane/toolkit/ContainerWindow.h"
#include "StringIds.h"
#include "screens/DataSetScreenFixture.h"
#include "screens/dialogs/MessageBoxButtons.h"
#include "screens/dialogs/MessageBoxWindow.h"
#include "shell/app/GameApp.h"
#include "shell/modes/MessageBoxLook.h"
#include "support/TextFaults.h"

namespace {

// The game's message box in the look of each screen, with the data set's pictures and the
// look's inks: its text and its buttons' captions fit and read.
class MessageBoxLookContrastTest : public DataSetScreenFixture {
protected:
  void SetUp() override {
    DataSetScreenFixture::SetUp();
    root = std::make_unique<ContainerWindow>(platform::Rect{0, 0, 640, 480}, 0, screen, nullptr, 1);
    manager.SetRootWindow(root.get());
    SetTextDrawWatch([this](const TextDrawing& drawing) { drawings.push_back(drawing); });
  }
  void TearDown() override {
    // The watch's callback captures this, so it is cleared before the fixture goes away.
    SetTextDrawWatch({});
    // The manager lets go of the root before the window it points to is freed.
    manager.SetRootWindow(nullptr);
    root.reset();
    DataSetScreenFixture::TearDown();
  }

  std::unique_ptr<ContainerWindow> root;
  std::vector<TextDrawing> drawings;
};

TEST_F(MessageBoxLookContrastTest, EveryLooksTextAndCaptionsFitAndRead) {
  const struct {
    const char* screen;
    int32_t mode;
    // Passed by address to MessageBoxLookFor; only the two hangar entries differ in it, 1 by day
    // and 0 by night.
    int32_t hangarDay;
    double least;
  } looks[] = {{"main menu", kModeMainMenu, 0, 4.5},      {"career", kModeCareer, 0, 4.5},
               {"hangar by day", kModeHangar, 1, 4.5},    {"hangar by night", kModeHangar, 0, 4.5},
               {"catalog", kModeCatalog, 0, 4.5},          {"mission log", kModeMissionLog, 0, 4.5},
               {"inventory", kModeInventory, 0, 4.5},      {"flight", kModeFlight, 0, 4.5}};
  for (const auto& entry : looks) {
    const MessageBoxLook& look = MessageBoxLookFor(entry.mode, &entry.hangarDay);
    // Only this box's drawings may reach TextFaults.
    drawings.clear();
    auto* box = new MessageBoxWindow({0, 0, 0, 0}, kBoxYes | kBoxNo, LocalizedString(kStringQuitQuestion), 2010,
                                     root.get(), nullptr, 1, 1, look.boxBitmap, look.buttonBitmap, look.stripBitmap);
    box->SetTextColor(&look.textColor);
    box->SetButtonColors(&look.buttonCaptionColor, &look.buttonPressedCaptionColor);
    box->Initialize();
    box->CenterInRect(*root);
    manager.DrawWindows();
    const std::set<std::string> faults = TextFaults(drawings, *box, entry.least);
    // An empty list would leave TextFaults no faults to find, so drawing nothing must fail on its
    // own.
    EXPECT_FALSE(drawings.empty()) << entry.screen;
    for (const std::string& fault : faults) ADD_FAILURE() << "the box of the " << entry.screen << ": " << fault;
    // A new root for each look keeps the earlier boxes out of the next drawing; the old root
    // leaves the manager before make_unique replaces it.
    manager.SetRootWindow(nullptr);
    root = std::make_unique<ContainerWindow>(platform::Rect{0, 0, 640, 480}, 0, screen, nullptr, 1);
    manager.SetRootWindow(root.get());
  }
}

}  // namespace
