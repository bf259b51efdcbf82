/*
 * Builds a modal menu from a MenuDescription: a picture, an optional title and a column of text
 * items drawn into the menu's own picture, one of them highlighted. Initialize must run after
 * construction. It loads the click sound, makes the title and the items, and sets the click
 * volume. Arrow and paging keys, typed initials and pointer moves all go through SelectItem, which
 * recolours the old and new item, marks the window dirty and plays the click. Enter, or a click on
 * the item already highlighted, goes through Activate, which notifies the owner with kMenuChosen.
 * Items live in mItems and are deleted by the destructor; the title is made as a child but is not
 * stored there.
 */
#include "screens/menus/MenuWindow.h"

#include <string>

#include "Drovane/files/DataPaths.h"
#include "Drovane/toolkit/TextWindow.h"
#include "platform/input/VirtualKeys.h"
#include "sound/SoundEffects.h"

namespace {

constexpr const char* kClickFile = "menu.wav";
constexpr int kNoLoop = 0;
constexpr int kRestartWhenPlaying = 1;
constexpr uint32_t kTextCentred = 1;

}  // namespace

MenuWindow::MenuWindow(const MenuDescription& description, int32_t id, GraphicWindow* parent, CommandReceiver* notify,
                       int32_t addToParent)
    : GraphicWindow(description.picture.c_str(), description.rect, id, parent, notify, addToParent,
                    description.transparentIndex),
      mDescription(description) {
  // Registration happens at construction, before Initialize, so the menu is the modal window and
  // the key taker from the moment it exists.
  AddToModalList(this);
  AddToInputList(this);
}

MenuWindow::~MenuWindow() {
  // mItems holds owning raw pointers to the item texts made in AddItems.
  for (TextWindow* item : mItems) delete item;
  mItems.clear();
  mClick.Unload();
}

int32_t MenuWindow::Initialize() {
  GraphicWindow::Initialize();
  LoadClick();
  AddTitle();
  AddItems();
  // The volume is set after LoadClick. SelectItem sets it again before each click, so a change to
  // the master volume applies to the next click.
  mClick.SetVolume(MasterEffectVolume());
  return 0;
}

void MenuWindow::LoadClick() {
  std::string path;
  // Without a sound path the method returns and mClick is left with no file.
  if (!gDataPaths.GetPathString(kDataSound, 0, kClickFile, path)) return;
  mClick.SetFile(path, kLoadStreamedIfLarge);
  mClick.Load();
}

void MenuWindow::AddTitle() {
  if (mDescription.titleString == -1) return;
  const MenuDescription& d = mDescription;
  // A centred title spans the whole width from x 0, so centring uses the menu's full width. For
  // example, titleTop 20 with font size 24 gives the rows 20 to 44.
  const int32_t left = d.titleCentred ? 0 : d.titleLeft;
  auto* title = new TextWindow({left, d.titleTop, Width(), d.titleTop + d.titleFontSize}, 0, d.titleString, this,
                               this, 1);
  title->SetFontAttributes(d.titleFontSize, 0, 0);
  if (d.titleCentred) title->SetTextOptions(kTextCentred);
}

// An item's first rectangle runs to the menu's right and bottom edges, so sizing it to its
// text never wraps it.
void MenuWindow::AddItems() {
  if (mDescription.firstItemString == -1) return;
  const MenuDescription& d = mDescription;
  for (int32_t i = 0; i < d.itemCount; ++i) {
    const platform::Point at = GetItemPosition(i);
    // Item i has id i and string firstItemString + i; for example, 300 with three items gives 300,
    // 301 and 302.
    auto* item = new TextWindow({at.x, at.y, Width(), Height()}, i, d.firstItemString + i, this, this, 0);
    item->SetFontAttributes(d.itemFontSize, d.itemFontWidth, 0);
    // mSelected starts at 0, so the first item starts highlighted.
    item->SetTextColor(i == mSelected ? &d.highlightColor : &d.normalColor);
    item->SizeToText();
    mItems.push_back(item);
  }
}

CBackBuffer* MenuWindow::CreateImage(int32_t sizeFromImage) {
  CBackBuffer* image = GraphicWindow::CreateImage(sizeFromImage);
  // The base runs first, so the new picture exists when the items recompute their absolute
  // rectangles.
  RetargetItems();
  return image;
}

void MenuWindow::DestroyImage() {
  GraphicWindow::DestroyImage();
  RetargetItems();
}

void MenuWindow::RetargetItems() {
  for (TextWindow* item : mItems) item->UpdateAbsoluteRect();
}

int32_t MenuWindow::DrawContents() {
  for (TextWindow* item : mItems) item->DrawContents();
  return 1;
}

int32_t MenuWindow::SelectItem(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(mItems.size()) || index == mSelected) return 0;
  // mSelected is always a valid index here. It starts at 0 and only takes indices that passed the
  // check above, and with no items every index fails that check.
  mItems[static_cast<size_t>(mSelected)]->SetTextColor(&mDescription.normalColor);
  mItems[static_cast<size_t>(index)]->SetTextColor(&mDescription.highlightColor);
  mSelected = index;
  SetDirty(1, 0);
  mClick.SetVolume(MasterEffectVolume());
  mClick.Play(kNoLoop, kRestartWhenPlaying);
  return 1;
}

int32_t MenuWindow::Activate(int32_t index) {
  // The choice is the index shifted by firstChoice; for example, firstChoice 10 and index 2 report
  // 12. The number is kept in a member so the pointer sent with the notice stays valid after this
  // returns.
  mReportedChoice = index + mDescription.firstChoice;
  Notify(kMenuChosen, reinterpret_cast<intptr_t>(&mReportedChoice));
  return 1;
}

bool MenuWindow::ItemAtPoint(int32_t& index, int32_t x, int32_t y) const {
  for (size_t i = 0; i < mItems.size(); ++i) {
    const platform::Rect& r = mItems[i]->mRect;
    // Rectangles are half-open, and the first item that matches wins.
    if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) {
      index = static_cast<int32_t>(i);
      return true;
    }
  }
  return false;
}

platform::Point MenuWindow::GetItemPosition(int32_t index) const {
  // Rows are evenly spaced; for example, itemTop 100 with spacing 40 puts index 2 at y 180.
  return {mDescription.itemLeft, mDescription.itemSpacing * index + mDescription.itemTop};
}

int32_t MenuWindow::OnKeyDown(uint32_t key, uint32_t) {
  const int32_t count = static_cast<int32_t>(mItems.size());
  // With no items only Esc goes on, which keeps the modulo below from dividing by zero.
  if (count == 0 && key != platform::VK_ESCAPE) return 0;
  switch (key) {
    case platform::VK_DOWN:
    // Down and PageDown wrap: with 3 items, 2 goes to 0.
    case platform::VK_NEXT: SelectItem((mSelected + 1) % count); return 1;
    // Up wraps the other way: (0 + 3 - 1) % 3 = 2.
    case platform::VK_UP: SelectItem((mSelected + count - 1) % count); return 1;
    case platform::VK_PRIOR:
      // PageUp does not wrap. On the first item it leaves the key unhandled.
      if (mSelected == 0) return 0;
      SelectItem(mSelected - 1);
      return 1;
    case platform::VK_HOME: SelectItem(0); return 1;
    case platform::VK_END: SelectItem(count - 1); return 1;
    case platform::VK_RETURN: Activate(mSelected); return 1;
    case platform::VK_ESCAPE: Notify(kMenuCancelled, 0); return 1;
    default: return 0;
  }
}

int32_t MenuWindow::OnChar(uint32_t character) {
  for (size_t i = 0; i < mItems.size(); ++i) {
    const std::string& text = mItems[i]->mCaption;
    // The caption's first byte is compared exactly with the character code, so the match is
    // case-sensitive. The result is 1 even when the item is already highlighted and SelectItem
    // does nothing.
    if (!text.empty() && static_cast<uint8_t>(text[0]) == character) {
      SelectItem(static_cast<int32_t>(i));
      return 1;
    }
  }
  return 0;
}

int32_t MenuWindow::OnMouseMove(int32_t x, int32_t y) {
  int32_t index = 0;
  if (ItemAtPoint(index, x, y)) SelectItem(index);
  // The move counts as handled even away from every item.
  return 1;
}

int32_t MenuWindow::OnMouseDown(int32_t x, int32_t y, int32_t) {
  int32_t index = 0;
  if (!ItemAtPoint(index, x, y)) return 1;
  // This is read before SelectItem changes mSelected. A first click only highlights the item; a
  // click on the item already highlighted activates it.
  const bool wasSelected = index == mSelected;
  SelectItem(index);
  if (wasSelected) Activate(index);
  return 1;
}
