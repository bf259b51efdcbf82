/*
 * Routes assertion failures and refusals: each builds an XAssertReport, writes its text to the
 * debug log, then hands it to a replaceable callback. The assertion handler and the refusal
 * observer live in function-local statics guarded by one mutex, and callers copy a callback under
 * that lock and call the copy after releasing it. XAssertCollector puts its own handler in place
 * for its lifetime, records reports into state it shares with that handler, and restores the
 * earlier handler when destroyed.
 */
#include "X/Y/XAssert.h"

#include <cstdio>
#include <mutex>

#include "Drovane/debug/DebugLog.h"
#include "platform/system/Debugger.h"
#include "platform/system/Process.h"
#include "platform/window/MessageBox.h"

namespace {

constexpr size_t kLongestMessage = 175;

// Assertions come from the loading thread as well as the main thread.
std::mutex gHandlerLock;

// A function-local static, so it exists on first use whatever the static initialization order.
// Read or written only while gHandlerLock is held.
XAssertHandler& Handler() {
  static XAssertHandler handler;
  return handler;
}

// Used only when no handler is set; the button the user picks becomes the assertion's answer.
int ShowAssertBox(const XAssertReport& report) {
  return platform::ShowMessageBox(report.text, "ASSERT", platform::MB_ABORTRETRYIGNORE);
}

// "<what> in file F, line L: M", the message cut to its first 175 characters.
std::string Located(const char* what, const char* file, int32_t line, const char* message) {
  // A null message counts as empty. A 200-character message keeps its first 175.
  const std::string cut = std::string(message ? message : "").substr(0, kLongestMessage);
  return std::string(what) + " in file " + (file ? file : "") + ", line " + std::to_string(line) + ": " + cut;
}

XRefusalObserver& Observer() {
  static XRefusalObserver observer;
  return observer;
}

// Copies the handler under the lock so it runs after the lock is released. A handler that set a
// handler or asserted again would otherwise block on this non-recursive mutex.
XAssertHandler CurrentHandler() {
  std::lock_guard<std::mutex> hold(gHandlerLock);
  return Handler();
}

}  // namespace

std::string FormatXAssert(const char* file, int32_t line, const char* message, int32_t code) {
  std::string text = Located("failure", file, line, message);
  if (code != kNoAssertCode) text += " (" + std::to_string(code) + ")";
  return text;
}

void SetXAssertHandler(XAssertHandler handler) {
  std::lock_guard<std::mutex> hold(gHandlerLock);
  Handler() = std::move(handler);
}

void XAssert(const char* file, int32_t line, const char* message, int32_t code) {
  XAssertReport report{file ? file : "", line, message ? message : "", code,
                       FormatXAssert(file, line, message, code)};
  // Logged before the handler runs, so the text reaches the debug log even when Abort ends the
  // process.
  DebugPrintf("%s\n", report.text.c_str());
  XAssertHandler handler = CurrentHandler();
  // An empty handler means the box. Any answer other than IDABORT or IDRETRY, such as IDIGNORE,
  // simply returns.
  int answer = handler ? handler(report) : ShowAssertBox(report);
  if (answer == platform::IDABORT) platform::TerminateAbnormally();
  // After the break, control returns to the caller as it does for Ignore.
  if (answer == platform::IDRETRY) platform::DebugBreak();
}

void SetXRefusalObserver(XRefusalObserver observer) {
  std::lock_guard<std::mutex> hold(gHandlerLock);
  Observer() = std::move(observer);
}

// Refusals carry no code, so the text is "refused in file F, line L: M" with no parenthesis.
void XRefuse(const char* file, int32_t line, const char* message) {
  XAssertReport report{file ? file : "", line, message ? message : "", kNoAssertCode,
                       Located("refused", file, line, message)};
  DebugPrintf("%s\n", report.text.c_str());
  // Copied under the lock and called after it, as assertions do.
  XRefusalObserver observer;
  {
    std::lock_guard<std::mutex> hold(gHandlerLock);
    observer = Observer();
  }
  // With no observer set, the debug-log line is the refusal's only trace.
  if (observer) observer(report);
}

// Shared by the collector and its handler lambda. It has its own lock because assertions from any
// thread reach the handler.
struct XAssertCollector::State {
  std::mutex lock;
  bool failed = false;
  std::string first;
};

// The previous handler is saved and replaced in one locked step, so no assertion can slip in
// between.
XAssertCollector::XAssertCollector() : mState(std::make_shared<State>()) {
  std::lock_guard<std::mutex> hold(gHandlerLock);
  mPrevious = Handler();
  // The lambda holds its own shared_ptr to the state. A copy that CurrentHandler handed to another
  // thread therefore stays usable after the collector is gone.
  Handler() = [state = mState](const XAssertReport& report) {
    std::lock_guard<std::mutex> holdState(state->lock);
    // Only the first report's message is stored; later reports only keep failed true.
    if (!state->failed) state->first = report.message;
    state->failed = true;
    // Answering Ignore lets the failing operation return its error instead of stopping.
    return platform::IDIGNORE;
  };
}

// Restores through SetXAssertHandler, which takes the lock. An empty saved handler brings back the
// box.
XAssertCollector::~XAssertCollector() { SetXAssertHandler(std::move(mPrevious)); }

bool XAssertCollector::Failed() const {
  std::lock_guard<std::mutex> hold(mState->lock);
  return mState->failed;
}

std::string XAssertCollector::FirstMessage() const {
  std::lock_guard<std::mutex> hold(mState->lock);
  return mState->first;
}
