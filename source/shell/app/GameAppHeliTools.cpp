#include "game/GameCommandId.h"
#include "game/heli/tools/HeliCommand.h"
#include "game/heli/tools/Megaphone.h"
#include "shell/app/GameApp.h"
#include "shell/app/GameAppCommands.h"

// The helicopter's commands that keys give once: the megaphone's four announcements and the
// dispatches of the emergency vehicles.

namespace {

constexpr int32_t kFirstDispatchCommand = kCommandDispatchFireTruck;
constexpr int32_t kLastDispatchCommand = kCommandDispatchSpare2;
constexpr int32_t kFirstAnnouncementCommand = kCommandPullOver;
constexpr int32_t kAnnouncementCount = kCommandFourthAnnouncement - kCommandPullOver + 1;

}  // namespace

void CGameApp::AddHeliToolRows() {
  for (int32_t command = kFirstDispatchCommand; command <= kLastDispatchCommand; ++command) {
    Commands().mCommandTable.SetRow(command, [command] { HeliCommand(command); });
  }
  for (int32_t message = 0; message < kAnnouncementCount; ++message) {
    Commands().mCommandTable.SetRow(kFirstAnnouncementCommand + message, [message] { MegaphoneAnnounce(message); });
  }
}
