/*
 * Defines the console's tweak command as one function-local static, built on first use. Instead of
 * reading the tuning file itself, it posts the tuning message to the main window, whose handling
 * of that message does the re-reading.
 */
#include "shell/commands/TweakCommand.h"

#include "Drovane/debug/DebugConsole.h"
#include "Drovane/debug/DebugLog.h"
#include "Drovane/app/MainWindow.h"
#include "game/P3Tweak.h"
#include "platform/window/MessageQueue.h"
#include "shell/app/GameApp.h"
#include "shell/app/GameAppDisplay.h"

namespace {

class TweakCommand : public DebugCommand {
public:
  TweakCommand() : DebugCommand("tweak", "tweak (re-reads every tuning section from pel3d.twk)") {}
  void Execute(const std::string&) override {
    // Without an application or a main window, only a console line is printed.
    if (!gpGameApp || !gpGameApp->Display().mpMainWindow) {
      DebugPrintf("No main window to send the tuning message to.");
      return;
    }
    // The message carries no parameters: both are 0.
    platform::PostMessage(gpGameApp->Display().mpMainWindow->mWindow, TweakMessageId(), 0, 0);
  }
};

}  // namespace

DebugCommand& TheTweakCommand() {
  static TweakCommand command;
  return command;
}
