// Naming the damaged files of the data set to the player, and message boxes whose own
// pictures are missing or damaged asked through the system's box.
#include "Drovane/files/DataSetFault.h"
#include "Drovane/graphics/BackBuffer.h"
#include "Drovane/toolkit/ContainerWindow.h"
#include "platform/window/MessageBox.h"
#include "screens/dialogs/MessageBoxButtons.h"
#include "screens/dialogs/MessageBoxWindow.h"
#include "shell/app/GameApp.h"
#include "shell/app/GameAppWindows.h"
#include "shell/modes/MessageBoxIds.h"
#include "shell/modes/SystemBoxAnswer.h"

namespace {

// A window whose picture could not be read, missing or damaged: a box drawn without its
// picture would be an empty place that no click answers.
bool HasUnreadablePicture(const GraphicWindow* window) {
  if (!window || window->mImageFileName.empty()) return false;
  const CBackBuffer* image = window->GetImage();
  return !image || image->GetWidth() <= 0 || image->GetHeight() <= 0;
}

bool IsDrawn(const MessageBoxWindow& box, uint32_t buttons) {
  return !HasUnreadablePicture(&box) &&
         !HasUnreadablePicture(box.FindChild(static_cast<int32_t>(ShownButtons(buttons).front())));
}

}  // namespace

MessageBoxWindow* CGameApp::AskInSystemBoxUnlessDrawn(MessageBoxWindow* box, const std::string& text,
                                                     uint32_t buttons) {
  if (IsDrawn(*box, buttons)) return box;
  const int32_t windowId = box->mId;
  Windows().mpRootWindow->DeleteChild(box);
  const int answer = platform::ShowMessageBox(text, kGameTitle, SystemBoxFlags(buttons));
  Windows().mSystemBoxAnswers.push_back({windowId, GameBoxAnswer(answer, buttons)});
  return nullptr;
}

void CGameApp::ShowDamagedDataFileMessages() {
  std::vector<GameAppWindows::SystemBoxAnswer> answers;
  answers.swap(Windows().mSystemBoxAnswers);
  for (const GameAppWindows::SystemBoxAnswer& answer : answers) {
    OnWindowCommand(nullptr, answer.windowId, static_cast<int32_t>(answer.code), 0);
  }
  if (!Windows().mpRootWindow || Windows().mpRootWindow->FindChild(kFileErrorBox)) return;
  std::string text;
  if (TakeDamagedDataFileMessage(text)) ShowMessageBox(kFileErrorBox, text, kBoxOk);
}
