/*
 * Runs the scrolling hangar panorama. The constructor loads the hot spots and the panorama, and
 * Initialize adds the hidden label and the four buttons and sets the starting offset. Mouse moves
 * set a standing edge scroll that Draw applies each frame, while arrow keys scroll at once. Every
 * move or scroll restarts a stopwatch and hides the label; once the pointer has rested for
 * kLabelDelayMs, UpdateHover hit-tests a single time and names the hot spot. Button presses and
 * hot-spot clicks both end in ReportChoice, which stores the choice in mChoice and notifies with a
 * pointer to it.
 */
#include "screens/hangar/HangarWindow.h"

#include <algorithm>
#include <array>
#include <string>

#include "Drovane/graphics/BackBuffer.h"
#include "Drovane/graphics/BitmapFileReader.h"
#include "Drovane/files/DataPaths.h"
#include "Drovane/files/HotSpotList.h"
#include "Drovane/text/LanguageStrings.h"
#include "Drovane/toolkit/TextWindow.h"
#include "StringIds.h"
#include "game/camera/ViewState.h"
#include "platform/input/VirtualKeys.h"
#include "screens/menus/MenuPicture.h"
#include "screens/dialogs/SoundPushButton.h"
#include "sound/SoundEffects.h"

namespace {

constexpr const char* kDayPanorama = "dhangar.bmp";
constexpr const char* kNightPanorama = "nhangar.bmp";
constexpr const char* kDayButtons = "hdaybutn.bmp";
constexpr const char* kNightButtons = "hnitbutn.bmp";
constexpr const char* kLabelSound = "menu.wav";
// Streams only when the file is large.
constexpr int32_t kLabelSoundLoadMode = 2;
constexpr int32_t kPlayRestarting = 1;

constexpr int32_t kEdgeWidth = 8;
constexpr int32_t kLabelShift = 34;
constexpr int32_t kLabelFontHeight = 16;
constexpr platform::Rect kLabelStart{10, 10, 11, 11};
// A light card under the label's dark text, whatever part of the panorama lies behind it.
constexpr int32_t kLabelBackground = 21;
constexpr int32_t kNamedIds = 25;

struct HangarButton {
  int32_t left;
  uint32_t stringId;
  int32_t choice;
};
constexpr int32_t kButtonTop = 426;
constexpr std::array<HangarButton, 4> kButtons = {{{22, kStringHangarCatalog, kHangarCatalog},
                                                   {174, kStringHangarMissionLog, kHangarMissionLog},
                                                   {326, kStringHangarInventory, kHangarInventory},
                                                   {478, kStringHangarDone, kHangarExit}}};

}  // namespace

HangarWindow::HangarWindow(const platform::Rect& rect, int32_t id, GraphicWindow* parent, CommandReceiver* notify)
    : GraphicWindow(rect, id, parent, notify, 1), mDayPictures(GetDayNight() == 0 ? 1 : 0) {
  LoadHotSpots(mHotSpots, kHangarHotSpotResource);
  // The panorama is loaded here so that Initialize can clamp the start offset to its width.
  CreateImage(1);
  UpdateAbsoluteRect();
  AddToInputList(this);
}

HangarWindow::~HangarWindow() {
  HangarWindow::DestroyImage();
  mLabelSound.Unload();
}

int32_t HangarWindow::Initialize() {
  GraphicWindow::Initialize();
  mpLabel = new TextWindow(kLabelStart, 0, std::string(), this, this, 1);
  mpLabel->SetFontAttributes(kLabelFontHeight, 0, 0);
  mpLabel->SetUserValue(1);
  mpLabel->mBackgroundColor = kLabelBackground;
  mpLabel->SetFillBackground(1);
  mpLabel->mVisible = 0;
  // With a 1280-wide panorama in a 640-wide window the offset stays 338; an 800-wide panorama caps
  // it at 160.
  mScrollOffset = std::clamp(kStartOffset, 0, MaxScrollOffset());
  AddButtons();
  return 1;
}

void HangarWindow::AddButtons() {
  const char* picture = mDayPictures ? kDayButtons : kNightButtons;
  for (size_t i = 0; i < kButtons.size(); ++i) {
    const HangarButton& entry = kButtons[i];
    // Each button's id is its index 0-3, which DoCommand uses to look up its choice in kButtons.
    auto* button = new SoundPushButton({entry.left, kButtonTop, entry.left + 1, kButtonTop + 1},
                                       static_cast<int32_t>(i), this, picture, this, 1);
    button->SetCaption(LocalizedString(entry.stringId));
    button->Initialize();
  }
}

int32_t HangarWindow::DoCommand(GraphicWindow*, int32_t senderId, int32_t code, intptr_t) {
  // Only kControlChanged from ids 0-3 reports; id 3 reports kHangarExit (99). Everything else is
  // still consumed.
  if (code != kControlChanged || senderId < 0 || senderId >= static_cast<int32_t>(kButtons.size())) return 1;
  return ReportChoice(kButtons[static_cast<size_t>(senderId)].choice);
}

int32_t HangarWindow::ReportChoice(int32_t choice) {
  mChoice = choice;
  Notify(kHangarChoiceCode, reinterpret_cast<intptr_t>(&mChoice));
  return 1;
}

void HangarWindow::ResolveImagePath() {
  mImageFileName = mDayPictures ? kDayPanorama : kNightPanorama;
  mImagePath.clear();
  gDataPaths.GetPathString(kDataBitmaps, 0, mImageFileName, mImagePath);
}

CBackBuffer* HangarWindow::CreateImage(int32_t) {
  // The panorama is read once; later calls return the same buffer until DestroyImage deletes it.
  if (!mpPanorama) {
    ResolveImagePath();
    mpPanorama = LoadMenuPicture(mImageFileName.c_str(), -1);
  }
  return mpPanorama;
}

void HangarWindow::DestroyImage() {
  delete mpPanorama;
  mpPanorama = nullptr;
}

bool HangarWindow::LoadPalette(uint32_t* palette) {
  ResolveImagePath();
  // The palette counts as read when the path is found and LoadBitmapPalette returns 0.
  return !mImagePath.empty() && LoadBitmapPalette(mImagePath.c_str(), palette) == 0;
}

int32_t HangarWindow::MaxScrollOffset() const {
  if (!mpPanorama) return 0;
  // A 1280-wide panorama in a 640-wide window gives 640.
  return std::max(0, mpPanorama->mWidth - Width());
}

bool HangarWindow::HitTestHotSpot(int32_t x, int32_t y, int32_t& id) const {
  // Only x moves with the scroll, so the window point becomes a panorama point by adding the
  // offset. The first matching spot in list order wins.
  const int32_t panoramaX = x + mScrollOffset;
  for (const HotSpot& spot : mHotSpots) {
    if (!spot.HitTest(panoramaX, y)) continue;
    id = static_cast<int32_t>(spot.GetId());
    return true;
  }
  return false;
}

void HangarWindow::Scroll(int32_t step) {
  // From an offset of 10, a step of -24 stops at 0.
  mScrollOffset = std::clamp(mScrollOffset + step, 0, MaxScrollOffset());
  SetDirty(1, 1);
  ResetHover();
}

void HangarWindow::ResetHover() {
  mHoverShown = 0;
  mHoverWatch.Restart();
  if (mpLabel && mpLabel->mVisible) {
    mpLabel->mVisible = 0;
    SetDirty(1, 1);
  }
}

int32_t HangarWindow::OnMouseMove(int32_t x, int32_t y) {
  // In a 640-wide window, x 0-7 scrolls left and x 633 or more scrolls right. The step stays set
  // and Draw keeps applying it until the pointer moves away from the edge.
  if (x < kEdgeWidth) {
    mScrollStep = -kScrollStep;
  } else if (x > Width() - kEdgeWidth) {
    mScrollStep = kScrollStep;
  } else {
    mScrollStep = 0;
  }
  // Because each move restarts the rest, the label appears only once the pointer has stayed still
  // for kLabelDelayMs.
  ResetHover();
  mPointer = {x, y};
  return 1;
}

int32_t HangarWindow::OnKeyDown(uint32_t key, uint32_t) {
  if (key == platform::VK_LEFT) {
    Scroll(-kScrollStep);
    return 1;
  }
  if (key == platform::VK_RIGHT) {
    Scroll(kScrollStep);
    return 1;
  }
  return 0;
}

int32_t HangarWindow::OnMouseDown(int32_t x, int32_t y, int32_t) {
  int32_t id = 0;
  if (HitTestHotSpot(x, y, id)) ReportChoice(id);
  return 1;
}

void HangarWindow::UpdateHover() {
  // mHoverShown is set even when no hot spot is hit, so the test runs once per rest until
  // ResetHover.
  if (mHoverShown || mHoverWatch.Elapsed() < kLabelDelayMs) return;
  int32_t id = 0;
  if (HitTestHotSpot(mPointer.x, mPointer.y, id)) ShowHotSpotLabel(id, mPointer);
  mHoverShown = 1;
}

void HangarWindow::ShowHotSpotLabel(int32_t id, const platform::Point& point) {
  // Ids above kNamedIds get neither a label nor a sound.
  if (id > kNamedIds) return;
  if (mLabelsOn && mpLabel) {
    // The hot spots' labels run by region id from the catalog's.
    mpLabel->SetText(LocalizedString(kStringHangarCatalogSpot + static_cast<uint32_t>(id)));
    mpLabel->SizeToText();
    platform::Rect place{point.x, point.y, point.x + mpLabel->Width(), point.y + mpLabel->Height()};
    KeepRectInside(place);
    // In a 480-high window, a pointer at y 100 puts the label 34 below the point; a pointer in the
    // lower half puts it 34 above.
    place.top += point.y < Height() / 2 ? kLabelShift : -kLabelShift;
    mpLabel->MoveTo(place.left, place.top);
    mpLabel->mVisible = 1;
    SetDirty(1, 1);
  }
  // The sound plays even when labels are off.
  if (mSoundOn) PlayLabelSound();
}

void HangarWindow::PlayLabelSound() {
  // The sound is unloaded and set again on each call; if the path is not found it stays unloaded
  // and nothing plays.
  mLabelSound.Unload();
  std::string path;
  if (!gDataPaths.GetPathString(kDataSound, 0, kLabelSound, path)) return;
  mLabelSound.SetFile(path, kLabelSoundLoadMode);
  mLabelSound.SetVolume(MasterEffectVolume());
  mLabelSound.Play(0, kPlayRestarting);
}

int32_t HangarWindow::Draw() {
  if (!mpPanorama || !mVisible) return 0;
  // The edge scroll moves at most kScrollStep pixels per drawn frame.
  if (mScrollStep != 0) Scroll(mScrollStep);
  UpdateHover();
  if (!NeedsRedraw()) return 1;
  SetDirty(0, 0);
  InvalidateChildren(1);
  if (mpTarget) {
    // Only the visible columns are copied, at full panorama height, to the window's position on
    // the target.
    mpPanorama->Compose(mpTarget, mAbsRect.left, mAbsRect.top, mScrollOffset, 0, mScrollOffset + Width(),
                        mpPanorama->mHeight);
  }
  DrawChildren();
  return 1;
}
