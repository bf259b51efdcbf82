/*
 * Checks a world condition and, when it fails, logs it with the file's base name. It then passes
 * the failure to the installed recorder if one is set, or else asks through an abort/retry/ignore
 * box. The condition's result is returned either way.
 */
#include "game/WorldAssert.h"

#include <utility>

#include "Drovane/debug/DebugLog.h"
#include "platform/system/Debugger.h"
#include "platform/system/Process.h"
#include "platform/window/MessageBox.h"

namespace {

WorldAssertRecorder& Recorder() {
  static WorldAssertRecorder recorder;
  return recorder;
}

// Cuts at the last slash or backslash, so "src\game\A.cpp" gives "A.cpp"; a path with neither is
// kept whole.
std::string BaseName(const char* path) {
  std::string name(path);
  size_t slash = name.find_last_of("/\\");
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

void ShowAssertionBox(const WorldAssertion& assertion) {
  std::string text = "failure in file " + assertion.file + ", line " + std::to_string(assertion.line) + ": " +
                     assertion.expression;
  int answer = platform::ShowMessageBox(text, "ASSERT", platform::MB_ABORTRETRYIGNORE);
  // Abort ends the process with the message, retry breaks into the debugger and then returns, and
  // ignore just returns.
  if (answer == platform::IDABORT) platform::TerminateAbnormally(text.c_str());
  if (answer == platform::IDRETRY) platform::DebugBreak();
}

}  // namespace

bool WorldCheck(bool condition, const char* expression, const char* file, int line) {
  if (condition) return true;
  WorldAssertion assertion{expression, BaseName(file), line};
  DebugPrintf("Assertion failed: %s, file %s, line %d\n", expression, assertion.file.c_str(), line);
  if (Recorder()) {
    Recorder()(assertion);
  } else {
    ShowAssertionBox(assertion);
  }
  return false;
}

void SetWorldAssertRecorder(WorldAssertRecorder recorder) { Recorder() = std::move(recorder); }
