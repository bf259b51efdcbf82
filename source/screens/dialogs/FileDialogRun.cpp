/*
 * Opens the save and open dialogs through one modal run whose callbacks open the dialog, ask
 * whether it has answered, and cancel it when it is closed unanswered. The dialog fills the shared
 * answer, and the path is replaced only on an answer that is not cancelled.
 */
#include "screens/dialogs/FileDialogRun.h"

#include "Drovane/files/PathHelpers.h"
#include "platform/files/FileHandle.h"
#include "screens/ScreenHost.h"
#include "screens/dialogs/FileDialogWindow.h"
#include "screens/dialogs/ModalRun.h"

namespace {

// Tries the initial directory, then the path's folder, then the host's default; each candidate
// must exist.
std::string StartFolder(ScreenHost& host, const std::string& path, const std::string& initialDirectory) {
  if (!initialDirectory.empty() && platform::FolderExists(initialDirectory)) return initialDirectory;
  std::string folder;
  GetDirectoryPart(path, folder);
  if (!folder.empty() && platform::FolderExists(folder)) return folder;
  return host.DefaultDialogFolder();
}

uint32_t RunFileDialog(ScreenHost& host, FileDialogWindow::Kind kind, std::string& path, const std::string& title,
                       const std::string& filterList, const std::string& initialDirectory) {
  std::string name;
  // Only the name part is offered in the field; the folder part reaches the dialog through
  // StartFolder.
  GetFileNamePart(path, name);
  FileDialogAnswer answer;
  ModalRun run;
  // The lambdas capture by reference: the answer, name and path live until RunModal returns.
  run.open = [&](GraphicWindow& parent) {
    auto* dialog = new FileDialogWindow(&parent, kind, title, filterList, StartFolder(host, path, initialDirectory),
                                        name, &answer);
    dialog->Initialize();
    // Without its picture (missing or damaged, and named so) the dialog would be an unseen
    // window holding every key: it closes at once, as if cancelled.
    if (!dialog->HasPicture()) dialog->Cancel();
    return dialog;
  };
  run.answered = [&] { return answer.answered; };
  // Cancel marks the answer cancelled, so a closed, unanswered dialog reports
  // kFileDialogCancelled.
  run.closeUnanswered = [](GraphicWindow& dialog) { static_cast<FileDialogWindow&>(dialog).Cancel(); };
  // On failure or cancel the caller's path is left as it was.
  if (!RunModal(host, run) || answer.cancelled) return kFileDialogCancelled;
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
