/*
 * Fills the application's command table with the world key operations: the two view swaps, moving
 * the view depth nearer or farther, the two texture toggles and day or night.
 */
#include "game/GameCommandId.h"
#include "game/camera/Camera.h"
#include "game/camera/ViewState.h"
#include "pel3d/draw/DrawSettings.h"
#include "shell/app/GameApp.h"
#include "shell/app/GameAppCommands.h"
#include "shell/app/GameAppSettings.h"

// The world's key commands: the camera's views, the view depth, the textures and day or night.

void CGameApp::AddWorldKeyRows() {
  Commands().mCommandTable.SetRow(kCommandCycleChaseViews, [] { SwapChaseViews(); });
  Commands().mCommandTable.SetRow(kCommandChangeView, [] { SwapCockpitView(); });
  Commands().mCommandTable.SetRow(kCommandMoveFogNear, [] { ViewDepthNearer(); });
  Commands().mCommandTable.SetRow(kCommandMoveFogFar, [] { ViewDepthFarther(); });
  Commands().mCommandTable.SetRow(kCommandToggleObjectTexture, [this] {
    // The option word flips between 0 and 1 and the new value goes straight to the drawing
    // setting, so the stored word and what is drawn stay in step; word 0 is the objects' textures.
    Settings().mOptionWords[0] = Settings().mOptionWords[0] ? 0 : 1;
    SetObjectTextures(Settings().mOptionWords[0]);
  });
  Commands().mCommandTable.SetRow(kCommandToggleGroundTexture, [this] {
    // Same toggle for the ground, kept in option word 1.
    Settings().mOptionWords[1] = Settings().mOptionWords[1] ? 0 : 1;
    SetTerrainTextures(Settings().mOptionWords[1]);
  });
  Commands().mCommandTable.SetRow(kCommandToggleDayNight, [] { ToggleDayNight(); });
}
