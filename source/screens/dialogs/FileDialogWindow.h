#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Drovane/toolkit/GraphicWindow.h"
#include "screens/dialogs/FileFilter.h"

class CBackBuffer;
class FileDialogList;
class PopupListWindow;
class SoundPushButton;
class TextEntryField;
class TextWindow;

// What a file dialog answered: nothing yet, a path, or a cancel.
struct FileDialogAnswer {
  bool answered = false;
  bool cancelled = false;
  std::string path;
};

// The game's own modal dialog for choosing a file to open or a name to save under, drawn
// from "filedlg.bmp": a title, the folder, a list of the folder's lines (".." but at the top
// of the drive, the sub-folders as "name/", then the files matching the chosen pattern,
// letter case ignored, each group in byte order, names starting with "." left out), a
// button naming the filter that opens a pop-up of the filter's pairs, the name field when
// saving (opening paints its well over), and sounding buttons OK (1) and Cancel (2). Paths
// show with "/", as the system writes them. Enter is OK, Escape Cancel, the arrows
// and Page keys move the list, every other key goes to the name field. A second click on a
// line (or OK, when opening) acts on it: a folder is entered, a file answers (when saving,
// it fills the name). Saving, OK answers the folder and the name; an empty name is refused
// with a debug line, and one with "\", "/" or ":", a path over 259 characters or a typed
// character the game's texts cannot show is refused with a word in the title's place, the
// dialog staying open with the name to edit. The answer goes to the record the creator
// gave, and the dialog closes itself.
class FileDialogWindow : public GraphicWindow {
public:
  enum class Kind { kOpen, kSave };

  // The filter list as MakeFileFilter makes it; the folder in the game's form with its
  // trailing backslash; the name fills the field when saving.
  FileDialogWindow(GraphicWindow* parent, Kind kind, const std::string& title, const std::string& filterList,
                   const std::string& folder, const std::string& name, FileDialogAnswer* answer);
  ~FileDialogWindow() override;

  // Builds the controls and the list, centres the dialog in its parent and makes it modal
  // and the taker of keys. 1.
  int32_t Initialize() override;
  int32_t DoCommand(GraphicWindow* sender, int32_t senderId, int32_t code, intptr_t value) override;
  // Every key is taken. 1.
  int32_t OnKeyDown(uint32_t key, uint32_t flags) override;
  int32_t OnChar(uint32_t character) override;

  // Answers a cancel and closes.
  void Cancel();
  // Whether the dialog's picture was read: without it the dialog would be drawn as nothing.
  bool HasPicture() const;

  const std::string& Folder() const { return mFolder; }
  // The title line as shown: the title, or why a name was refused.
  std::string TitleLine() const;
  // The list's lines as shown.
  std::vector<std::string> Lines() const;
  FileDialogList* List() const { return mpList; }
  SoundPushButton* FilterButton() const { return mpFilterButton; }

private:
  struct Line {
    std::string name;
    bool folder = false;
    bool parent = false;
  };

  void AddControls();
  void LoadPicture();
  void RestoreFolderBackdrop();
  void RestoreBackdrop(const platform::Rect& area);
  void ShowRefusal(uint32_t stringId);
  void ShowTitleAgain();
  void HideNameWell();
  // A button's caption and its colours (black when none are given).
  struct ButtonCaption {
    std::string text;
    const uint32_t* colour = nullptr;
    const uint32_t* pressedColour = nullptr;
  };
  void AddButton(int32_t id, int32_t left, int32_t top, const char* bitmap, const ButtonCaption& caption);
  // Lists the folder for the current pattern and shows it.
  void Fill();
  void ActOnLine(int32_t index);
  void EnterFolder(const std::string& folder);
  void Accept();
  void AcceptName();
  void ClearName();
  void Answer(const std::string& path);
  void OpenFilterPopup();
  void ChooseFilter(int32_t index);

  Kind mKind;
  std::string mTitle;
  std::vector<FileFilterPair> mFilters;
  size_t mFilter = 0;
  std::string mFolder;
  std::string mInitialName;
  FileDialogAnswer* mpAnswer;
  std::vector<Line> mLines;
  FileDialogList* mpList = nullptr;
  TextWindow* mpTitleText = nullptr;
  TextWindow* mpFolderText = nullptr;
  TextEntryField* mpNameField = nullptr;
  // The name field holds a name the dialog offered, not one the player began typing.
  bool mNameOffered = true;
  // The title's place tells why the name was refused.
  bool mRefusalShown = false;
  // The dialog's picture as loaded, before any text was drawn into it.
  std::unique_ptr<CBackBuffer> mpPicture;
  SoundPushButton* mpFilterButton = nullptr;
};
