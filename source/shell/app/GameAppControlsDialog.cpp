// The controls dialog over the game: opened from the game-settings menu with the flight
// screen's bindings; its OK after an edit makes the player's bindings the flight screen's.
#include <algorithm>

#include "Drovane/debug/DebugLog.h"
#include "Drovane/toolkit/ContainerWindow.h"
#include "game/KeyBindingFile.h"
#include "screens/options/ControlsDialog.h"
#include "shell/app/GameApp.h"
#include "shell/app/GameAppFlight.h"
#include "shell/app/GameAppWindows.h"

namespace {

// The flight screen's fixed bindings kept, the dialog's bindings in place of the player's.
void TakeEditableBindings(KeyBindingList& flight, const KeyBindingList& editable) {
  std::erase_if(flight, [](const KeyBinding& binding) { return IsBindableCommand(binding.command); });
  flight.insert(flight.end(), editable.begin(), editable.end());
}

}  // namespace

void CGameApp::OpenControlsDialog() {
  if (!Windows().mpRootWindow || Windows().mpRootWindow->FindChild(ControlsDialog::kWindowId)) return;
  Windows().mControlsDialogPaused = CurrentMode() == kModeFlight;
  if (Windows().mControlsDialogPaused) ++Flight().mPauseCount;
  auto* dialog = new ControlsDialog(Windows().mpRootWindow, this);
  dialog->Initialize();
  dialog->CenterInRect(*Windows().mpRootWindow);
  dialog->SetBindings(Flight().mCockpitScreen.mCommandMap.Bindings());
}

// A save that fails must not cost the player the edits: they hold for this run, and the
// file keeps what it had.
void CGameApp::CloseControlsDialog(ControlsDialog& dialog, bool ok) {
  LowerPauseCountFor(Windows().mControlsDialogPaused);
  if (ok && dialog.IsModified()) {
    if (dialog.SaveBindings()) {
      Flight().mCockpitScreen.LoadBindings();
    } else {
      DebugPrintf("The key bindings could not be written to \"%s\"; the new ones hold until the game ends.\n",
                  kKeyBindingFileName);
      TakeEditableBindings(Flight().mCockpitScreen.mCommandMap.Bindings(), dialog.EditableBindings());
      Flight().mCockpitScreen.mCommandMap.RebuildTables();
    }
  }
  dialog.Close();
}
