/*
 * Shows the hangar catalog: eight helicopter pages and an upgrades page of five equipment items.
 * Each page is drawn in full onto the window image and redrawn whenever the page or a trade
 * changes it. ShowPage is the one drawing path: it reloads the background, composes the pictures,
 * labels, funds and value, places and enables the buttons for the good on view, and adds the
 * stains and clips picked once in the constructor. ShownGood turns mPage and mEquipmentItem into
 * the good that Buy and Sell trade through CatalogTrade, and each outcome reaches the notify
 * target through Report.
 */
#include "screens/hangar/CatalogWindow.h"

#include <cstdio>
#include <memory>

#include "Drovane/graphics/BackBuffer.h"
#include "Drovane/graphics/BitmapFileReader.h"
#include "Drovane/files/DataPaths.h"
#include "Drovane/text/LanguageStrings.h"
#include "Drovane/base/SubtractiveRandom.h"
#include "Drovane/toolkit/DispatchBracket.h"
#include "StringIds.h"
#include "game/career/GameState.h"
#include "game/heli/fleet/HangarTrades.h"
#include "platform/input/VirtualKeys.h"
#include "screens/dialogs/SoundPushButton.h"

using platform::Point;
using platform::Rect;

namespace {

constexpr const char* kHeliBackground = "catalog.bmp";
constexpr const char* kUpgradesBackground = "cataloge.bmp";
constexpr const char* kButtonPicture = "cat_btn.bmp";
constexpr const char* kStainPicture = "stain.bmp";
constexpr const char* kClipPicture = "clip.bmp";

constexpr Rect kTabStrip{80, 420, 550, 460};
constexpr int32_t kTabRowHeight = 23;
constexpr Point kPicturePlace{60, 66};
constexpr Point kTabStripPlace{80, 420};
// Stains and clips land at random within the picture's area of the page.
constexpr uint32_t kDecorationSpanX = 422, kDecorationSpanY = 230;

// The model on each helicopter page; page 0, for example, shows model 3.
constexpr int32_t kPageModels[CatalogWindow::kHeliPages] = {3, 5, 1, 6, 8, 4, 7, 0};
// The equipment bit of each upgrades item; items 0 and 3 share bit 0.
constexpr int32_t kItemBits[CatalogWindow::kEquipmentItems] = {0, 1, 3, 0, 2};
struct PagePictures {
  const char* picture;
  const char* tabStrip;
};
// Indexed by page; the last entry has an empty picture name, which ComposePicture skips.
constexpr PagePictures kPagePictures[CatalogWindow::kHeliPages + 1] = {
    {"cat_twin.bmp", "cat_twiT.bmp"}, {"cat_swi.bmp", "cat_swiT.bmp"},  {"cat_scou.bmp", "cat_scoT.bmp"},
    {"cat_dolp.bmp", "cat_dolT.bmp"}, {"cat_sc5.bmp", "cat_sc5T.bmp"},  {"cat_trai.bmp", "cat_traT.bmp"},
    {"cat_exp.bmp", "cat_expT.bmp"},  {"cat_rang.bmp", "cat_ranT.bmp"}, {"", "cat_equT.bmp"},
};

// The helicopter pages.
constexpr Rect kHistoryLabelRect{74, 302, 312, 320}, kHistoryRect{70, 320, 312, 360};
constexpr Rect kSpecialtiesLabelRect{74, 358, 312, 376}, kSpecialtiesRect{70, 374, 312, 410};
constexpr Rect kDescriptionLabelRect{336, 302, 590, 320}, kDescriptionRect{334, 320, 590, 410};
constexpr Rect kFundsLabelRect{512, 72, 590, 106}, kFundsRect{518, 106, 592, 134};
constexpr Rect kValueLabelRect{512, 140, 590, 178}, kValueRect{518, 176, 592, 204};
// Labels reach a whole line of the page font (16) below their tops.
constexpr Rect kUpgradesLabelRect{142, 442, 307, 458};
constexpr Point kHeliButtons[3] = {{508, 206}, {508, 236}, {508, 266}};

// The upgrades page. An item's heading sits at the bottom of its rectangle in small bold
// letters, clear of the top line of the item's selection frame, which runs through the
// rectangle's first six rows.
constexpr int32_t kItemHeadingFontHeight = 10;
constexpr Rect kItemHeadings[CatalogWindow::kEquipmentItems] = {
    {162, 98, 324, 114}, {162, 207, 324, 223}, {162, 310, 324, 326}, {438, 98, 586, 114}, {438, 207, 586, 223}};
constexpr Rect kItemDescriptions[CatalogWindow::kEquipmentItems] = {
    {166, 114, 328, 184}, {166, 223, 328, 290}, {166, 326, 328, 398}, {440, 114, 588, 184}, {440, 223, 588, 290}};
constexpr Rect kItemBoxes[CatalogWindow::kEquipmentItems] = {
    {58, 98, 326, 200}, {58, 205, 326, 303}, {58, 310, 326, 410}, {328, 98, 592, 200}, {328, 205, 592, 303}};
constexpr Rect kUpgradesFundsLabelRect{338, 314, 458, 330}, kUpgradesFundsRect{460, 314, 580, 330};
constexpr Rect kUpgradesValueLabelRect{338, 330, 458, 346}, kUpgradesValueRect{460, 330, 580, 346};
constexpr Point kUpgradesButtons[3] = {{338, 348}, {338, 378}, {496, 360}};
// The value box's paper, filled before a new value is written into it.
constexpr uint32_t kValueBoxFill = 21;

// The bucket and the water cannon share their bit, so either lights both top frames.
constexpr Rect kBucketFrame{61, 101, 320, 195}, kCannonFrame{329, 101, 590, 195};
constexpr Rect kMegaphoneFrame{61, 207, 320, 301}, kTeargasFrame{61, 311, 320, 409}, kHarnessFrame{329, 207, 590, 301};
// Colour indices the highlight cycles through, one for each phase from 0 to 5.
constexpr int32_t kPulseColours[] = {79, 91, 144, 84, 159, 199};
constexpr int32_t kLastPulsePhase = 5;

struct HighlightPulse {
  int32_t phase = 0;
  int32_t step = 1;
};
// One pulse is shared by every catalog window and kept across pages, so the cycle goes on where it
// stopped.
HighlightPulse gHighlightPulse;

constexpr uint32_t kFirstModelKey = '1', kLastModelKey = '9';

bool Contains(const Rect& r, int32_t x, int32_t y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

bool IsHeliPage(int32_t page) { return page >= 0 && page < CatalogWindow::kHeliPages; }

std::string BitmapPath(const char* fileName) {
  std::string path;
  gDataPaths.GetPathString(kDataBitmaps, 0, fileName, path);
  return path;
}

// A random page index and a random point in the picture area, shifted by kPicturePlace into window
// coordinates.
CatalogWindow::Decoration RandomDecoration() {
  CatalogWindow::Decoration decoration;
  decoration.page = static_cast<int32_t>(RandomNumber(CatalogWindow::kHeliPages + 1));
  decoration.at.x = static_cast<int32_t>(RandomNumber(kDecorationSpanX)) + kPicturePlace.x;
  decoration.at.y = static_cast<int32_t>(RandomNumber(kDecorationSpanY)) + kPicturePlace.y;
  return decoration;
}

}  // namespace

CatalogWindow::CatalogWindow(const Rect& rect, int32_t id, GraphicWindow* parent, CommandReceiver* notify)
    : GraphicWindow(rect, id, parent, notify, 1),
      mFundsText(std::to_string(GetMoney())),
      mValueText("0"),
      mFont("Arial", 16, 0, 0, 1),
      mHeadingFont("Arial", kItemHeadingFontHeight, 0, kFontBold, 1) {
  // Picked once, so each page keeps the same stains and clips for as long as the window lives.
  for (Decoration& stain : mStains) stain = RandomDecoration();
  for (Decoration& clip : mClips) clip = RandomDecoration();
  // Inside the constructor this resolves to CatalogWindow::CreateImage, which draws the first page
  // before any button exists.
  CreateImage(1);
  UpdateAbsoluteRect();
  AddToModalList(this);
  AddToInputList(this);
}

CatalogWindow::~CatalogWindow() { GraphicWindow::DestroyImage(); }

// Any page outside the helicopter range, the upgrades page included, has no model and gives -1.
int32_t CatalogWindow::GetPageModel(int32_t page) { return IsHeliPage(page) ? kPageModels[page] : -1; }

int32_t CatalogWindow::GetEquipmentBit(int32_t item) {
  return item >= 0 && item < kEquipmentItems ? kItemBits[item] : -1;
}

// Any page outside the helicopter range uses the upgrades entry.
const char* CatalogWindow::GetPagePicture(int32_t page) {
  return kPagePictures[IsHeliPage(page) ? page : kUpgradesPage].picture;
}

const char* CatalogWindow::GetPageTabStrip(int32_t page) {
  return kPagePictures[IsHeliPage(page) ? page : kUpgradesPage].tabStrip;
}

int32_t CatalogWindow::Initialize() {
  GraphicWindow::Initialize();
  constexpr uint32_t kCaptionColour = kPageTextColor;
  // The buttons are made in id order, so mButtons[i] holds kBuyButton + i: Buy, Sell and Done.
  for (int32_t i = 0; i < 3; ++i) {
    const Point at = kHeliButtons[i];
    auto* button = new SoundPushButton({at.x, at.y, at.x + 1, at.y + 1}, kBuyButton + i, this, kButtonPicture, this, 1);
    // The captions Buy, Sell and Done follow one another.
    button->SetCaption(LocalizedString(kStringCatalogBuy + static_cast<uint32_t>(i)));
    button->SetCaptionColors(&kCaptionColour, &kCaptionColour);
    button->Initialize();
    mButtons[static_cast<size_t>(i)] = button;
  }
  // The page was drawn before the buttons existed, so they are placed and enabled here to match
  // it.
  PlaceButtons(!IsHeliPage(mPage));
  UpdateBuySellButtons();
  return 1;
}

CBackBuffer* CatalogWindow::CreateImage(int32_t) {
  // The size argument is ignored; a negative page falls back to page 0. The image itself comes
  // from ShowPage's LoadBackground.
  ShowPage(mPage < 0 ? 0 : mPage);
  return mpImage;
}

void CatalogWindow::ShowPage(int32_t page) {
  if (IsHeliPage(page)) {
    ShowHeliPage(page);
  } else {
    ShowUpgradesPage(page);
  }
  // Decorations go last so the stains and clips lie over the page's text.
  DrawDecorations();
}

void CatalogWindow::LoadBackground(const char* fileName) {
  // The old image goes first, and GraphicWindow::CreateImage then builds a new one from
  // mImageFileName.
  GraphicWindow::DestroyImage();
  mImageFileName = fileName;
  GraphicWindow::CreateImage(1);
  // Numbers and labels drawn afterwards use the page's text colour.
  if (mpImage) mpImage->mTextColor = kPageTextColor;
}

// A picture that is missing leaves its part of the page undrawn.
void CatalogWindow::ComposePicture(const char* fileName, int32_t x, int32_t y, bool keyed) {
  // An empty name draws nothing.
  if (!mpImage || fileName[0] == '\0') return;
  CBackBuffer picture(BitmapPath(fileName).c_str());
  // Stains and clips are keyed so that only their shapes show.
  if (keyed) picture.SetTransparentColor(true, defaultTransparentIndex);
  picture.Compose(mpImage, x, y, 0, 0, picture.mWidth, picture.mHeight);
}

void CatalogWindow::DrawText(const std::string& text, const Rect& rect) {
  if (!mpImage) return;
  // DrawBufferText takes a pointer to a Rect, so it is given a local copy rather than the page's
  // constant.
  Rect area = rect;
  mpImage->DrawBufferText(text.c_str(), -1, 0, &area, &mFont);
}

void CatalogWindow::DrawLabel(uint32_t stringId, const Rect& rect) { DrawText(LocalizedString(stringId), rect); }

void CatalogWindow::DrawItemHeading(const Rect& rect) {
  if (!mpImage) return;
  // The heading uses the last 10 rows: {162, 98, 324, 114} becomes {162, 104, 324, 114}, below the
  // frame's six rows.
  Rect area{rect.left, rect.bottom - kItemHeadingFontHeight, rect.right, rect.bottom};
  mpImage->DrawBufferText(LocalizedString(kStringCatalogItemHeading).c_str(), -1, 0, &area, &mHeadingFont);
}

void CatalogWindow::DrawNumber(std::string& text, int32_t number, const Rect& rect) {
  // The text is kept in the member passed in, so that member holds the number last drawn.
  text = std::to_string(number);
  DrawText(text, rect);
}

void CatalogWindow::ShowHeliPage(int32_t page) {
  LoadBackground(kHeliBackground);
  mPage = page;
  ComposePicture(GetPagePicture(page), kPicturePlace.x, kPicturePlace.y, false);
  ComposePicture(GetPageTabStrip(page), kTabStripPlace.x, kTabStripPlace.y, false);
  // Each page's history, specialties and description follow the first page's.
  const auto offset = static_cast<uint32_t>(page);
  DrawLabel(kStringCatalogHistory, kHistoryLabelRect);
  DrawLabel(kStringHistoryTwin212 + offset, kHistoryRect);
  DrawLabel(kStringCatalogSpecialties, kSpecialtiesLabelRect);
  DrawLabel(kStringSpecialtiesTwin212 + offset, kSpecialtiesRect);
  DrawLabel(kStringCatalogDescription, kDescriptionLabelRect);
  DrawLabel(kStringDescriptionTwin212 + offset, kDescriptionRect);
  DrawLabel(kStringCatalogFunds, kFundsLabelRect);
  DrawLabel(kStringCatalogItemValue, kValueLabelRect);
  DrawNumber(mFundsText, GetMoney(), kFundsRect);
  // mValueRect records where this page shows the value, so SelectEquipmentItem can clear and
  // redraw just that box.
  mValueRect = kValueRect;
  DrawNumber(mValueText, GoodValue(ShownGood()), mValueRect);
  DrawLabel(kStringCatalogUpgrades, kUpgradesLabelRect);
  // Calls made before Initialize find no buttons and change nothing.
  PlaceButtons(false);
  UpdateBuySellButtons();
}

void CatalogWindow::ShowUpgradesPage(int32_t page) {
  LoadBackground(kUpgradesBackground);
  mPage = page;
  ComposePicture(GetPageTabStrip(page), kTabStripPlace.x, kTabStripPlace.y, false);
  for (int32_t item = 0; item < kEquipmentItems; ++item) {
    DrawItemHeading(kItemHeadings[item]);
    // The items' descriptions follow the bucket's, in their boxes' order.
    DrawLabel(kStringBucketDescription + static_cast<uint32_t>(item), kItemDescriptions[item]);
  }
  DrawLabel(kStringUpgradesFunds, kUpgradesFundsLabelRect);
  DrawLabel(kStringUpgradesItemValue, kUpgradesValueLabelRect);
  mValueRect = kUpgradesValueRect;
  // The value is that of mEquipmentItem, which is kept from the last selection, even across page
  // changes.
  DrawNumber(mValueText, GoodValue(ShownGood()), mValueRect);
  DrawNumber(mFundsText, GetMoney(), kUpgradesFundsRect);
  DrawLabel(kStringCatalogUpgrades, kUpgradesLabelRect);
  PlaceButtons(true);
  UpdateBuySellButtons();
}

void CatalogWindow::DrawDecorations() {
  for (const Decoration& stain : mStains)
    if (stain.page == mPage) ComposePicture(kStainPicture, stain.at.x, stain.at.y, true);
  for (const Decoration& clip : mClips)
    if (clip.page == mPage) ComposePicture(kClipPicture, clip.at.x, clip.at.y, true);
}

bool CatalogWindow::HasStainOnPage(int32_t page) const {
  for (const Decoration& stain : mStains)
    if (stain.page == page) return true;
  return false;
}

bool CatalogWindow::HasClipOnPage(int32_t page) const {
  for (const Decoration& clip : mClips)
    if (clip.page == page) return true;
  return false;
}

void CatalogWindow::PlaceButtons(bool upgrades) {
  for (size_t i = 0; i < mButtons.size(); ++i) {
    // The entries are empty until Initialize makes the buttons.
    if (!mButtons[i]) continue;
    const Point at = upgrades ? kUpgradesButtons[i] : kHeliButtons[i];
    mButtons[i]->MoveTo(at.x, at.y);
  }
}

void CatalogWindow::UpdateBuySellButtons() {
  const CatalogGood good = ShownGood();
  const bool offered[2] = {IsBuyOffered(good), IsSellOffered(good)};
  // Only Buy and Sell depend on the good; Done is left as it is.
  for (size_t i = 0; i < 2; ++i) {
    if (!mButtons[i]) continue;
    if (offered[i]) {
      mButtons[i]->Enable();
    } else {
      mButtons[i]->Disable();
    }
  }
}

CatalogGood CatalogWindow::ShownGood() const {
  if (IsHeliPage(mPage)) return {true, GetPageModel(mPage)};
  // On the upgrades page the good is the selected item's bit; an item out of range gives bit -1.
  return {false, GetEquipmentBit(mEquipmentItem)};
}

SoundPushButton* CatalogWindow::Button(int32_t id) const {
  // Ids from kBuyButton to kDoneButton map in order onto the three entries; any other id gives
  // null.
  if (id < kBuyButton || id > kDoneButton) return nullptr;
  return mButtons[static_cast<size_t>(id - kBuyButton)];
}

int32_t CatalogWindow::HitTestTab(int32_t x, int32_t y) const {
  if (!Contains(kTabStrip, x, y)) return -1;
  // Rows are kTabRowHeight high: y from 420 to 442 is the helicopter row, and y from 443 to 459 is
  // the upgrades tab.
  if (y >= kTabStrip.top + kTabRowHeight) return kUpgradesPage;
  // For example, x 300 gives (300 - 80) * 8 / 470 = 1760 / 470, which is 3 in integer division, so
  // page 3.
  return (x - kTabStrip.left) * kHeliPages / (kTabStrip.right - kTabStrip.left);
}

int32_t CatalogWindow::HitTestEquipmentItem(int32_t x, int32_t y) const {
  // Only the upgrades page has items.
  if (IsHeliPage(mPage)) return -1;
  for (int32_t item = 0; item < kEquipmentItems; ++item)
    if (Contains(kItemBoxes[item], x, y)) return item;
  return -1;
}

void CatalogWindow::SelectEquipmentItem(int32_t item) {
  // Selecting the same item again, or an index with no bit, changes nothing.
  if (item == mEquipmentItem || GetEquipmentBit(item) < 0) return;
  mEquipmentItem = item;
  // The old number is first covered with the paper colour, because text is drawn over whatever is
  // already there.
  if (mpImage) mpImage->FillRect(kValueBoxFill, &mValueRect);
  DrawNumber(mValueText, GoodValue(ShownGood()), mValueRect);
  UpdateBuySellButtons();
  SetDirty(1, 1);
}

int32_t CatalogWindow::Draw() {
  GraphicWindow::Draw();
  // The highlight is drawn after the base Draw, straight onto the target, so it never enters the
  // page image.
  if (!IsHeliPage(mPage)) DrawEquipmentHighlight();
  return 1;
}

// Drawn over the composed page on the screen each frame, so the next frame's page wipes
// the frame of an item no longer selected.
void CatalogWindow::DrawEquipmentHighlight() {
  HighlightPulse& pulse = gHighlightPulse;
  // The phase climbs from 1 to 5, turns, falls to 0 and turns again. Because the step flips at
  // both ends, kPulseColours is only indexed from 0 to 5.
  pulse.phase += pulse.step;
  if (pulse.phase == kLastPulsePhase || pulse.phase == 0) pulse.step = -pulse.step;
  // The pulse advances even when nothing gets drawn.
  if (!mpTarget || !mVisible) return;
  mpTarget->mColorIndex = kPulseColours[pulse.phase];
  const auto frame = [this](const Rect& r) {
    // The frames are in window coordinates; adding mAbsRect's corner places them on the target.
    const Rect onTarget{r.left + mAbsRect.left, r.top + mAbsRect.top, r.right + mAbsRect.left, r.bottom + mAbsRect.top};
    mpTarget->DrawPixelRect(onTarget, kHighlightThickness);
  };
  for (const Rect& r : HighlightFrames(mEquipmentItem)) frame(r);
}

std::vector<Rect> CatalogWindow::HighlightFrames(int32_t item) {
  switch (item) {
    case 0:
    // Items 0 and 3 share bit 0, so either one lights both the bucket frame and the cannon frame.
    case 3: return {kBucketFrame, kCannonFrame};
    case 1: return {kMegaphoneFrame};
    case 2: return {kTeargasFrame};
    case 4: return {kHarnessFrame};
    // Any other item, including no selection, draws no frame.
    default: return {};
  }
}

int32_t CatalogWindow::HighlightPhase() { return gHighlightPulse.phase; }

void CatalogWindow::ResetHighlightPulse() { gHighlightPulse = HighlightPulse(); }

int32_t CatalogWindow::DoCommand(GraphicWindow*, int32_t senderId, int32_t, intptr_t) {
  switch (senderId) {
    case kBuyButton:
    // The command code is not checked, so any command from these ids acts.
    case kSellButton: return Trade(senderId);
    case kDoneButton: Report(kDoneReport); return 1;
    default: return 0;
  }
}

int32_t CatalogWindow::Trade(int32_t button) {
  const CatalogGood good = ShownGood();
  const bool done = button == kBuyButton ? BuyGood(good) : SellGood(good);
  // A refused trade still returns 1 and leaves the page as it is.
  if (!done) return 1;
  // The whole page is redrawn so the funds, the value and the Buy and Sell states follow the
  // trade.
  ShowPage(mPage);
  SetDirty(1, 1);
  Report(button == kBuyButton ? kBoughtReport : kSoldReport);
  return 1;
}

// The notify target may close the catalog while it hears the report: deletions wait.
void CatalogWindow::Report(int32_t code) {
  DispatchBracket bracket;
  // The page and the item travel with the notification as a pointer to this member's data.
  mReportRecord = {mPage, mEquipmentItem};
  Notify(code, reinterpret_cast<intptr_t>(mReportRecord.data()));
}

// Escape is left to the screen, which leaves the catalog for the hangar as Done does.
int32_t CatalogWindow::OnKeyDown(uint32_t key, uint32_t) {
  // Returning 0 leaves Escape unhandled here.
  if (key == platform::VK_ESCAPE) return 0;
  // Keys '1' to '9' pass models 0 to 8 to BuyHeli.
  if (key >= kFirstModelKey && key <= kLastModelKey) BuyHeli(static_cast<int32_t>(key - kFirstModelKey));
  return 1;
}

int32_t CatalogWindow::OnMouseDown(int32_t x, int32_t y, int32_t) {
  const int32_t tab = HitTestTab(x, y);
  // Clicking the tab of the page already shown does not redraw it.
  if (tab >= 0 && tab != mPage) {
    ShowPage(tab);
    SetDirty(1, 1);
  }
  // This is tested against the page now shown, after any tab change; the tab strip lies below
  // every item box.
  const int32_t item = HitTestEquipmentItem(x, y);
  if (item >= 0) SelectEquipmentItem(item);
  return 1;
}

// Mouse releases are taken and nothing is done with them.
int32_t CatalogWindow::OnMouseUp(int32_t, int32_t, int32_t) { return 1; }

// Mouse moves are taken and nothing is done with them.
int32_t CatalogWindow::OnMouseMove(int32_t, int32_t) { return 1; }

int32_t CatalogWindow::LoadPalette(uint32_t* colours) const {
  if (mImagePath.empty()) return 0;
  // A zero result from LoadBitmapPalette counts as success and gives 1; with no image path the
  // result is 0.
  return LoadBitmapPalette(mImagePath.c_str(), colours) == 0 ? 1 : 0;
}
