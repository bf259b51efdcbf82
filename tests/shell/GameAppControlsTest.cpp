/*
 * Opens the Controls dialog from the in-flight game settings menu and checks what its answer does
 * to the saved key binding file and to the bindings the cockpit screen uses. SetUp starts a
 * windowed game on the generated data set with a manual clock and every message box answered
 * Ignore, passes through the main menu, and enters flight. Tests press keys on the dialog's
 * keyboard panel, answer OK or Cancel, then read the written file back and compare it with the
 * flight's command map. The flight's pause count follows the open menu and dialog.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "Drovane/app/ProgramEntry.h"
#include "Drovane/toolkit/ContainerWindow.h"
#include "game/KeyBindingFile.h"
#include "game/world/WorldCity.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/MessageQueue.h"
#include "screens/ControlsDialog.h"
#include "screens/KeyboardPanel.h"
#include "screens/MenuDescription.h"
#include "shell/GameApp.h"
#include "shell/GameAppDisplay.h"
#include "shell/GameAppFlight.h"
#include "shell/GameAppModes.h"
#include "shell/GameAppWindows.h"
#include "support/IsolatedFiles.h"

using namespace platform;

namespace {

// Command id of Fire teargas, the first command, which PressKey rebinds.
constexpr int32_t kFireTeargas = 2;
// The game settings menu's choice that opens the Controls dialog.
constexpr int32_t kPlayMenuControls = 3;
// Where the bindings are written, relative to the test's game folder.
constexpr const char* kWrittenBindings = "xdg/halvorine/input.cfg";

class ControlsApp : public CGameApp {
public:
  // Waiting does nothing, so the game's waits do not hold up the test.
  void Wait(uint32_t) override {}
};

// A game flying a user game over the generated data set, with its written files in a test
// folder.
class GameAppControlsTest : public testing::Test {
protected:
  void SetUp() override {
    // Sets the manual clock to 1000 ms and makes it the clock source; TearDown removes it.
    clock.systemMs = 1000;
    SetClockSource(&clock);
    ClearMessageQueue();
    // Boxes are answered Ignore so that none of them stops the run; TearDown clears the handler.
    platform::SetMessageBoxHandler([](const std::string&, const std::string&, uint32_t) { return int{IDIGNORE}; });
    generated.emplace("HALVORINE_DATA", HALVORINE_DATA_SET);
    StoreCommandLine("-w");
    app = std::make_unique<ControlsApp>();
    app->Display().mDesktopMode = {1024, 768, 8};
    gpApplication = app.get();
    ASSERT_EQ(app->Startup(), 0u);
    ASSERT_EQ(app->PrepareGame(), 0u);
    // Seeds the mode stack with Startup; Flight is entered only after the main menu has been
    // entered and left.
    app->Modes().mModeStack = {kModeStartup};
    app->EnterMode(kModeMainMenu);
    app->LeaveMode(kModeMainMenu);
    ASSERT_EQ(app->EnterMode(kModeFlight), 1);
  }
  void TearDown() override {
    platform::SetMessageBoxHandler({});
    // FinishGame runs only when a main window exists, since Startup may have stopped before making
    // one.
    if (app && app->Display().mpMainWindow) app->FinishGame();
    app.reset();
    gpApplication = nullptr;
    // Once the app is gone, no window may still be registered as valid.
    EXPECT_TRUE(GraphicWindow::listValidWindows.empty());
    ClearMessageQueue();
    SetClockSource(nullptr);
    // Clears the global world city that the flight set, so the next test starts without it.
    SetWorldCity("");
  }

  // The game-settings menu's Controls.
  ControlsDialog* OpenFromTheMenu() {
    app->OpenPlayMenu();
    // Returns 1 when the choice is taken. The dialog is then looked up among the root's children,
    // and the result is null if it did not open.
    EXPECT_EQ(app->DoGameSettingsChoice(kPlayMenuControls), 1);
    return dynamic_cast<ControlsDialog*>(app->Windows().mpRootWindow->FindChild(ControlsDialog::kWindowId));
  }
  // The key pressed on the dialog's keyboard with the first command, "Fire teargas", chosen.
  static void PressKey(ControlsDialog& dialog, int32_t key) {
    // The key's address is passed as the command's data and is only valid during the call.
    dialog.DoCommand(dialog.Keyboard(), ControlsDialog::kKeyboardPanelId, kPanelKeyPressed,
                     reinterpret_cast<intptr_t>(&key));
  }
  void Answer(ControlsDialog& dialog, int32_t code) { app->DoCommand(&dialog, ControlsDialog::kWindowId, code, 0); }
  const KeyBindingList& FlightBindings() const { return app->Flight().mCockpitScreen.mCommandMap.Bindings(); }
  bool FlightHas(const KeyBinding& binding) const {
    return std::find(FlightBindings().begin(), FlightBindings().end(), binding) != FlightBindings().end();
  }
  static KeyBinding Teargas(int32_t key) { return {kKeyboardDevice, kFireTeargas, key, 0, 0, 1}; }

  IsolatedFiles files;
  std::optional<ScopedEnvironment> generated;
  ManualClock clock;
  std::unique_ptr<ControlsApp> app;
};

TEST_F(GameAppControlsTest, OkAfterAnEditSavesTheBindingsWhichTheFlightScreenUsesAtOnce) {
  ControlsDialog* dialog = OpenFromTheMenu();
  ASSERT_NE(dialog, nullptr);
  // The open menu and the dialog each add one pause.
  EXPECT_EQ(app->Flight().mPauseCount, 2) << "the menu's pause and the dialog's";
  // Counts the bindings of commands the player cannot rebind. After a save, the flight's list
  // holds these plus exactly the saved bindings.
  const size_t fixed = static_cast<size_t>(std::count_if(FlightBindings().begin(), FlightBindings().end(),
                                                         [](const KeyBinding& b) { return !IsBindableCommand(b.command); }));
  EXPECT_EQ(dialog->EditableBindings().size() + dialog->FixedBindings().size(), FlightBindings().size());
  PressKey(*dialog, 'D');
  Answer(*dialog, kWindowOk);
  EXPECT_EQ(app->Flight().mPauseCount, 1);
  EXPECT_EQ(app->Windows().mpRootWindow->FindChild(ControlsDialog::kWindowId), nullptr);
  // With the dialog gone, the play menu is again the front modal window and keeps its single
  // pause.
  EXPECT_EQ(GraphicWindow::listModalWindows.front(), app->Windows().mpRootWindow->FindChild(kPlayMenuWindowId));

  KeyBindingList saved;
  ASSERT_EQ(ReadKeyBindingFile(files.folder.Game(kWrittenBindings), saved), KeyBindingFileResult::kRead);
  // The new binding is the last one in the saved file.
  EXPECT_EQ(saved.back(), Teargas('D'));
  EXPECT_TRUE(FlightHas(Teargas('D')));
  EXPECT_EQ(FlightBindings().size(), fixed + saved.size());
  // 'D' now looks up teargas in the flight's command map.
  EXPECT_EQ(app->Flight().mCockpitScreen.mCommandMap.CommandForKey('D', 0), kFireTeargas);
}

TEST_F(GameAppControlsTest, OkWithoutAnEditAndCancelWriteNothing) {
  const KeyBindingList before = FlightBindings();
  ControlsDialog* dialog = OpenFromTheMenu();
  ASSERT_NE(dialog, nullptr);
  // OK with no edit must write nothing. Next, an edit dismissed with Cancel must also write
  // nothing and leave the flight's bindings as they were.
  Answer(*dialog, kWindowOk);
  dialog = OpenFromTheMenu();
  ASSERT_NE(dialog, nullptr);
  PressKey(*dialog, 'D');
  Answer(*dialog, kWindowCancel);
  EXPECT_FALSE(files.folder.Exists(kWrittenBindings));
  EXPECT_EQ(FlightBindings(), before);
  // The play menu is still open, so one pause remains.
  EXPECT_EQ(app->Flight().mPauseCount, 1);
}

TEST_F(GameAppControlsTest, AFailedSaveKeepsThePreviousFileAndTheEditsForThisRun) {
  ControlsDialog* dialog = OpenFromTheMenu();
  ASSERT_NE(dialog, nullptr);
  PressKey(*dialog, 'D');
  Answer(*dialog, kWindowOk);
  // The first save has to succeed, so that there is a file for the failed save to leave untouched.
  const std::string previous = files.folder.Read(kWrittenBindings);
  ASSERT_FALSE(previous.empty());
  // A folder where the temporary sibling would go makes the save fail.
  files.folder.MakeFolder("xdg/halvorine/input.cfg.tmp/inside");

  dialog = OpenFromTheMenu();
  ASSERT_NE(dialog, nullptr);
  // 'D' then 'H': the teargas binding ends on 'H', so 'D' is bound to nothing afterwards.
  PressKey(*dialog, 'D');
  PressKey(*dialog, 'H');
  const KeyBindingList edited = dialog->EditableBindings();
  Answer(*dialog, kWindowOk);
  EXPECT_EQ(files.folder.Read(kWrittenBindings), previous);
  EXPECT_FALSE(FlightHas(Teargas('D')));
  EXPECT_TRUE(FlightHas(Teargas('H')));
  EXPECT_TRUE(FlightHas({kKeyboardDevice, 42, 'H', 0, 0, 0})) << "the fixed bindings stay";
  // Although the file keeps its old contents, the edited list applies for this run and comes after
  // the fixed bindings. 'H' maps to teargas even though the fixed binding of command 42 also uses
  // 'H'.
  EXPECT_EQ(app->Flight().mCockpitScreen.mCommandMap.CommandForKey('H', 0), kFireTeargas) << "the player's come last";
  EXPECT_EQ(app->Flight().mCockpitScreen.mCommandMap.CommandForKey('D', 0), 0);
  // The edited bindings form the tail of the flight's list, in the dialog's order.
  EXPECT_TRUE(std::equal(edited.begin(), edited.end(), FlightBindings().end() - static_cast<std::ptrdiff_t>(edited.size())));
}

}  // namespace
