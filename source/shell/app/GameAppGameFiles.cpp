// Game files: the file dialogs with their texts, choosing where to save, opening what the
// player chose, and the messages of file failures.
#include "Drovane/text/LanguageStrings.h"
#include "Drovane/app/MainWindow.h"
#include "Drovane/files/PathHelpers.h"
#include "Drovane/toolkit/ContainerWindow.h"
#include "StringIds.h"
#include "game/career/GameState.h"
#include "game/city/CityFile.h"
#include "game/world/WorldStage.h"
#include "platform/files/DirectoryListing.h"
#include "screens/dialogs/FileDialogRun.h"
#include "screens/dialogs/FileFilter.h"
#include "screens/dialogs/MessageBoxButtons.h"
#include "screens/dialogs/MessageBoxWindow.h"
#include "screens/dialogs/ModalRun.h"
#include "shell/files/FileErrors.h"
#include "shell/app/GameApp.h"
#include "shell/app/GameAppDisplay.h"
#include "shell/app/GameAppFlight.h"
#include "shell/app/GameAppWindows.h"
#include "shell/modes/MessageBoxIds.h"
#include "shell/files/GameFileKind.h"
#include "shell/files/SaveFolder.h"
#include "shell/files/SaveGameFile.h"

namespace {

// MakeFileFilter is given this character as the separator inside a loaded filter text.
constexpr char kFilterSeparator = '?';

// The title and the filter list of the string ids; false when either text is missing.
bool LoadDialogTexts(int32_t titleId, int32_t filterId, std::string& title, std::string& filter) {
  // Both ids go through GetLanguageStringId with 0, and a text counts as loaded only when the load
  // returns above 0. The && skips the filter once the title fails, and the caller then treats the
  // dialog as cancelled.
  const bool loaded =
      LoadLanguageString(title, GetLanguageStringId(static_cast<uint32_t>(titleId), 0)) > 0 &&
      LoadLanguageString(filter, GetLanguageStringId(static_cast<uint32_t>(filterId), 0)) > 0;
  if (loaded) MakeFileFilter(filter, kFilterSeparator);
  return loaded;
}

// Takes the answer of a box that answers it.
class BoxAnswer : public CommandReceiver {
public:
  // Every command the box sends is kept as its pressed button. A code of 0 means no answer yet,
  // which is what the modal run in AskToReplaceFile waits on.
  int32_t DoCommand(GraphicWindow*, int32_t, int32_t code, intptr_t) override {
    button = static_cast<uint32_t>(code);
    return 1;
  }
  uint32_t button = 0;
};

// The folder of the last save when it still holds something.
std::string LastSaveFolder() {
  // The stored folder is joined to "*.*" here, and later to the file name, with no separator
  // added. An empty folder, or one where FindFiles finds nothing, gives an empty string, and
  // ChooseSaveFileName then falls back to SaveFolder.
  const std::string folder = FolderPreference(kLastSaveFolderPrefsId);
  std::vector<platform::FoundFile> found;
  if (folder.empty() || !platform::FindFiles(folder + "*.*", found)) return {};
  return folder;
}

// The chosen path without the game's extension, when it has exactly that one; any other
// extension stays part of the name.
std::string ChosenBase(const std::string& chosen, const std::string& extension) {
  std::string name;
  GetFileNamePart(chosen, name);
  // Only the last dot of the name part counts, and the match is exact. With ".hvu",
  // "D:\Games\Town.hvu" gives "D:\Games\Town", while "Town.txt" or "Town.HVU" is returned whole
  // and later gets ".hvu" after it.
  const size_t dot = name.rfind('.');
  if (dot == std::string::npos || name.substr(dot) != extension) return chosen;
  return chosen.substr(0, chosen.size() - extension.size());
}

}  // namespace

GraphicWindow* CGameApp::DialogParent() { return Windows().mpRootWindow; }

void CGameApp::DrawAndPresent() {
  Windows().mWindowManager.DrawWindows();
  if (Display().mpMainWindow) Display().mpMainWindow->Redraw();
}

std::string CGameApp::DefaultDialogFolder() { return SaveFolder(); }

void CGameApp::ReportFileError(int32_t code) { ShowStringMessage(kFileErrorBox, FileErrorStringId(code), kBoxOk); }

uint32_t CGameApp::ShowOpenFileDialog(std::string& path, int32_t titleId, int32_t filterId,
                                      const std::string& initialDirectory) {
  std::string title, filter;
  // A missing title or filter text counts as a cancelled dialog, so no dialog opens.
  if (!LoadDialogTexts(titleId, filterId, title, filter)) return kFileDialogCancelled;
  return RunOpenFileDialog(*this, path, title, filter, initialDirectory);
}

uint32_t CGameApp::ShowSaveFileDialog(std::string& path, int32_t titleId, int32_t filterId,
                                      const std::string& initialDirectory) {
  std::string title, filter;
  if (!LoadDialogTexts(titleId, filterId, title, filter)) return kFileDialogCancelled;
  return RunSaveFileDialog(*this, path, title, filter, initialDirectory);
}

int32_t CGameApp::ChooseSaveFileName() {
  const bool career = GetGameMode() == kGameModeCareer;
  // A saved game's city may carry its pair's "~1"; the game's own name is the saved game's.
  std::string name;
  // With no saved game yet, the city's file name gives the default name.
  GetFileNamePart(GetSavedGamePath().empty() ? GetCityPath() : GetSavedGamePath(), name);
  CutExtension(name);
  std::string folder = LastSaveFolder();
  if (folder.empty()) folder = SaveFolder();
  std::string path = folder + name;
  const uint32_t chosen = ShowSaveFileDialog(path, career ? kStringSaveCareerGameTitle : kStringSaveUserGameTitle,
                                             career ? kStringCareerGameFilter : kStringUserGameFilter, {});
  // Any non-zero answer, including the one for missing texts, ends the save as cancelled before
  // anything is written.
  if (chosen != 0) return kFileErrorCancelled;
  const std::string extension = career ? ".hvc" : ".hvu";
  const std::string base = ChosenBase(path, extension);
  // The saved game and its city share one base: "Town" gives "Town.hvc" or "Town.hvu", and
  // "Town.mv2".
  const std::string savePath = base + extension;
  const std::string cityPath = base + ".mv2";
  const int32_t result = SaveAsking(savePath, cityPath);
  // Only a save that succeeded moves the remembered folder, and the preference is given the whole
  // chosen path.
  if (result == kFileErrorNone) StoreFolderPreference(kLastSaveFolderPrefsId, path);
  return result;
}

int32_t CGameApp::SaveAsking(const std::string& savePath, const std::string& cityPath) {
  // Every file FilesAtRisk returns is asked about before anything is written. One refusal cancels
  // the whole save, and the same list goes on to SaveGameFile.
  const std::vector<std::string> atRisk = FilesAtRisk(savePath, cityPath);
  for (const std::string& path : atRisk) {
    if (!AskToReplaceFile(path)) return kFileErrorCancelled;
  }
  return SaveGameFile(savePath, cityPath, atRisk);
}

bool CGameApp::AskToReplaceFile(const std::string& path) {
  std::string name;
  GetFileNamePart(path, name);
  std::string text = LocalizedString(kStringReplaceFileQuestion);
  // Only the first "%s" takes the file name, and a text without one is shown unchanged.
  const size_t at = text.find("%s");
  if (at != std::string::npos) text.replace(at, 2, name);
  // The flight view comes back where the save dialog was, not to leave its frame around the box.
  if (CurrentMode() == kModeFlight && Flight().mCockpitScreen.mFlightState == kFlightRunning && WorldReady)
    DrawGameFrame();
  // The run lasts until the box reports a button. A box closed unanswered leaves 0, which, like
  // any answer but Yes, returns false.
  BoxAnswer answer;
  ModalRun run;
  run.open = [&](GraphicWindow&) { return OpenMessageBox(kReplaceFileBox, text, kBoxYes | kBoxNo, &answer); };
  run.answered = [&] { return answer.button != 0; };
  run.closeUnanswered = [](GraphicWindow& box) { box.Close(); };
  RunModal(*this, run);
  return answer.button == kBoxYes;
}

uint32_t CGameApp::OpenGameFileByKind(const std::string& path, int32_t kind) {
  // A pending saved world from an earlier open is dropped first, so opening a city never carries
  // an old world into the next flight.
  Flight().mSavedWorld.Clear();
  switch (kind) {
    case kGameFileCity:
      // A city that fails the probe is reported as corrupt before its path is taken.
      if (!CityFileProbe(path)) return kFileErrorCorrupt;
      if (!SetCityPath(path)) return kFileErrorCannotOpen;
      StartUserGame();
      return kFileErrorNone;
    case kGameFileUserGame:
    case kGameFileCareerGame: return static_cast<uint32_t>(LoadSavedGame(path, Flight().mSavedWorld));
    default: return kFileErrorWrongType;
  }
}

int32_t CGameApp::OpenGameFromMenu(int32_t titleId, int32_t filterId) {
  std::string path;
  const bool openingCity = titleId == static_cast<int32_t>(kStringOpenCityTitle);
  if (ShowOpenFileDialog(path, titleId, filterId, OpenDialogStartFolder(openingCity)) != 0) {
    return kFileErrorCancelled;
  }
  // The open folder is remembered as soon as a file is chosen, even when that file then fails to
  // open.
  StoreFolderPreference(kLastOpenFolderPrefsId, path);
  int32_t kind = kGameFileNone;
  int32_t code = ClassifyGameFile(path, kind);
  if (code == kFileErrorNone) code = static_cast<int32_t>(OpenGameFileByKind(path, kind));
  // Failures of classifying or opening are reported here, so callers only act on the returned
  // code.
  if (code != kFileErrorNone) ReportFileError(code);
  return code;
}
