/*
 * Shows the game's event log in a window covering the parent, with three buttons and a scrolling
 * text list. Initialize builds the buttons and list, then fills the list by date. DoCommand
 * refills the list when a sort button changes. Each fill sorts the shared event log in place, so
 * other readers of that log see the new order too. Draw repaints the backdrop strip under the list
 * whenever the list is dirty. It does this before the children draw, so the list's lines land on a
 * fresh backdrop rather than on stale letters.
 */
#include "screens/hangar/MissionLogWindow.h"

#include <algorithm>
#include <array>
#include <string>

#include "Drovane/graphics/BackBuffer.h"
#include "Drovane/graphics/BitmapFileReader.h"
#include "Drovane/text/LanguageStrings.h"
#include "Drovane/toolkit/ScrollBarWindow.h"
#include "Drovane/toolkit/TextListWindow.h"
#include "StringIds.h"
#include "game/career/EventLog.h"
#include "screens/dialogs/SoundPushButton.h"
#include "screens/menus/MenuPicture.h"

namespace {

constexpr const char* kPicture = "mssnlog.bmp";
constexpr const char* kStripPicture = "msnlog_b.bmp";
constexpr const char* kScrollPicture = "msnlog_s.bmp";
constexpr const char* kButtonPicture = "mssn_btn.bmp";

struct LogButton {
  int32_t id;
  int32_t left;
  uint32_t stringId;
};
constexpr int32_t kButtonTop = 380;
constexpr std::array<LogButton, 3> kButtons = {{{MissionLogWindow::kByDateButton, 80, kStringLogByDate},
                                               {MissionLogWindow::kByTypeButton, 280, kStringLogByType},
                                               {MissionLogWindow::kDoneButton, 480, kStringLogDone}}};

constexpr platform::Rect kListRect{66, 84, 592, 370};
constexpr int32_t kListFontHeight = 18;
constexpr uint32_t kBlack = 0x000000;

// The strip's tile and where the backdrop's tiles start.
constexpr platform::Rect kStripTile{0, 0, 24, 290};
constexpr int32_t kBackdropLeft = 66;
constexpr int32_t kBackdropTop = 80;

}  // namespace

MissionLogWindow::MissionLogWindow(GraphicWindow* parent, int32_t id, CommandReceiver* notify, int32_t addToParent)
    : GraphicWindow({0, 0, parent ? parent->Width() : 0, parent ? parent->Height() : 0}, id, parent, notify,
                    addToParent) {
  mImageFileName = kPicture;
  CreateImage(0);
  UpdateAbsoluteRect();
}

MissionLogWindow::~MissionLogWindow() { MissionLogWindow::DestroyImage(); }

int32_t MissionLogWindow::Initialize() {
  GraphicWindow::Initialize();
  AddButtons();
  AddList();
  FillByDate();
  return 1;
}

void MissionLogWindow::AddButtons() {
  for (const LogButton& entry : kButtons) {
    // Only the corner at the entry's left and kButtonTop is placed; the rectangle given is one
    // pixel.
    auto* button = new SoundPushButton({entry.left, kButtonTop, entry.left + 1, kButtonTop + 1}, entry.id, this,
                                       kButtonPicture, this, 1);
    button->SetCaption(LocalizedString(entry.stringId));
    button->Initialize();
  }
}

// No frame, no background and no selection bar: the backdrop shows under the lines.
void MissionLogWindow::AddList() {
  mpList = new TextListWindow(kListRect, kList, this, this, 1);
  mpList->Initialize();
  mpList->SetFontAttributes(kListFontHeight, 0, 0);
  mpList->SetUserValue(0);
  mpList->SetFilled(0);
  const uint32_t black = kBlack;
  // The colours pass by address, and the local outlives the call.
  mpList->SetColors(&black, &black);
  mpList->AddScrollBars(1, 0, kScrollPicture);
}

int32_t MissionLogWindow::DoCommand(GraphicWindow*, int32_t senderId, int32_t code, intptr_t) {
  // Any code other than kControlChanged is ignored, and every path returns 1.
  if (code != kControlChanged) return 1;
  switch (senderId) {
    case kByDateButton:
      // Pressing the order already shown skips the refill, so the list keeps its scroll position.
      if (mSortMode != kByDate) FillByDate();
      break;
    case kByTypeButton:
      if (mSortMode != kByType) FillByType();
      break;
    case kDoneButton: Notify(kMissionLogDoneCode, 0); break;
    default: break;
  }
  return 1;
}

void MissionLogWindow::FillByDate() {
  EventLog& log = TheEventLog();
  // The shared log is sorted even without a list, and mSortMode is set either way.
  log.SortByDate();
  if (mpList) {
    mpList->RemoveAllItems();
    for (const EventLogEntry& entry : log.Entries()) mpList->InsertItem(EventLog::FormatEntry(entry, true), -1);
  }
  mSortMode = kByDate;
}

void MissionLogWindow::FillByType() {
  EventLog& log = TheEventLog();
  log.SortByType();
  if (mpList) {
    mpList->RemoveAllItems();
    const std::vector<EventLogEntry>& entries = log.Entries();
    // Starting with the first entry's group means no blank line leads the list; groups 2, 2, 5
    // give two lines, a blank line, then one line, and an empty log gives no lines.
    int32_t group = entries.empty() ? 0 : entries.front().first;
    for (const EventLogEntry& entry : entries) {
      if (entry.first != group) {
        mpList->InsertItem(std::string(), -1);
        group = entry.first;
      }
      mpList->InsertItem(EventLog::FormatEntry(entry, true), -1);
    }
  }
  mSortMode = kByType;
}

CBackBuffer* MissionLogWindow::CreateImage(int32_t sizeFromImage) {
  CBackBuffer* image = GraphicWindow::CreateImage(sizeFromImage);
  if (!mpStrip) mpStrip = LoadMenuPicture(kStripPicture, -1);
  return image;
}

void MissionLogWindow::DestroyImage() {
  delete mpStrip;
  mpStrip = nullptr;
  GraphicWindow::DestroyImage();
}

bool MissionLogWindow::LoadPalette(uint32_t* palette) {
  if (mImagePath.empty()) ResolveImagePath();
  // LoadBitmapPalette reports success with 0.
  return LoadBitmapPalette(mImagePath.c_str(), palette) == 0;
}

int32_t MissionLogWindow::Draw() {
  if (!mVisible) return 0;
  if (NeedsRedraw()) {
    // The flag is cleared before the children draw.
    mDirty = 0;
    if (mpList && mpList->mDirty) PaintListBackdrop();
    DrawChildren();
  }
  // The picture is composed into the screen on every call, even when nothing was redrawn.
  ComposeImage();
  return 1;
}

// Whole tiles from the list's left edge, and a cut one, up to where the lines stop at the
// scroll bar. Twenty-one whole tiles end a few pixels short of it: a long line's last letter
// drawn there stayed, after a refill or a scroll, at the end of the shorter line drawn over it.
void MissionLogWindow::PaintListBackdrop() {
  if (!mpStrip || !mpImage || !mpList) return;
  const int32_t scrollBar = mpList->mpVerticalScrollBar ? mpList->mpVerticalScrollBar->Width() : 0;
  const int32_t right = kListRect.right - scrollBar;
  for (int32_t left = kBackdropLeft; left < right; left += kStripTile.right) {
    // The last tile is cut to what is left of the span. For a bar w wide, tiles of 24 run from x
    // 66 to 592 - w.
    const int32_t width = std::min(kStripTile.right, right - left);
    mpStrip->Compose(mpImage, left, kBackdropTop, kStripTile.left, kStripTile.top, kStripTile.left + width,
                     kStripTile.bottom);
  }
}
