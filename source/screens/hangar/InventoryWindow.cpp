/*
 * Draws a read-only inventory form into the parent's target: the form bitmap, localized headings
 * and column heads, then one row per owned helicopter with ticks for the game's equipment. The
 * constructor loads the form and tick and sizes the window to the form. Initialize must run before
 * Draw, because Draw reads the strings it fills. Each Draw rereads the game record, so rows and
 * ticks follow the current state without a refresh call. Positions come from fixed tables in form
 * pixels and are shifted onto the target through OnTarget.
 */
#include "screens/hangar/InventoryWindow.h"

#include "Drovane/graphics/BackBuffer.h"
#include "Drovane/graphics/BitmapFileReader.h"
#include "Drovane/files/DataPaths.h"
#include "Drovane/text/LanguageStrings.h"
#include "StringIds.h"
#include "game/career/GameState.h"
#include "game/heli/fleet/HeliEquipment.h"
#include "game/heli/fleet/HeliRec.h"
#include "screens/menus/MenuPicture.h"

namespace {

constexpr const char* kForm = "invntory.bmp";
constexpr const char* kCheckMark = "invnchk.bmp";
constexpr std::array<uint32_t, 3> kHeadingStrings = {kStringInventoryMaker, kStringSalesOfficeAddress,
                                                     kStringServiceDepotAddress};
constexpr uint32_t kInkColour = 47 << 16 | 47 << 8 | 47;
// A wrecked helicopter's row: its name struck through, and the note beside the tick columns
// in red ink, as a clerk would mark a write-off.
constexpr uint32_t kWreckedInk = 170 << 16;
constexpr int32_t kWreckedNoteGap = 28;

// Column 0 is the name field's left edge; columns 1 to 5 are the tick columns, and a tick is
// composed 4 pixels left of its column's x.
constexpr std::array<int32_t, 6> kColumnX = {171, 297, 322, 348, 376, 404};
constexpr std::array<int32_t, 11> kRowY = {240, 258, 276, 294, 313, 332, 351, 369, 388, 407, 426};
constexpr std::array<platform::Point, 5> kLabelPoints = {{{333, 166}, {357, 181}, {382, 196}, {407, 210}, {409, 225}}};
// The company's heading, and the two address blocks on its left and right.
constexpr platform::Rect kHeadingRect{232, 104, 422, 156};
constexpr platform::Rect kLeftAddressRect{174, 108, 254, 162};
constexpr platform::Rect kRightAddressRect{388, 108, 468, 162};
// Harness, bucket, water hose (the bucket's bit: the cannon comes with it), megaphone,
// teargas.
constexpr std::array<uint32_t, 5> kColumnBits = {kEquipmentHarness, kEquipmentBucket, kEquipmentBucket,
                                                 kEquipmentMegaphone, kEquipmentTeargas};

}  // namespace

int32_t InventoryWindow::GetColumnX(int32_t index) {
  // Example: GetColumnX(5) is 404, while 6 or -1 gives 0.
  return index >= 0 && index < static_cast<int32_t>(kColumnX.size()) ? kColumnX[static_cast<size_t>(index)] : 0;
}

int32_t InventoryWindow::GetRowY(int32_t index) {
  return index >= 0 && index < static_cast<int32_t>(kRowY.size()) ? kRowY[static_cast<size_t>(index)] : 0;
}

platform::Point InventoryWindow::GetLabelPoint(int32_t label) {
  if (label < 0 || label >= static_cast<int32_t>(kLabelPoints.size())) label = 0;
  return kLabelPoints[static_cast<size_t>(label)];
}

uint32_t InventoryWindow::ColumnEquipmentBit(int32_t column) {
  if (column < 1 || column > kEquipmentColumns) return 0;
  // Column 3 gives kColumnBits[2], the bucket bit, as column 2 does, so both tick together;
  // columns 0 or 6 give 0, which matches no mask, so no tick.
  return kColumnBits[static_cast<size_t>(column - 1)];
}

InventoryWindow::InventoryWindow(const platform::Rect& rect, int32_t id, GraphicWindow* parent, CommandReceiver* notify)
    : GraphicWindow(rect, id, parent, notify, 1) {
  mImageFileName = kForm;
  // With 1 the window takes the form's size; this comes before UpdateAbsoluteRect so the absolute
  // rectangle uses that size.
  CreateImage(1);
  UpdateAbsoluteRect();
  AddToModalList(this);
  AddToInputList(this);
}

InventoryWindow::~InventoryWindow() { InventoryWindow::DestroyImage(); }

int32_t InventoryWindow::Initialize() {
  GraphicWindow::Initialize();
  // The models' names and the equipment columns' labels each run from the first one's on.
  for (int32_t model = 0; model < kModels; ++model)
    mModelNames[static_cast<size_t>(model)] = LocalizedString(kStringModelRanger + static_cast<uint32_t>(model));
  for (size_t i = 0; i < mHeadings.size(); ++i) mHeadings[i] = LocalizedString(kHeadingStrings[i]);
  for (int32_t label = 0; label < kEquipmentColumns; ++label)
    mLabels[static_cast<size_t>(label)] = LocalizedString(kStringRescueHarness + static_cast<uint32_t>(label));
  mWreckedNote = LocalizedString(kStringInventoryWrecked);
  return 1;
}

CBackBuffer* InventoryWindow::CreateImage(int32_t sizeFromImage) {
  // Each picture loads only while its pointer is null, so repeated calls keep what is held; the
  // resize needs both a loaded form and a non-zero sizeFromImage.
  if (!mpBackground) {
    mpBackground = LoadMenuPicture(kForm, -1);
    if (mpBackground && sizeFromImage) Resize(mpBackground->mWidth, mpBackground->mHeight);
  }
  if (!mpCheckMark) mpCheckMark = LoadMenuPicture(kCheckMark, defaultTransparentIndex);
  return mpBackground;
}

void InventoryWindow::DestroyImage() {
  // The pointers are reset so a later CreateImage reloads, and a second call deletes nothing
  // twice.
  delete mpBackground;
  mpBackground = nullptr;
  delete mpCheckMark;
  mpCheckMark = nullptr;
}

bool InventoryWindow::LoadPalette(uint32_t* palette) {
  ResolveImagePath();
  return !mImagePath.empty() && LoadBitmapPalette(mImagePath.c_str(), palette) == 0;
}

platform::Rect InventoryWindow::OnTarget(const platform::Rect& r) const {
  // All four edges shift by the window's absolute corner, so the size is kept; with the corner at
  // (10, 20), kHeadingRect becomes {242, 124, 432, 176}.
  return {r.left + mAbsRect.left, r.top + mAbsRect.top, r.right + mAbsRect.left, r.bottom + mAbsRect.top};
}

int32_t InventoryWindow::Draw() {
  if (!mpBackground || !mVisible) return 0;
  // Without a target nothing is drawn, yet 1 is returned.
  if (!mpTarget) return 1;
  mpBackground->Compose(mpTarget, mAbsRect.left, mAbsRect.top, 0, 0, mpBackground->mWidth, mpBackground->mHeight);
  mpTarget->mTextColor = kInkColour;
  DrawHeadings();
  DrawItems();
  return 1;
}

void InventoryWindow::DrawHeadings() {
  platform::Rect heading = OnTarget(kHeadingRect);
  mpTarget->DrawBufferText(mHeadings[0].c_str(), -1, kTextCenter, &heading, &mHeadingFont);
  platform::Rect left = OnTarget(kLeftAddressRect);
  mpTarget->DrawBufferText(mHeadings[1].c_str(), -1, 0, &left, &mAddressFont);
  platform::Rect right = OnTarget(kRightAddressRect);
  mpTarget->DrawBufferText(mHeadings[2].c_str(), -1, 0, &right, &mAddressFont);
  for (int32_t label = 0; label < kEquipmentColumns; ++label) {
    const platform::Point at = GetLabelPoint(label);
    // The area runs from the head's corner to the window's own far corner, so only the window's
    // edges clip a head.
    platform::Rect area = OnTarget({at.x, at.y, Width(), Height()});
    mpTarget->DrawBufferText(mLabels[static_cast<size_t>(label)].c_str(), -1, 0, &area, &mListFont);
  }
}

bool InventoryWindow::IsWrecked(int32_t model) {
  const HeliRec* heli = FindHeliByModel(model);
  return heli && heli->state == kHeliWrecked;
}

void InventoryWindow::DrawWreckedNote(int32_t row) {
  // The note starts 28 pixels right of the last tick column, at form x 432, 3 pixels below the row
  // line.
  platform::Rect note = OnTarget({GetColumnX(kEquipmentColumns) + kWreckedNoteGap, GetRowY(row) + 3, Width(), GetRowY(row + 1)});
  mpTarget->mTextColor = kWreckedInk;
  mpTarget->DrawBufferText(mWreckedNote.c_str(), -1, 0, &note, &mAddressFont);
  mpTarget->mTextColor = kInkColour;
}

void InventoryWindow::DrawItems() {
  const GameRecord& record = GetGameRecord();
  int32_t row = 0;
  for (int32_t model = 0; model < kModels; ++model) {
    // Only owned models take rows, so rows stay packed: with ownedHelis 0b101, model 0 takes row 0
    // and model 2 row 1.
    if ((record.ownedHelis & (1u << model)) == 0) continue;
    const bool wrecked = IsWrecked(model);
    // The name spans x 174 to 296, 3 pixels inside column 0 to 1 pixel short of column 1.
    platform::Rect name = OnTarget({GetColumnX(0) + 3, GetRowY(row) + 1, GetColumnX(1) - 1, GetRowY(row + 1)});
    mpTarget->DrawBufferText(mModelNames[static_cast<size_t>(model)].c_str(), -1, 0, &name,
                             wrecked ? &mStruckListFont : &mListFont);
    if (wrecked) DrawWreckedNote(row);
    for (int32_t column = 1; column <= kEquipmentColumns && mpCheckMark; ++column) {
      // Ticks read the game-wide equipment mask, so every row shows the same ticks.
      if ((record.equipment & ColumnEquipmentBit(column)) == 0) continue;
      mpCheckMark->Compose(mpTarget, mAbsRect.left + GetColumnX(column) - 4, mAbsRect.top + GetRowY(row) + 2, 0, 0,
                           mpCheckMark->mWidth, mpCheckMark->mHeight);
    }
    ++row;
  }
}
