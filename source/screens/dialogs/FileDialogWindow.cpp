#include "screens/dialogs/FileDialogWindow.h"

#include <algorithm>

#include "Drovane/debug/DebugLog.h"
#include "Drovane/files/DataPaths.h"
#include "Drovane/graphics/BackBuffer.h"
#include "Drovane/text/LanguageStrings.h"
#include "Drovane/files/PathHelpers.h"
#include "Drovane/toolkit/DispatchBracket.h"
#include "Drovane/toolkit/PopupListWindow.h"
#include "Drovane/toolkit/TextWindow.h"
#include "StringIds.h"
#include "platform/files/DirectoryListing.h"
#include "platform/system/Process.h"
#include "platform/input/VirtualKeys.h"
#include "screens/options/ControlsColors.h"
#include "screens/dialogs/FileDialogList.h"
#include "screens/dialogs/MessageBoxButtons.h"
#include "screens/dialogs/SoundPushButton.h"
#include "screens/dialogs/TextEntryField.h"

using platform::Rect;

namespace {

constexpr const char* kDialogBitmap = "filedlg.bmp";
constexpr const char* kButtonBitmap = "button.bmp";
constexpr const char* kFilterButtonBitmap = "filedlgb.bmp";
enum ControlId : int32_t { kOkButton = 1, kCancelButton = 2, kFilterButton = 3, kFilterPopup = 4, kFileList = 5 };
// Places in the dialog's bitmap.
constexpr Rect kTitleArea{20, 12, 420, 34};
constexpr Rect kFolderArea{20, 40, 420, 58};
constexpr Rect kListArea{20, 66, 310, 266};
constexpr Rect kNameArea{20, 272, 310, 296};
// The name field's well with its bevel, and a point of the dialog's face beside it.
constexpr Rect kNameWell{16, 269, 314, 299};
constexpr platform::Point kFaceBesideNameWell{10, 284};
constexpr int32_t kFilterLeft = 20;
constexpr int32_t kFilterTop = 302;
constexpr int32_t kButtonLeft = 330;
constexpr int32_t kOkTop = 66;
constexpr int32_t kCancelTop = 108;
constexpr int32_t kTitleFontHeight = 18;
constexpr int32_t kTextFontHeight = 14;
constexpr uint32_t kTextColour = 0x10151F;
// The longest path the game's buffers hold, without the zero.
constexpr size_t kLongestPath = 259;
constexpr int32_t kNameFieldLength = 128;

// The name field hands the keyboard back to the dialog, which gives it the keys it does
// not keep for itself. It stands on the dialog's picture, whose pixels it puts back under
// itself before it draws, so a letter erased leaves nothing behind.
class FileNameField : public TextEntryField {
public:
  FileNameField(const Rect& rect, const std::string& name, GraphicWindow* dialog, CBackBuffer* dialogPicture)
      : TextEntryField(rect, 0, name, dialog, nullptr, 1), mpDialogPicture(dialogPicture) {}
  int32_t OnMouseDown(int32_t, int32_t, int32_t) override { return 1; }
  int32_t DrawContents() override {
    if (mpDialogPicture && mpTarget) {
      mpDialogPicture->Compose(mpTarget, mAbsRect.left, mAbsRect.top, mRect.left, mRect.top, mRect.right, mRect.bottom);
    }
    return TextEntryField::DrawContents();
  }

private:
  CBackBuffer* mpDialogPicture;
};

bool MatchesAnyPattern(const std::string& patterns, const std::string& name) {
  size_t start = 0;
  while (start <= patterns.size()) {
    const size_t end = std::min(patterns.find(';', start), patterns.size());
    if (platform::MatchesWildcard(patterns.substr(start, end - start), name)) return true;
    start = end + 1;
  }
  return false;
}

std::string WithoutTrailingBackslash(const std::string& folder) {
  return !folder.empty() && folder.back() == '\\' ? folder.substr(0, folder.size() - 1) : folder;
}

// The top of a drive ("\" or "C:\") has no parent to go up to.
bool IsTopOfDrive(const std::string& folder) {
  const std::string bare = WithoutTrailingBackslash(folder);
  return bare.empty() || bare.back() == ':';
}

// Characters of the game's set are bytes; one outside it comes as its code point.
constexpr uint32_t kLastCharacterOfTheSet = 0xFF;

}  // namespace

FileDialogWindow::FileDialogWindow(GraphicWindow* parent, Kind kind, const std::string& title,
                                   const std::string& filterList, const std::string& folder, const std::string& name,
                                   FileDialogAnswer* answer)
    : GraphicWindow(kDialogBitmap, {0, 0, 0, 0}, 0, parent, nullptr, 1, defaultTransparentIndex),
      mKind(kind),
      mTitle(title),
      mFilters(FileFilterPairs(filterList)),
      mFolder(folder),
      mInitialName(name),
      mpAnswer(answer) {
  if (mFilters.empty()) mFilters.push_back({"*.*", "*.*"});
  AppendBackslash(mFolder);
}

FileDialogWindow::~FileDialogWindow() = default;

int32_t FileDialogWindow::Initialize() {
  GraphicWindow::Initialize();
  LoadPicture();
  AddControls();
  Fill();
  if (mpParent) CenterInRect(*mpParent);
  AddToModalList(this);
  AddToInputList(this);
  return 1;
}

void FileDialogWindow::AddControls() {
  mpTitleText = new TextWindow(kTitleArea, 0, mTitle, this, nullptr, 1);
  mpTitleText->SetFontAttributes(kTitleFontHeight, 0, 0);
  mpTitleText->SetTextColor(&kTextColour);
  mpFolderText = new TextWindow(kFolderArea, 0, mFolder, this, nullptr, 1);
  mpFolderText->SetFontAttributes(kTextFontHeight, 0, 0);
  mpFolderText->SetTextColor(&kTextColour);
  mpList = new FileDialogList(kListArea, kFileList, this, this);
  mpList->SetFontAttributes(kTextFontHeight, 0, 0);
  mpList->Initialize();
  mpList->AddScrollBars(1, 0, nullptr);
  if (mKind == Kind::kOpen) HideNameWell();
  if (mKind == Kind::kSave) {
    mpNameField = new FileNameField(kNameArea, mInitialName, this, mpPicture.get());
    mpNameField->SetFontAttributes(kTextFontHeight, 0, 0);
    mpNameField->SetTextColor(&kTextColour);
    mpNameField->Initialize();
    mpNameField->SetVodLength(kNameFieldLength);
  }
  AddButton(kFilterButton, kFilterLeft, kFilterTop, kFilterButtonBitmap, {mFilters[mFilter].description});
  mpFilterButton = dynamic_cast<SoundPushButton*>(FindChild(kFilterButton));
  // The dark button picture takes the other dialogs' caption colours.
  AddButton(kOkButton, kButtonLeft, kOkTop, kButtonBitmap,
            {LocalizedString(ButtonCaptionId(kBoxOk)), &ControlsTextColor, &ControlsHighlightColor});
  AddButton(kCancelButton, kButtonLeft, kCancelTop, kButtonBitmap,
            {LocalizedString(ButtonCaptionId(kBoxCancel)), &ControlsTextColor, &ControlsHighlightColor});
}

void FileDialogWindow::AddButton(int32_t id, int32_t left, int32_t top, const char* bitmap,
                                 const ButtonCaption& caption) {
  auto* button = new SoundPushButton({left, top, left + 1, top + 1}, id, this, bitmap, this, 1);
  button->SetCaption(caption.text);
  if (caption.colour) button->SetCaptionColors(caption.colour, caption.pressedColour);
  button->Initialize();
}

void FileDialogWindow::Fill() {
  std::vector<Line> folders;
  std::vector<Line> files;
  std::vector<platform::FoundFile> found;
  platform::FindFiles(mFolder + "*", found);
  for (const platform::FoundFile& entry : found) {
    if (entry.name.empty() || entry.name[0] == '.') continue;
    if (entry.isFolder) {
      folders.push_back({entry.name, true, false});
    } else if (MatchesAnyPattern(mFilters[mFilter].pattern, entry.name)) {
      files.push_back({entry.name, false, false});
    }
  }
  mLines.clear();
  if (!IsTopOfDrive(mFolder)) mLines.push_back({"..", true, true});
  mLines.insert(mLines.end(), folders.begin(), folders.end());
  mLines.insert(mLines.end(), files.begin(), files.end());
  mpList->RemoveAllItems();
  for (const Line& line : mLines) mpList->InsertItem(line.folder && !line.parent ? line.name + "/" : line.name, -1);
  mpList->SetTopLine(0);
  mpList->SetSelection(-1);
  RestoreFolderBackdrop();
  // The player reads paths as the system writes them: "/home/pat/My Saved Cities/".
  mpFolderText->SetText(platform::ShownPath(mFolder));
  SetDirty(1, 1);
}

// The dialog's picture as its file holds it, which the lines drawn into it are erased with.
void FileDialogWindow::LoadPicture() {
  std::string path;
  if (!gDataPaths.GetPathString(kDataBitmaps, 0, kDialogBitmap, path)) return;
  mpPicture = std::make_unique<CBackBuffer>(path.c_str());
}

bool FileDialogWindow::HasPicture() const { return mpPicture && mpPicture->mWidth > 0 && mpPicture->mHeight > 0; }

// The folder line is drawn into the dialog's picture: the picture's own pixels go back under
// it before a new folder is written, or the two would print over each other.
void FileDialogWindow::RestoreFolderBackdrop() { RestoreBackdrop(kFolderArea); }

void FileDialogWindow::RestoreBackdrop(const Rect& r) {
  if (!mpImage || !mpPicture) return;
  mpPicture->Compose(mpImage, r.left, r.top, r.left, r.top, r.right, r.bottom);
}

// Why a name is refused stands where the title stood, until the name is edited.
void FileDialogWindow::ShowRefusal(uint32_t stringId) {
  RestoreBackdrop(kTitleArea);
  mpTitleText->SetText(LocalizedString(stringId));
  mRefusalShown = true;
  SetDirty(1, 1);
}

void FileDialogWindow::ShowTitleAgain() {
  if (!mRefusalShown) return;
  RestoreBackdrop(kTitleArea);
  mpTitleText->SetText(mTitle);
  mRefusalShown = false;
  SetDirty(1, 1);
}

// Opening takes no typed name: the picture's name well is painted over with the dialog's
// face so that no field seems to wait for one.
void FileDialogWindow::HideNameWell() {
  if (!mpImage || mpImage->Lock() == 0) return;
  const platform::Point at = kFaceBesideNameWell;
  const uint8_t face = at.x < mpImage->mWidth && at.y < mpImage->mHeight ? mpImage->mpBits[at.y * mpImage->mStride + at.x] : 0;
  mpImage->Unlock();
  mpImage->FillRect(face, &kNameWell);
}

std::string FileDialogWindow::TitleLine() const { return mpTitleText ? mpTitleText->mCaption : std::string(); }

std::vector<std::string> FileDialogWindow::Lines() const { return mpList->mItems; }

int32_t FileDialogWindow::DoCommand(GraphicWindow* sender, int32_t senderId, int32_t code, intptr_t value) {
  DispatchBracket bracket;
  if (sender == mpList && code == kListLineActivated) {
    ActOnLine(static_cast<int32_t>(value));
  } else if (senderId == kFilterPopup && code == kPopupChosen) {
    ChooseFilter(*reinterpret_cast<const int32_t*>(value));
  } else if (code == kControlChanged && senderId == kOkButton) {
    Accept();
  } else if (code == kControlChanged && senderId == kCancelButton) {
    Cancel();
  } else if (code == kControlChanged && senderId == kFilterButton) {
    OpenFilterPopup();
  }
  return 1;
}

int32_t FileDialogWindow::OnKeyDown(uint32_t key, uint32_t flags) {
  switch (key) {
    case platform::VK_RETURN: Accept(); return 1;
    case platform::VK_ESCAPE: Cancel(); return 1;
    case platform::VK_UP:
    case platform::VK_DOWN:
    case platform::VK_PRIOR:
    case platform::VK_NEXT: mpList->OnKeyDown(key, flags); return 1;
    default:
      // The keys that edit the name (Backspace, Delete) edit the offered one rather than
      // replace it; a key that types comes back as its character, which decides.
      if (key == platform::VK_BACK || key == platform::VK_DELETE) {
        mNameOffered = false;
        ShowTitleAgain();
      }
      if (mpNameField) mpNameField->OnKeyDown(key, flags);
      return 1;
  }
}

// The offered name (the city's, or a file's clicked in the list) stands as if selected: the
// first character typed replaces it, as a player expects, instead of joining its end. A
// control character (the Enter that opened the dialog, a Backspace's) types nothing. A
// character the game's texts cannot show is refused with a word; the offered name goes all
// the same, so that it is never saved under in place of what the player typed.
int32_t FileDialogWindow::OnChar(uint32_t character) {
  if (!mpNameField || character < ' ') return 1;
  if (mNameOffered) ClearName();
  mNameOffered = false;
  if (character > kLastCharacterOfTheSet) {
    ShowRefusal(kStringSaveNameUnshowable);
    return 1;
  }
  ShowTitleAgain();
  mpNameField->OnChar(character);
  return 1;
}

void FileDialogWindow::ClearName() {
  while (mpNameField->DeleteLastChar()) {
  }
}

void FileDialogWindow::ActOnLine(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= mLines.size()) return;
  const Line& line = mLines[static_cast<size_t>(index)];
  if (line.parent) {
    std::string parent;
    GetDirectoryPart(WithoutTrailingBackslash(mFolder), parent);
    EnterFolder(parent);
  } else if (line.folder) {
    EnterFolder(mFolder + line.name + "\\");
  } else if (mKind == Kind::kSave) {
    // Typed in, so the field keeps its caret and its length.
    ClearName();
    for (char c : line.name) mpNameField->OnChar(static_cast<uint8_t>(c));
    mNameOffered = true;
  } else {
    Answer(mFolder + line.name);
  }
}

void FileDialogWindow::EnterFolder(const std::string& folder) {
  if (folder.empty() || folder.size() > kLongestPath) {
    DebugPrintf("The file dialog cannot go to a folder of %zu characters.\n", folder.size());
    return;
  }
  mFolder = folder;
  Fill();
}

void FileDialogWindow::Accept() {
  if (mKind == Kind::kSave) {
    AcceptName();
    return;
  }
  ActOnLine(mpList->GetSelection());
}

void FileDialogWindow::AcceptName() {
  std::string name;
  mpNameField->GetText(name);
  const std::string path = mFolder + name;
  if (name.empty()) {
    DebugPrintf("An empty name is no name to save under.\n");
    return;
  }
  const bool separator = name.find_first_of("\\/:") != std::string::npos;
  if (separator || path.size() > kLongestPath) {
    DebugPrintf("\"%s\" is no name to save under.\n", name.c_str());
    ShowRefusal(separator ? kStringSaveNameSeparator : kStringSaveNameTooLong);
    return;
  }
  Answer(path);
}

void FileDialogWindow::Answer(const std::string& path) {
  if (mpAnswer) *mpAnswer = {true, false, path};
  mpAnswer = nullptr;
  Close();
}

void FileDialogWindow::Cancel() {
  if (mpAnswer) *mpAnswer = {true, true, {}};
  mpAnswer = nullptr;
  Close();
}

void FileDialogWindow::OpenFilterPopup() {
  int32_t x = mpFilterButton->mRect.left;
  int32_t y = mpFilterButton->mRect.bottom;
  auto* popup = new PopupListWindow({x, y, x + 1, y + 1}, kFilterPopup, this, this, 1);
  for (const FileFilterPair& pair : mFilters) popup->InsertItem(pair.description, -1);
  popup->SetSelection(static_cast<int32_t>(mFilter));
  popup->Initialize();
}

void FileDialogWindow::ChooseFilter(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= mFilters.size()) return;
  mFilter = static_cast<size_t>(index);
  mpFilterButton->SetCaption(mFilters[mFilter].description);
  mpFilterButton->DestroyImage();
  mpFilterButton->CreateImage(1);
  Fill();
}
