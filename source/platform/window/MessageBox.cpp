/*
 * Shows a modal message box and returns the number of the button pressed. ShowMessageBox hands a
 * call from another thread to the main thread, then lets a test handler answer, then tries a real
 * SDL dialog, and otherwise writes the caption and text to stderr and answers with the set's first
 * button. Once ShowMessageBoxesFromChildren has recorded the program's own path, the dialog is
 * shown by starting the program again with kMessageBoxChildSwitch. That child reads flags, caption
 * and text from argv, shows the SDL dialog and prints the number of the button pressed, which
 * RunBoxProcess reads back.
 */
#include "platform/window/MessageBox.h"

#include <SDL.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/display/Desktop.h"
#include "platform/system/MainThreadCalls.h"
#include "platform/window/BoxProcess.h"

namespace platform {
namespace {

// A function-local static exists from its first use, whatever order the statics are built in.
MessageBoxHandler& Handler() {
  static MessageBoxHandler handler;
  return handler;
}

const char* ButtonLabel(int answer) {
  switch (answer) {
    case IDOK: return "OK";
    case IDCANCEL: return "Cancel";
    case IDABORT: return "Abort";
    case IDRETRY: return "Retry";
    case IDIGNORE: return "Ignore";
    case IDYES: return "Yes";
    case IDNO: return "No";
  }
  return "?";
}

// Only hand and exclamation get a kind of their own; question, asterisk and no icon all show as
// information.
uint32_t DialogKind(uint32_t flags) {
  switch (flags & MB_ICONMASK) {
    case MB_ICONHAND: return SDL_MESSAGEBOX_ERROR;
    case MB_ICONEXCLAMATION: return SDL_MESSAGEBOX_WARNING;
    default: return SDL_MESSAGEBOX_INFORMATION;
  }
}

// Returns the answer, or 0 when no dialog could be shown.
int ShowDialog(const std::string& text, const std::string& caption, uint32_t flags) {
  std::vector<int> answers = MessageBoxButtons(flags);
  std::vector<SDL_MessageBoxButtonData> buttons;
  for (int answer : answers) {
    uint32_t buttonFlags = 0;
    // The first button takes Return. Cancel, or the only button of a one-button set, takes Escape,
    // so in MB_YESNO no button takes Escape.
    if (answer == answers.front()) buttonFlags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
    if (answer == IDCANCEL || (answers.size() == 1)) buttonFlags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
    buttons.push_back({buttonFlags, answer, ButtonLabel(answer)});
  }
  SDL_MessageBoxData data{};
  data.flags = DialogKind(flags);
  data.title = caption.c_str();
  data.message = text.c_str();
  data.numbuttons = static_cast<int>(buttons.size());
  data.buttons = buttons.data();
  int pressed = 0;
  // A failed call and a non-positive button id both give 0, which the callers take as no dialog
  // shown.
  if (SDL_ShowMessageBox(&data, &pressed) != 0 || pressed <= 0) return 0;
  return pressed;
}

std::string& ChildProgram() {
  static std::string program;
  return program;
}

// The box from a child process of the program when it may; a quit signal while it is up
// ends the program here with the status a quit gives.
int ShowDialogFromChild(const std::string& text, const std::string& caption, uint32_t flags) {
  // With no recorded path, the dialog runs in this process.
  if (ChildProgram().empty()) return ShowDialog(text, caption, flags);
  int answer = RunBoxProcess({ChildProgram(), kMessageBoxChildSwitch, std::to_string(flags), caption, text});
  // Any other result, 0 included, goes back to ShowMessageBox, which falls back to stderr on 0.
  if (answer != kBoxEndedByQuit) return answer;
  std::fprintf(stderr, "A quit signal ended the program while the box \"%s\" was up.\n", caption.c_str());
  std::fflush(stderr);
  // _Exit skips atexit handlers and static destructors.
  std::_Exit(0);
}

}  // namespace

void ShowMessageBoxesFromChildren() {
  char path[4096];
  // readlink writes no terminating null, so the path is copied by its length; on failure it stays
  // empty and boxes are shown in this process.
  ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length > 0) ChildProgram().assign(path, static_cast<size_t>(length));
}

bool IsMessageBoxChild(int argc, const char* const* argv) {
  // argv must hold exactly the program, the switch, flags, caption and text, in the order
  // ShowDialogFromChild builds them.
  return argc == 5 && std::strcmp(argv[1], kMessageBoxChildSwitch) == 0;
}

int RunMessageBoxChild(int argc, const char* const* argv) {
  if (!IsMessageBoxChild(argc, argv)) return 2;
  const uint32_t flags = static_cast<uint32_t>(std::strtoul(argv[2], nullptr, 10));
  // A printed 0 means the child could not show the box.
  std::printf("%d\n", ShowDialog(argv[4], argv[3], flags));
  return 0;
}

std::vector<int> MessageBoxButtons(uint32_t flags) {
  // Only the low four bits pick the set, and an unknown value gives OK alone.
  switch (flags & MB_BUTTONSMASK) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    default: return {IDOK};
  }
}

void SetMessageBoxHandler(MessageBoxHandler handler) { Handler() = std::move(handler); }

int ShowMessageBox(const std::string& text, const std::string& caption, uint32_t flags) {
  if (!OnMainThread()) {
    int answer = 0;
    // The answer is captured by reference, and the nested call runs on the main thread.
    RunOnMainThread([&] { answer = ShowMessageBox(text, caption, flags); });
    return answer;
  }
  if (Handler()) return Handler()(text, caption, flags);
  if (HasDesktopDisplay()) {
    // A 0 from the child falls through to stderr.
    if (int answer = ShowDialogFromChild(text, caption, flags)) return answer;
  }
  std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
  std::fflush(stderr);
  return MessageBoxButtons(flags).front();
}

}  // namespace platform
