/*
 * Runs the choice of the next career city. It builds the OK and Cancel buttons, the city and level
 * texts and a video preview for each offered slot, then keeps the selection, the frames and the
 * texts in step with the pointer. mChoices and mSlotCount are fixed in the constructor and bound
 * every per-slot loop, while entries of the kSlots-sized arrays beyond mSlotCount stay empty.
 * Selection changes only through SelectSlot, which redraws the texts and frames onto the window
 * image. The answer leaves through Notify as 1001 or 1002.
 */
#include "screens/hangar/CareerWindow.h"

#include <string>

#include "Drovane/graphics/BackBuffer.h"
#include "Drovane/files/DataPaths.h"
#include "Drovane/text/LanguageStrings.h"
#include "Drovane/video/SmackerBuffer.h"
#include "Drovane/toolkit/TextWindow.h"
#include "StringIds.h"
#include "game/career/CareerTable.h"
#include "game/career/GameState.h"
#include "platform/input/VirtualKeys.h"
#include "screens/hangar/CareerSlotLayout.h"
#include "screens/menus/MenuPicture.h"
#include "screens/dialogs/SoundPushButton.h"

namespace {

constexpr const char* kBackground = "career.bmp";
constexpr const char* kFramesPicture = "carsel.bmp";
constexpr const char* kButtonPicture = "buttonc.bmp";
constexpr int32_t kOkButton = 1;
constexpr int32_t kCancelButton = 2;
constexpr int32_t kButtonTop = 338;
constexpr int32_t kButtonPressed = 0x10001;
constexpr int32_t kOk = 1001;
constexpr int32_t kCancel = 1002;
constexpr int32_t kTextFontHeight = 18;
constexpr platform::Rect kCityTextRect{334, 236, 534, 255};
constexpr platform::Rect kLevelTextRect{334, 271, 534, 290};
// The frames picture's backdrop under the two texts.
constexpr platform::Rect kTextBackdrop{332, 238, 528, 296};
// Each slot's preview area in window coordinates, also the area SlotAtPoint tests; a preview is
// composed at its rectangle's top left corner.
constexpr std::array<platform::Rect, CareerWindow::kSlots> kSlotRects = {
    {{77, 71, 277, 179}, {339, 71, 539, 179}, {77, 249, 277, 357}}};
// Every sound track, and no extra buffer.
constexpr uint32_t kVideoOpenFlags = 0xFE000;
constexpr int32_t kVideoExtraValue = -1;

}  // namespace

// The second test runs last, so a missing second choice wins: {4, kNoCareerCity, 9} gives 1, and
// the third slot is not offered.
int32_t CareerSlotCount(const std::array<int32_t, CareerWindow::kSlots>& choices) {
  int32_t count = CareerWindow::kSlots;
  if (choices[2] == kNoCareerCity) count = 2;
  if (choices[1] == kNoCareerCity) count = 1;
  return count;
}

bool IsCareerChoice(int32_t choice) { return choice >= 0 && choice < kCareerRows; }

CareerWindow::CareerWindow(const platform::Rect& rect, int32_t id, GraphicWindow* parent, CommandReceiver* notify,
                           const int32_t* choices, int32_t cancelAllowed)
    : GraphicWindow(kBackground, rect, id, parent, notify, 1, -1), mCancelAllowed(cancelAllowed) {
  if (choices) {
    // Exactly three values are read, so a non-null choices must point at three entries.
    for (size_t i = 0; i < mChoices.size(); ++i) mChoices[i] = choices[i];
  } else {
    mChoices = CareerNextChoices();
  }
  mSlotCount = CareerSlotCount(mChoices);
}

CareerWindow::~CareerWindow() {
  // Called by name so the frames picture is freed together with the base image; the previews are
  // released after.
  CareerWindow::DestroyImage();
  for (auto& preview : mPreviews) preview.reset();
}

int32_t CareerWindow::Initialize() {
  GraphicWindow::Initialize();
  AddButtons();
  AddTexts();
  OpenPreviews();
  // CreateImage loads the frames picture, and the texts already exist; SelectSlot(0) draws into
  // both. mSelectedSlot starts at -1, so slot 0 is not mistaken for the slot already selected.
  CreateImage(1);
  SelectSlot(0);
  AddToModalList(this);
  AddToInputList(this);
  return 1;
}

void CareerWindow::AddButtons() {
  // With Cancel allowed, OK sits at 327 beside Cancel at 431; when OK stands alone it sits at 380.
  const int32_t lefts[2] = {mCancelAllowed ? 327 : 380, 431};
  const int32_t count = mCancelAllowed ? 2 : 1;
  const uint32_t colourA = kCareerButtonColorA, colourB = kCareerButtonColorB;
  for (int32_t i = 0; i < count; ++i) {
    const int32_t left = lefts[i];
    auto* button = new SoundPushButton({left, kButtonTop, left + 1, kButtonTop + 1}, i == 0 ? kOkButton : kCancelButton,
                                       this, kButtonPicture, this, 1);
    // The career window shares the graphics options' captions.
    button->SetCaption(LocalizedString(i == 0 ? kStringGraphicsOk : kStringGraphicsCancel));
    button->SetCaptionColors(&colourA, &colourB);
    button->Initialize();
  }
}

void CareerWindow::AddTexts() {
  mpCityText = new TextWindow(kCityTextRect, 0, std::string(), this, this, 1);
  mpLevelText = new TextWindow(kLevelTextRect, 0, std::string(), this, this, 1);
  const uint32_t colour = kCareerTextColor;
  for (TextWindow* text : {mpCityText, mpLevelText}) {
    text->SetFontAttributes(kTextFontHeight, 0, 0);
    text->SetTextColor(&colour);
  }
}

// A slot whose choice is outside the career table opens no preview: it would name a file
// the table never made.
void CareerWindow::OpenPreviews() {
  for (int32_t slot = 0; slot < mSlotCount; ++slot) {
    const int32_t city = mChoices[static_cast<size_t>(slot)];
    if (!IsCareerChoice(city)) continue;
    std::string path;
    const std::string name = MakeCareerFileName(kCareerShortVideo, CareerCityAt(city).name);
    // A missing file or a failed open skips the slot and leaves its preview null, which
    // DrawContents then passes over.
    if (!gDataPaths.GetPathString(kDataVideo, 0, name, path)) continue;
    auto preview = std::make_unique<SmackerBuffer>();
    if (!preview->Open(path.c_str(), kVideoOpenFlags, kVideoExtraValue)) continue;
    preview->mLoop = 1;
    mPreviews[static_cast<size_t>(slot)] = std::move(preview);
  }
}

CBackBuffer* CareerWindow::CreateImage(int32_t sizeFromImage) {
  CBackBuffer* image = GraphicWindow::CreateImage(sizeFromImage);
  // The frames picture is loaded once and kept when the image is recreated, until DestroyImage
  // frees it.
  if (!mpFrames) mpFrames = LoadMenuPicture(kFramesPicture, -1);
  return image;
}

void CareerWindow::DestroyImage() {
  delete mpFrames;
  mpFrames = nullptr;
  GraphicWindow::DestroyImage();
}

int32_t CareerWindow::DrawContents() {
  // Without an image there is nothing to compose onto; 1 is returned all the same.
  if (!mpImage) return 1;
  for (int32_t slot = 0; slot < mSlotCount; ++slot) {
    SmackerBuffer* preview = mPreviews[static_cast<size_t>(slot)].get();
    if (!preview) continue;
    const platform::Rect& at = kSlotRects[static_cast<size_t>(slot)];
    preview->Compose(mpImage, at.left, at.top, 0, 0, preview->mWidth, preview->mHeight);
  }
  return 1;
}

int32_t CareerWindow::SelectSlot(int32_t slot) {
  // SlotAtPoint's -1 also ends here, so moving the pointer off every slot keeps the last
  // selection.
  if (slot < 0 || slot >= mSlotCount) return 0;
  if (slot == mSelectedSlot) return 1;
  mSelectedSlot = slot;
  // The frames picture's backdrop is copied back over the text area, wiping the previous slot's
  // texts before the new ones are set.
  if (mpFrames && mpImage) {
    const platform::Rect& r = kTextBackdrop;
    mpFrames->Compose(mpImage, r.left, r.top, r.left, r.top, r.right, r.bottom);
  }
  ShowSlotTexts(slot);
  DrawSlotFrames();
  SetDirty(1, 1);
  return 1;
}

void CareerWindow::ShowSlotTexts(int32_t slot) {
  if (!mpCityText || !mpLevelText) return;
  const int32_t city = mChoices[static_cast<size_t>(slot)];
  if (!IsCareerChoice(city)) {
    mpCityText->SetText(std::string());
    mpLevelText->SetText(std::string());
    return;
  }
  mpCityText->SetStringId(CareerCityTextId(city));
  mpLevelText->SetStringId(CareerLevelTextId(CareerCityAt(city).level));
}

// All three frames, even for slots not offered.
void CareerWindow::DrawSlotFrames() {
  if (!mpFrames || !mpImage) return;
  for (int32_t slot = 0; slot < kSlots; ++slot) {
    const CareerSlotLayout layout(slot, slot == mSelectedSlot);
    const auto points = layout.GetDestPoints();
    const auto sources = layout.GetSourceRects();
    for (size_t piece = 0; piece < points.size(); ++piece)
      mpFrames->ComposeAtPoint(mpImage, points[piece], sources[piece]);
  }
}

int32_t CareerWindow::GetSelectedCity() const {
  // This tests against kSlots, not mSlotCount; before any selection it gives -1.
  if (mSelectedSlot < 0 || mSelectedSlot >= kSlots) return -1;
  return mChoices[static_cast<size_t>(mSelectedSlot)];
}

int32_t CareerWindow::SlotAtPoint(int32_t x, int32_t y) const {
  for (int32_t slot = 0; slot < mSlotCount; ++slot) {
    const platform::Rect& r = kSlotRects[static_cast<size_t>(slot)];
    // Edges are half open: x 277 lies outside slot 0, whose right edge is 277, and also outside
    // slot 1, which starts at 339.
    if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return slot;
  }
  return -1;
}

int32_t CareerWindow::SendOk() {
  if (mpNotify) Notify(kOk, 0);
  return 1;
}

int32_t CareerWindow::SendCancel() {
  // When cancel is not allowed, Cancel and Escape are still taken but report nothing.
  if (mpNotify && mCancelAllowed) Notify(kCancel, 0);
  return 1;
}

int32_t CareerWindow::DoCommand(GraphicWindow*, int32_t senderId, int32_t code, intptr_t) {
  // Only button presses are handled; any other code is left to the caller with 0.
  if (code != kButtonPressed) return 0;
  if (senderId == kOkButton) return SendOk();
  if (senderId == kCancelButton) return SendCancel();
  return 0;
}

int32_t CareerWindow::OnKeyDown(uint32_t key, uint32_t) {
  if (key == platform::VK_ESCAPE) SendCancel();
  if (key == platform::VK_RETURN) SendOk();
  // Every key returns 1, so no key passes on from this window.
  return 1;
}

int32_t CareerWindow::OnMouseDown(int32_t x, int32_t y, int32_t) {
  const int32_t slot = SlotAtPoint(x, y);
  if (slot < 0) return 1;
  // OnMouseMove selects the slot under the pointer, so a click after a move usually finds its slot
  // selected and confirms at once.
  if (slot != mSelectedSlot) {
    SelectSlot(slot);
    return 1;
  }
  return SendOk();
}

int32_t CareerWindow::OnMouseMove(int32_t x, int32_t y) {
  SelectSlot(SlotAtPoint(x, y));
  return 1;
}
