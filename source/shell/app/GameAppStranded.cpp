// The way on offered after a wreck that left the player with nothing to fly and no money for
// another helicopter: leaving the city for a new game.
#include "game/heli/body/HeliWreckNotice.h"
#include "StringIds.h"
#include "screens/dialogs/MessageBoxButtons.h"
#include "shell/app/GameApp.h"
#include "shell/app/GameAppFlight.h"
#include "shell/app/GameAppWindows.h"
#include "shell/modes/MessageBoxIds.h"

void CGameApp::OfferLeaveWhenStranded() {
  if (!TakeStrandedNotice()) return;
  ++Flight().mPauseCount;
  ShowStringMessage(kStrandedBox, kStringStrandedQuestion, kBoxYes | kBoxNo);
}

int32_t CGameApp::AnswerStrandedBox(GraphicWindow*, int32_t code, intptr_t) {
  OnMessageBoxClosed();
  if (code != kBoxYes) {
    if (Flight().mPauseCount > 0) --Flight().mPauseCount;
    return 1;
  }
  Windows().mLeaveCity = 1;
  ShowStringMessage(kSavePromptBox, kStringSaveQuestion, kBoxYes | kBoxNo);
  return 1;
}
