// The catalog's Done: back to the hangar under it.
#include "screens/CatalogWindow.h"
#include "shell/GameApp.h"

int32_t CGameApp::AnswerCatalogDone(GraphicWindow*, int32_t code, intptr_t) {
  if (code != CatalogWindow::kDoneReport || CurrentMode() != kModeCatalog) return 0;
  LeaveMode(kModeCatalog);
  mHangarScreen.Resume(mpScreenBuffer);
  return 1;
}
