/*
 * Checks the Controls dialog opened from the in-flight game-settings menu, and what its answers do
 * to the written bindings file and to the bindings the flight screen uses. The fixture prepares a
 * game, passes through the main menu into flight, and then opens the dialog through the play menu.
 * Tests edit the dialog by sending a key press to its keyboard panel, then answer OK or Cancel.
 * They compare three things: the file read back with ReadKeyBindingFile, the cockpit command map's
 * bindings, and the map's key lookups. One test makes the save fail on purpose and checks that the
 * edits still reach the running flight.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "PreparedGameFixture.h"
#include "game/GameCommandId.h"
#include "game/KeyBindingFile.h"
#include "screens/menus/MenuDescription.h"
#include "screens/options/ControlsDialog.h"
#include "screens/options/KeyboardPanel.h"
#include "shell/app/GameAppFlight.h"
#include "shell/app/GameAppWindows.h"

using namespace platform;

namespace {

// The choice index passed to DoGameSettingsChoice that opens the Controls dialog; the dialog is
// then found by its window id.
constexpr int32_t kPlayMenuControls = 3;
// A path relative to the test folder's game root. The tests read it, expect it to be absent, and
// make a folder beside it to block the save.
constexpr const char* kWrittenBindings = "xdg/halvorine/input.cfg";

// A game flying a user game over the generated data set, with its written files in a test
// folder.
class GameAppControlsTest : public PreparedGameFixture {
protected:
  // Leaving the main menu before entering flight gives the state every test starts from: flight
  // running with the cockpit's command map built. An EnterMode result other than 1 ends the test
  // here.
  void SetUp() override {
    PreparedGameFixture::SetUp();
    ASSERT_NO_FATAL_FAILURE(Prepare());
    app->EnterMode(kModeMainMenu);
    app->LeaveMode(kModeMainMenu);
    ASSERT_EQ(app->EnterMode(kModeFlight), 1);
  }

  // The game-settings menu's Controls.
  ControlsDialog* OpenFromTheMenu() {
    // The play menu is opened first because the Controls dialog is one of its choices. The
    // dynamic_cast gives null when no child has the dialog's id, so callers assert on the result.
    app->OpenPlayMenu();
    EXPECT_EQ(app->DoGameSettingsChoice(kPlayMenuControls), 1);
    return dynamic_cast<ControlsDialog*>(app->Windows().mpRootWindow->FindChild(ControlsDialog::kWindowId));
  }
  // The key pressed on the dialog's keyboard with the first command, "Fire teargas", chosen.
  static void PressKey(ControlsDialog& dialog, int32_t key) {
    // The key travels by address, cast to intptr_t, in the command's parameter.
    dialog.DoCommand(dialog.Keyboard(), ControlsDialog::kKeyboardPanelId, kPanelKeyPressed,
                     reinterpret_cast<intptr_t>(&key));
  }
  void Answer(ControlsDialog& dialog, int32_t code) { app->DoCommand(&dialog, ControlsDialog::kWindowId, code, 0); }
  // The cockpit command map's bindings are the ones flight resolves keys with, so every check of
  // what "flight uses" goes through here.
  const KeyBindingList& FlightBindings() const { return app->Flight().mCockpitScreen.mCommandMap.Bindings(); }
  bool FlightHas(const KeyBinding& binding) const {
    return std::find(FlightBindings().begin(), FlightBindings().end(), binding) != FlightBindings().end();
  }
  // The keyboard binding the dialog is expected to produce for the teargas command on the given
  // key.
  static KeyBinding Teargas(int32_t key) { return {kKeyboardDevice, kCommandFireTeargas, key, 0, 0, 1}; }
};

TEST_F(GameAppControlsTest, OkAfterAnEditSavesTheBindingsWhichTheFlightScreenUsesAtOnce) {
  ControlsDialog* dialog = OpenFromTheMenu();
  ASSERT_NE(dialog, nullptr);
  // Both the open menu and the dialog hold a pause, so the count stands at 2 while the dialog is
  // up.
  EXPECT_EQ(app->Flight().mPauseCount, 2) << "the menu's pause and the dialog's";
  // Counts the flight bindings whose command the dialog cannot edit, so the check below can split
  // the total into fixed and saved parts.
  const size_t fixed = static_cast<size_t>(std::count_if(FlightBindings().begin(), FlightBindings().end(),
                                                         [](const KeyBinding& b) { return !IsBindableCommand(b.command); }));
  // The dialog divides the flight bindings into editable and fixed ones with nothing lost: the two
  // sizes add up to the flight list's size.
  EXPECT_EQ(dialog->EditableBindings().size() + dialog->FixedBindings().size(), FlightBindings().size());
  PressKey(*dialog, 'D');
  Answer(*dialog, kWindowOk);
  EXPECT_EQ(app->Flight().mPauseCount, 1);
  EXPECT_EQ(app->Windows().mpRootWindow->FindChild(ControlsDialog::kWindowId), nullptr);
  // After OK the dialog's pause is released (2 to 1), and the play menu is again the front modal
  // window.
  EXPECT_EQ(GraphicWindow::listModalWindows.front(), app->Windows().mpRootWindow->FindChild(kPlayMenuWindowId));

  KeyBindingList saved;
  ASSERT_EQ(ReadKeyBindingFile(files.folder.Game(kWrittenBindings), saved), KeyBindingFileResult::kRead);
  // The edit goes at the end of the saved list.
  EXPECT_EQ(saved.back(), Teargas('D'));
  EXPECT_TRUE(FlightHas(Teargas('D')));
  // After OK the flight list is rebuilt from the fixed bindings plus every binding in the file.
  EXPECT_EQ(FlightBindings().size(), fixed + saved.size());
  EXPECT_EQ(app->Flight().mCockpitScreen.mCommandMap.CommandForKey('D', 0), kCommandFireTeargas);
}

TEST_F(GameAppControlsTest, OkWithoutAnEditAndCancelWriteNothing) {
  // A copy taken before any dialog opens, so both answers can be compared against it.
  const KeyBindingList before = FlightBindings();
  ControlsDialog* dialog = OpenFromTheMenu();
  ASSERT_NE(dialog, nullptr);
  Answer(*dialog, kWindowOk);
  dialog = OpenFromTheMenu();
  ASSERT_NE(dialog, nullptr);
  PressKey(*dialog, 'D');
  Answer(*dialog, kWindowCancel);
  // Neither an OK with no edit nor a Cancel after an edit creates the bindings file.
  EXPECT_FALSE(files.folder.Exists(kWrittenBindings));
  EXPECT_EQ(FlightBindings(), before);
  // Only the play menu's pause remains after both dialogs close.
  EXPECT_EQ(app->Flight().mPauseCount, 1);
}

TEST_F(GameAppControlsTest, AFailedSaveKeepsThePreviousFileAndTheEditsForThisRun) {
  ControlsDialog* dialog = OpenFromTheMenu();
  ASSERT_NE(dialog, nullptr);
  PressKey(*dialog, 'D');
  Answer(*dialog, kWindowOk);
  // The first, successful save supplies the bytes that the failed save must leave untouched.
  const std::string previous = files.folder.Read(kWrittenBindings);
  ASSERT_FALSE(previous.empty());
  // A folder where the temporary sibling would go makes the save fail.
  files.folder.MakeFolder("xdg/halvorine/input.cfg.tmp/inside");

  dialog = OpenFromTheMenu();
  ASSERT_NE(dialog, nullptr);
  // Pressing 'D' and then 'H' with teargas chosen leaves the teargas command on 'H'; the later
  // lookups show that 'D' is then unbound.
  PressKey(*dialog, 'D');
  PressKey(*dialog, 'H');
  const KeyBindingList edited = dialog->EditableBindings();
  Answer(*dialog, kWindowOk);
  // The failed write leaves the earlier file byte for byte.
  EXPECT_EQ(files.folder.Read(kWrittenBindings), previous);
  EXPECT_FALSE(FlightHas(Teargas('D')));
  EXPECT_TRUE(FlightHas(Teargas('H')));
  // The fixed binding of command 42 to 'H' stays in the list next to the player's new 'H'.
  EXPECT_TRUE(FlightHas({kKeyboardDevice, 42, 'H', 0, 0, 0})) << "the fixed bindings stay";
  EXPECT_EQ(app->Flight().mCockpitScreen.mCommandMap.CommandForKey('H', 0), kCommandFireTeargas) << "the player's come last";
  EXPECT_EQ(app->Flight().mCockpitScreen.mCommandMap.CommandForKey('D', 0), kCommandNone);
  // The dialog's editable list, in its order, makes up the tail of the flight list. When two
  // bindings share a key, the lookup on the line above gives the later one.
  EXPECT_TRUE(std::equal(edited.begin(), edited.end(), FlightBindings().end() - static_cast<std::ptrdiff_t>(edited.size())));
}

}  // namespace
