// The way on offered after a wreck that left the player with nothing to fly and no money for
// another helicopter: leaving the city for a new game.
#include "game/heli/HeliWreckNotice.h"
#include "screens/MessageBoxButtons.h"
#include "shell/GameApp.h"
#include "shell/GameAppFlight.h"
#include "shell/GameAppWindows.h"
#include "shell/MessageBoxIds.h"

namespace {

constexpr int32_t kStrandedQuestionString = 602;
constexpr int32_t kSaveQuestionString = 49;

}  // namespace

void CGameApp::OfferLeaveWhenStranded() {
  if (!TakeStrandedNotice()) return;
  ++Flight().mPauseCount;
  ShowStringMessage(kStrandedBox, kStrandedQuestionString, kBoxYes | kBoxNo);
}

int32_t CGameApp::AnswerStrandedBox(GraphicWindow*, int32_t code, intptr_t) {
  OnMessageBoxClosed();
  if (code != kBoxYes) {
    if (Flight().mPauseCount > 0) --Flight().mPauseCount;
    return 1;
  }
  Windows().mLeaveCity = 1;
  ShowStringMessage(kSavePromptBox, kSaveQuestionString, kBoxYes | kBoxNo);
  return 1;
}
