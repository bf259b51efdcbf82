/*
 * Shows framework errors to the user and writes them to the log. ErrorText asks the installed
 * lookup for a text by id and otherwise returns the given fallback. ReportError uses it for both
 * the box's body and its caption, then logs the body and ends the program when the error is fatal.
 */
#include "Drovane/debug/ErrorReport.h"

#include <cstdio>

#include "Drovane/debug/DebugLog.h"
#include "StringIds.h"
#include "platform/system/Debugger.h"
#include "platform/system/Process.h"
#include "platform/window/MessageBox.h"

namespace {

ErrorTextLookup& TextLookup() {
  // A function-local static exists on first use, so SetErrorTextLookup works even when it runs
  // before other statics are built.
  static ErrorTextLookup lookup;
  return lookup;
}

std::string ErrorText(uint32_t id, const std::string& fallback) {
  std::string text;
  // An empty std::function tests false, so without a lookup, or when the lookup answers false, the
  // fallback is used.
  if (TextLookup() && TextLookup()(id, text)) return text.substr(0, 255);
  return fallback;
}

}  // namespace

void SetErrorTextLookup(ErrorTextLookup lookup) { TextLookup() = std::move(lookup); }

void ReportError(uint32_t code, bool fatal) {
  if (code == kNoError) {
    DebugPrintf("Assertion failed: Error != kNoError");
    return;
  }
  if ((code & 0x80000000u) == 0) return;
  uint32_t number = code & 0x7FFFFFFFu;
  char numeric[32];
  // Code 0x80000007 with no text for id 7 shows "Error Code: 7".
  std::snprintf(numeric, sizeof numeric, "Error Code: %lu", static_cast<unsigned long>(number));
  std::string text = ErrorText(number, numeric);
  std::string caption = ErrorText(kStringErrorCaption, "Error!");
  platform::ShowMessageBox(text, caption,
                           platform::MB_OK | platform::MB_ICONEXCLAMATION | platform::MB_TASKMODAL);
  DebugPrintf("%s\n", text.c_str());
  if (fatal) platform::TerminateAbnormally();
}

void ShowProgramError() {
  int answer = platform::ShowMessageBox(
      "Unrecoverable Program Error. Select 'Retry' to debug the application.", "Program Error",
      platform::MB_ABORTRETRYIGNORE);
  if (answer == platform::IDABORT) platform::TerminateAbnormally();
  if (answer == platform::IDRETRY) platform::DebugBreak();
}
