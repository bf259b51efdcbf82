/*
 * Escape is bound to the leave-screen command on every escapable screen. The hangar counts its
 * suspensions, showing its window, clearing the screen and setting the palette only once every
 * Suspend has been matched by a Resume.
 */
#include "shell/MenuScreenHolders.h"

#include "Drovane/ScreenBuffer.h"
#include "Drovane/toolkit/GraphicWindow.h"
#include "platform/VirtualKeys.h"
#include "shell/CommandTable.h"

EscapableScreen::EscapableScreen() {
  mCommandMap.Bindings().push_back({kKeyboardDevice, kCommandLeaveScreen, platform::VK_ESCAPE, 0, 0, 0});
  mCommandMap.RebuildTables();
}

void HangarScreen::Suspend() {
  ++mSuspendCount;
  if (mpWindow) mpWindow->mVisible = 0;
}

void HangarScreen::Resume(ScreenBuffer* screen) {
  if (mSuspendCount > 0) --mSuspendCount;
  if (mSuspendCount > 0) return;
  if (mpWindow) mpWindow->mVisible = 1;
  if (screen) screen->ClearSurfaces(0);
  ApplyPalette(screen);
}
