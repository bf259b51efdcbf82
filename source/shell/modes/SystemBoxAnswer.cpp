/*
 * Translates between a game box's button set and the system message box: the flags pick one of
 * four system layouts, and the system's answer is mapped back to a button the game box shows.
 */
#include "shell/modes/SystemBoxAnswer.h"

#include <vector>

#include "platform/window/MessageBox.h"
#include "screens/dialogs/MessageBoxButtons.h"

uint32_t SystemBoxFlags(uint32_t buttons) {
  const std::vector<uint32_t> shown = ShownButtons(buttons);
  // Fewer than two shown buttons, or any set other than the three pairs below in that order, gets
  // a lone OK box.
  if (shown.size() < 2) return platform::MB_OK;
  if (shown == std::vector<uint32_t>{kBoxOk, kBoxCancel}) return platform::MB_OKCANCEL;
  if (shown == std::vector<uint32_t>{kBoxYes, kBoxNo}) return platform::MB_YESNO;
  if (shown == std::vector<uint32_t>{kBoxRetry, kBoxCancel}) return platform::MB_RETRYCANCEL;
  return platform::MB_OK;
}

// An answer the game box does not show (the system box offered other buttons) is the one
// Escape gives.
uint32_t GameBoxAnswer(int systemAnswer, uint32_t buttons) {
  uint32_t answer = 0;
  switch (systemAnswer) {
    case platform::IDOK: answer = kBoxOk; break;
    case platform::IDCANCEL: answer = kBoxCancel; break;
    case platform::IDYES: answer = kBoxYes; break;
    case platform::IDNO: answer = kBoxNo; break;
    case platform::IDRETRY: answer = kBoxRetry; break;
    case platform::IDABORT: answer = kBoxAbort; break;
    default: break;
  }
  // An answer the game box does not show, such as OK from the lone-OK fallback, is replaced by the
  // answer Escape gives.
  for (uint32_t shown : ShownButtons(buttons)) {
    if (shown == answer) return answer;
  }
  return EscapeAnswer(buttons);
}
