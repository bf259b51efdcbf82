/*
 * Runs a file dialog as a modal loop of its own and hands back the chosen path or
 * kFileDialogCancelled. RunFileDialog opens a FileDialogWindow over the host's dialog parent, then
 * dispatches the queue, draws and waits until the dialog writes its answer, the dialog window goes
 * away, or a quit or close message arrives. Window deletions stay inside one deletion scope for
 * the whole run, and the quit or close message that stopped the loop is posted again afterwards so
 * the outer loop still sees it.
 */
#include "screens/FileDialogRun.h"

#include <vector>

#include "Drovane/files/PathHelpers.h"
#include "Drovane/toolkit/WindowManager.h"
#include "platform/FileHandle.h"
#include "platform/MessageQueue.h"
#include "platform/Window.h"
#include "screens/FileDialogWindow.h"
#include "screens/ScreenHost.h"

namespace {

constexpr uint32_t kLoopWaitMs = 30;

// Takes the first existing folder of three: initialDirectory, the folder part of path, then the
// host's default; with an empty initialDirectory and a path whose folder exists, the dialog opens
// in that folder.
std::string StartFolder(ScreenHost& host, const std::string& path, const std::string& initialDirectory) {
  if (!initialDirectory.empty() && platform::FolderExists(initialDirectory)) return initialDirectory;
  std::string folder;
  GetDirectoryPart(path, folder);
  if (!folder.empty() && platform::FolderExists(folder)) return folder;
  return host.DefaultDialogFolder();
}

// Dispatches what the queue holds; a close request or the quit message ends the dialog
// and is kept to be posted again. False once one was met.
bool DispatchQueued(std::vector<platform::Message>& held) {
  platform::Message message;
  while (platform::PeekMessage(message)) {
    // Stopping here leaves the rest of the queue untouched for the outer loop.
    if (message.message == platform::WM_QUIT || message.message == platform::WM_CLOSE) {
      held.push_back(message);
      return false;
    }
    platform::DispatchMessage(message);
  }
  return true;
}

void PostAgain(const std::vector<platform::Message>& held) {
  for (const platform::Message& message : held) {
    if (message.message == platform::WM_QUIT) {
      platform::PostQuitMessage(static_cast<int>(message.wParam));
    } else {
      platform::PostMessage(message.window, message.message, message.wParam, message.lParam);
    }
  }
}

uint32_t RunFileDialog(ScreenHost& host, FileDialogWindow::Kind kind, std::string& path, const std::string& title,
                       const std::string& filterList, const std::string& initialDirectory) {
  GraphicWindow* parent = host.DialogParent();
  // With no parent no dialog is made, path is left unchanged and the call counts as cancelled.
  if (!parent) return kFileDialogCancelled;
  std::string name;
  // Only the file name part of path is offered as the dialog's starting name.
  GetFileNamePart(path, name);
  FileDialogAnswer answer;
  WindowManager* manager = theWindowManager;
  // Every path from here reaches EndDeletionScope below, so the scope is always closed.
  if (manager) manager->BeginDeletionScope();
  auto* dialog = new FileDialogWindow(parent, kind, title, filterList, StartFolder(host, path, initialDirectory), name,
                                      &answer);
  dialog->Initialize();
  std::vector<platform::Message> held;
  // Each round ends the loop on an answer, on the dialog window having gone, or on a held quit or
  // close.
  while (!answer.answered && GraphicWindow::IsValidWindow(dialog) && DispatchQueued(held)) {
    host.DrawAndPresent();
    // No wait once answered, so the loop ends at once.
    if (!answer.answered) host.Wait(kLoopWaitMs);
  }
  // A dialog still open because a quit or close arrived is cancelled before the deletion scope
  // closes.
  if (!answer.answered && GraphicWindow::IsValidWindow(dialog)) dialog->Cancel();
  if (manager) manager->EndDeletionScope();
  // Posted only after the dialog is gone, so the held message reaches the outer loop instead of
  // stopping this one again.
  PostAgain(held);
  // An explicit cancel and an exit with no answer both give kFileDialogCancelled; only an answer
  // writes path and returns 0.
  if (answer.cancelled || !answer.answered) return kFileDialogCancelled;
  path = answer.path;
  return 0;
}

}  // namespace

uint32_t RunOpenFileDialog(ScreenHost& host, std::string& path, const std::string& title, const std::string& filterList,
                           const std::string& initialDirectory) {
  return RunFileDialog(host, FileDialogWindow::Kind::kOpen, path, title, filterList, initialDirectory);
}

uint32_t RunSaveFileDialog(ScreenHost& host, std::string& path, const std::string& title, const std::string& filterList,
                           const std::string& initialDirectory) {
  return RunFileDialog(host, FileDialogWindow::Kind::kSave, path, title, filterList, initialDirectory);
}
