// The way on offered after a wreck that left the player with nothing to fly and no money for
// another helicopter: leaving the city for a new game.
#include "game/heli/HeliWreckNotice.h"
#include "StringIds.h"
#include "screens/MessageBoxButtons.h"
#include "shell/GameApp.h"
#include "shell/MessageBoxIds.h"

void CGameApp::OfferLeaveWhenStranded() {
  if (!TakeStrandedNotice()) return;
  ++mPauseCount;
  ShowStringMessage(kStrandedBox, kStringStrandedQuestion, kBoxYes | kBoxNo);
}

int32_t CGameApp::AnswerStrandedBox(GraphicWindow*, int32_t code, intptr_t) {
  OnMessageBoxClosed();
  if (code != kBoxYes) {
    if (mPauseCount > 0) --mPauseCount;
    return 1;
  }
  mLeaveCity = 1;
  ShowStringMessage(kSavePromptBox, kStringSaveQuestion, kBoxYes | kBoxNo);
  return 1;
}
