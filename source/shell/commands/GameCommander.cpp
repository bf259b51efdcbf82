/*
 * Forwards the main window's events to the application object. Key events update the global
 * keyboard state first, so the modifiers handed on already include the key just pressed or
 * released. Without an application the handlers stop there. The key handlers return the
 * application's answer and the others return 0. The two static helpers turn a key event into
 * command-map changes: an ordinary key holds or releases its command, while a modifier key
 * re-holds every held key under the new modifiers.
 */
#include "shell/commands/GameCommander.h"

#include "Drovane/input/KeyboardState.h"
#include "shell/app/GameApp.h"
#include "shell/app/GameAppModes.h"
#include "shell/commands/CommandMap.h"

namespace {
// These are the button numbers passed to the application's mouse handlers.
constexpr int32_t kLeftButton = 1;
constexpr int32_t kRightButton = 2;
}  // namespace

int32_t GameCommander::OnMouseMove(int32_t x, int32_t y) {
  if (mpApplication) mpApplication->OnMouseMove(x, y);
  return 0;
}

int32_t GameCommander::Activate() {
  if (mpApplication) mpApplication->Modes().mActive = 1;
  return 0;
}

int32_t GameCommander::Deactivate() {
  if (mpApplication) mpApplication->Modes().mActive = 0;
  return 0;
}

int32_t GameCommander::OnFocusLost() {
  // The keyboard state is emptied even when no application is set.
  gKeyboardState.ClearAll();
  if (mpApplication) mpApplication->ClearCommandStates();
  return 0;
}

int32_t GameCommander::OnKeyDown(uint32_t key) {
  // The key is recorded before the modifiers are read, so pressing Shift already reports Shift.
  gKeyboardState.SetKeyDown(key);
  if (!mpApplication) return 0;
  return mpApplication->OnKeyDown(key, gKeyboardState.GetModifiers());
}

int32_t GameCommander::OnKeyUp(uint32_t key) {
  gKeyboardState.SetKeyUp(key);
  if (!mpApplication) return 0;
  return mpApplication->OnKeyUp(key, gKeyboardState.GetModifiers());
}

int32_t GameCommander::OnChar(uint32_t code) {
  if (mpApplication) mpApplication->OnCharacter(code);
  return 0;
}

int32_t GameCommander::OnLeftButtonDown(int32_t x, int32_t y) {
  if (mpApplication) mpApplication->OnMouseDown(x, y, kLeftButton);
  return 0;
}

int32_t GameCommander::OnLeftButtonUp(int32_t x, int32_t y) {
  if (mpApplication) mpApplication->OnMouseUp(x, y, kLeftButton);
  return 0;
}

int32_t GameCommander::OnRightButtonDown(int32_t x, int32_t y) {
  if (mpApplication) mpApplication->OnMouseDown(x, y, kRightButton);
  return 0;
}

int32_t GameCommander::OnRightButtonUp(int32_t x, int32_t y) {
  if (mpApplication) mpApplication->OnMouseUp(x, y, kRightButton);
  return 0;
}

int32_t GameCommander::OnCloseRequest() {
  if (mpApplication) mpApplication->ShowQuitPrompt();
  return 0;
}

void GameCommander::KeyDownToCommand(uint32_t key, CommandMap& map, int32_t* command, int32_t* singlePress) {
  *command = 0;
  *singlePress = 0;
  // The outputs were zeroed first, so a modifier key or an unbound key reports command 0.
  uint32_t modifiers = gKeyboardState.GetModifiers();
  if (KeyboardState::IsModifierKey(key)) {
    // For example, with A held, pressing Shift drops A's unshifted command and holds its shifted
    // one.
    map.ReholdKeys(gKeyboardState.HeldKeys(), modifiers);
    return;
  }
  *command = map.CommandForKey(key, modifiers);
  if (*command == 0) return;
  *singlePress = map.GetSinglePress(*command) ? 1 : 0;
  map.Hold(*command);
}

void GameCommander::KeyUpToCommand(uint32_t key, CommandMap& map) {
  uint32_t modifiers = gKeyboardState.GetModifiers();
  if (KeyboardState::IsModifierKey(key)) {
    map.ReholdKeys(gKeyboardState.HeldKeys(), modifiers);
    return;
  }
  // The lookup uses the modifiers held now. Any modifier change since the key went down has
  // already moved the hold to this row's command through ReholdKeys.
  map.Release(map.CommandForKey(key, modifiers));
}
