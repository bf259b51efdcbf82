/*
 * Keeps a vector of text items and shows the mVisibleLines of them that start at mTopLine, one per
 * line of the font's height, with one selected index or -1. Every selection change goes through
 * SetSelection and every scroll through SetTopLine. Each of them marks the window dirty and
 * notifies the owner, and SetTopLine also pushes the new top line into the optional scroll bar
 * through UpdateScrollBar. The scroll bar is a child that notifies this list, so dragging it comes
 * back through DoCommand into SetTopLine, whose equality test ends the round trip. Insertions and
 * removals keep the selection on its item, and DrawContents paints background, selection bar,
 * lines and frame in that order.
 */
#include "Drovane/toolkit/TextListWindow.h"

#include <algorithm>

#include "Drovane/graphics/BackBuffer.h"
#include "Drovane/text/LanguageStrings.h"
#include "Drovane/toolkit/DispatchBracket.h"
#include "Drovane/toolkit/ScrollBarWindow.h"
#include "platform/input/VirtualKeys.h"

namespace {

// The longest text a string-table load takes.
constexpr size_t kMaxTextLength = 4095;
// The scroll bar's id among the list's children, and its width before its strip loads.
constexpr int32_t kScrollBarId = 1;
// This is only the bar's starting width: its Initialize resizes it to the strip's cell height, and
// PlaceScrollBar then uses the real width.
constexpr int32_t kScrollBarWidth = 16;
// The lines' text starts this far right of the window's left edge.
constexpr int32_t kTextInset = 5;
// A fill index that draws nothing; -1 in a colour setter keeps the old index.
constexpr int32_t kNoFill = -2;
constexpr int32_t kKeepFill = -1;

}  // namespace

TextListWindow::TextListWindow()
    : mBackgroundIndex(WindowColors[kFrameColorEntry]), mSelectionBarIndex(WindowColors[kTextColorEntry]) {
  // The font is made first so the line height and the visible line count can be measured from it.
  mFont.Create();
  MeasureLineHeight();
}

TextListWindow::TextListWindow(const platform::Rect& rect, int32_t id, GraphicWindow* parent,
                               CommandReceiver* notify, int32_t addToParent)
    : GraphicWindow(rect, id, parent, notify, addToParent),
      mBackgroundIndex(WindowColors[kFrameColorEntry]),
      mSelectionBarIndex(WindowColors[kTextColorEntry]) {
  mFont.Create();
  MeasureLineHeight();
}

TextListWindow::~TextListWindow() = default;

int32_t TextListWindow::DoCommand(GraphicWindow*, int32_t senderId, int32_t code, intptr_t value) {
  // The value is the address of the bar's mValue. SetTopLine then updates the bar again but
  // returns at once when the top line already equals that value.
  if (senderId == kScrollBarId && code == kControlChanged && value) SetTopLine(*reinterpret_cast<int32_t*>(value));
  return 0;
}

int32_t TextListWindow::Initialize() {
  // mUserValue also moves the scroll bar one pixel down in PlaceScrollBar.
  SetUserValue(1);
  return GraphicWindow::Initialize();
}

int32_t TextListWindow::OnChar(uint32_t) { return 0; }

int32_t TextListWindow::OnKeyDown(uint32_t key, uint32_t) {
  if (!mVisible) return 0;
  DispatchBracket bracket;
  switch (key) {
    // Up and Down move the selection one item; Page Up and Page Down scroll the view without
    // moving the selection.
    case platform::VK_DOWN: SelectNext(); return 1;
    case platform::VK_UP: SelectPrevious(); return 1;
    case platform::VK_PRIOR: PageUp(); return 1;
    case platform::VK_NEXT: PageDown(); return 1;
    default: return 0;
  }
}

// The owner may close the list from the selection's notification: the bracket keeps it
// alive until the handler is done with it.
int32_t TextListWindow::OnMouseDown(int32_t, int32_t y, int32_t) {
  DispatchBracket bracket;
  const int32_t line = mTopLine + y / LineHeight();
  if (line != mSelectedIndex && IsItem(line)) SetSelection(line);
  AddToInputList(this);
  return 1;
}

int32_t TextListWindow::RemoveItemAt(int32_t index) {
  if (!IsItem(index)) return 0;
  DispatchBracket bracket;
  // This is taken before the erase, while the count still includes the item.
  const bool wasLast = index == GetCount() - 1;
  EraseAt(index);
  // A removal before the selection shifts it down one: selected 2, remove 0, select 1. Removing
  // the selected last item selects the new last one, or -1 when it was the only item. Removing the
  // selected item elsewhere keeps the index, which now names the next item, and sends no
  // notification.
  if (index < mSelectedIndex || (index == mSelectedIndex && wasLast)) SetSelection(mSelectedIndex - 1);
  SetDirty(1, 1);
  UpdateScrollBar();
  return 1;
}

int32_t TextListWindow::RemoveItem(const std::string& text) {
  int32_t index = 0;
  if (!FindItem(index, text)) return 0;
  return RemoveItemAt(index);
}

void TextListWindow::RemoveAllItems() {
  DispatchBracket bracket;
  mItems.clear();
  // The selection is cleared with a notification when there was one; MeasureLineHeight also
  // refreshes the visible line count.
  SetSelection(-1);
  MeasureLineHeight();
}

int32_t TextListWindow::InsertLocalizedString(int32_t stringId, int32_t index) {
  std::string text;
  LoadLanguageString(text, GetLanguageStringId(static_cast<uint32_t>(stringId), 0));
  // A text longer than kMaxTextLength bytes keeps only its first 4095.
  if (text.size() > kMaxTextLength) text.resize(kMaxTextLength);
  return InsertItem(text, index);
}

int32_t TextListWindow::InsertItem(const std::string& text, int32_t index) {
  DispatchBracket bracket;
  const bool wasEmpty = mItems.empty();
  if (index == -1 || index > GetCount()) index = GetCount();
  if (index < 0) index = 0;
  InsertAt(index, text);
  if (wasEmpty) {
    SetSelection(0);
  } else if (index <= mSelectedIndex) {
    SetSelection(mSelectedIndex + 1);
  }
  SetDirty(1, 1);
  UpdateScrollBar();
  return 1;
}

int32_t TextListWindow::FitHeightToLines() {
  // Partial lines are dropped: height 100 with 12-pixel lines gives 8 lines and a new height of
  // 96. mVisibleLines changes only with the resize; an exact fit leaves it as measured.
  const int32_t lines = Height() / LineHeight();
  if (lines * LineHeight() != Height()) {
    Resize(-1, lines * LineHeight());
    mVisibleLines = lines;
  }
  SetDirty(1, 1);
  PlaceScrollBar();
  return 1;
}

int32_t TextListWindow::SetSelection(int32_t index) {
  if (mInSetSelection) return 0;
  // -1 is the one value outside the items that is accepted. Asking for the current index again
  // answers 1 without notifying.
  if (index != -1 && !IsItem(index)) return 0;
  if (index == mSelectedIndex) return 1;
  DispatchBracket bracket;
  mInSetSelection = 1;
  mSelectedIndex = index;
  // Scrolling into view before the notification means the owner sees the top line already
  // adjusted.
  if (index != -1 && !IsLineVisible(index)) EnsureVisible(index);
  SetDirty(1, 1);
  Notify(kControlChanged, reinterpret_cast<intptr_t>(&mSelectedIndex));
  mInSetSelection = 0;
  return 1;
}

int32_t TextListWindow::GetSelection() const { return mSelectedIndex; }

void TextListWindow::SetSorted() {
  if (mSorted) return;
  mSorted = 1;
  Sort();
}

void TextListWindow::Sort() {
  const bool hadSelection = IsItem(mSelectedIndex);
  // The selected text is copied before sorting because its index may change.
  const std::string selected = hadSelection ? mItems[static_cast<size_t>(mSelectedIndex)] : std::string();
  // std::string ordering compares bytes, and stable_sort keeps equal texts in their old order.
  if (mItems.size() >= 2) std::stable_sort(mItems.begin(), mItems.end());
  SetDirty(1, 1);
  int32_t index = 0;
  // FindItem returns the first equal text, so with duplicates the first of them becomes selected.
  // SetSelection notifies only if the index moved.
  if (hadSelection && FindItem(index, selected)) SetSelection(index);
}

int32_t TextListWindow::SelectPrevious() {
  // When nothing or the first item is selected there is nothing above to move to.
  if (mItems.empty() || mSelectedIndex < 1) return 0;
  SetSelection(mSelectedIndex - 1);
  return 1;
}

int32_t TextListWindow::SelectNext() {
  // With no selection, -1 + 1 selects the first item.
  if (mItems.empty() || mSelectedIndex == GetCount() - 1) return 0;
  SetSelection(mSelectedIndex + 1);
  return 1;
}

int32_t TextListWindow::SelectByFirstChar(char character) {
  for (size_t index = 0; index < mItems.size(); ++index) {
    // The first characters are compared byte for byte, so case matters; empty items are skipped.
    if (!mItems[index].empty() && mItems[index][0] == character) {
      SetSelection(static_cast<int32_t>(index));
      return 1;
    }
  }
  return 0;
}

int32_t TextListWindow::ScrollToTop() {
  if (!mItems.empty()) SetTopLine(0);
  return 0;
}

int32_t TextListWindow::ScrollToBottom() {
  // With 20 items and 5 visible lines the top goes to 15, so the last item is on the bottom line.
  if (!mItems.empty()) SetTopLine(GetCount() > mVisibleLines ? GetCount() - mVisibleLines : 0);
  return 1;
}

int32_t TextListWindow::PageUp() {
  if (!mItems.empty()) SetTopLine(std::max(mTopLine - (mVisibleLines - 1), 0));
  return 1;
}

int32_t TextListWindow::PageDown() {
  if (!mItems.empty() && mTopLine < GetCount() - mVisibleLines) SetTopLine(mTopLine + mVisibleLines - 1);
  return 1;
}

bool TextListWindow::IsLineVisible(int32_t index) const {
  return index >= mTopLine && index < mTopLine + mVisibleLines;
}

void TextListWindow::EnsureVisible(int32_t index) {
  DispatchBracket bracket;
  if (index < mTopLine) SetTopLine(index);
  // An item below the view lands on the bottom line: top 0, 5 visible lines and item 7 give top 3.
  if (index > mTopLine + mVisibleLines - 1) SetTopLine(index - (mVisibleLines - 1));
  SetDirty(1, 1);
  UpdateScrollBar();
}

void TextListWindow::SetTopLine(int32_t line) {
  if (line == mTopLine) return;
  DispatchBracket bracket;
  // With 20 items and 5 visible lines the top stays within 0..15; a list no longer than the view
  // always has top 0.
  mTopLine = std::max(std::min(line, GetCount() - mVisibleLines), 0);
  SetDirty(1, 1);
  // The bar is updated before the owner hears of the change.
  UpdateScrollBar();
  Notify(kListTopLineChanged, reinterpret_cast<intptr_t>(&mTopLine));
}

int32_t TextListWindow::GetCount() const { return static_cast<int32_t>(mItems.size()); }

int32_t TextListWindow::GetTopLine() const { return mTopLine; }

void TextListWindow::SetFilled(int32_t filled) {
  // These are fixed palette indexes when filled; kNoFill makes DrawContents skip both fills.
  mBackgroundIndex = filled ? 255 : kNoFill;
  mSelectionBarIndex = filled ? 0 : kNoFill;
}

void TextListWindow::SetFillColors(int32_t backgroundIndex, int32_t selectionBarIndex) {
  if (backgroundIndex != kKeepFill) mBackgroundIndex = backgroundIndex;
  if (selectionBarIndex != kKeepFill) mSelectionBarIndex = selectionBarIndex;
}

void TextListWindow::SetColors(const uint32_t* textColor, const uint32_t* selectedTextColor) {
  if (textColor) mTextColor = *textColor;
  if (selectedTextColor) mSelectedTextColor = *selectedTextColor;
}

void TextListWindow::SetFontAttributes(int32_t height, int32_t width, uint32_t flags) {
  mFont.SetAttributes(height, width, flags);
  MeasureLineHeight();
  SetDirty(1, 1);
}

int32_t TextListWindow::AddScrollBars(int32_t vertical, int32_t, const char* imageFileName) {
  // Only a vertical bar is made, and only one: the child id lookup stops a second.
  if (!vertical || FindChild(kScrollBarId)) return 1;
  // The list is both parent and notify target, so the bar's changes reach DoCommand. The bar is a
  // child, and RemoveScrollBars deletes it through DeleteChild.
  mpVerticalScrollBar =
      new ScrollBarWindow({Width() - kScrollBarWidth, 0, Width(), Height()}, kScrollBarId, 1, this, this, 1,
                          imageFileName);
  // Initialize loads the strip and resizes the bar to one cell wide before PlaceScrollBar uses its
  // width.
  mpVerticalScrollBar->Initialize();
  UpdateScrollBar();
  PlaceScrollBar();
  return 1;
}

void TextListWindow::RemoveScrollBars(int32_t vertical, int32_t) {
  if (!vertical || !mpVerticalScrollBar) return;
  DeleteChild(mpVerticalScrollBar);
  mpVerticalScrollBar = nullptr;
}

// A font that cannot be measured keeps the old line height.
void TextListWindow::MeasureLineHeight() {
  int32_t width = 0;
  int32_t height = 0;
  // MeasureText with no text gives the font's line height.
  if (!mFont.MeasureText(nullptr, &width, &height)) return;
  mLineHeight = height;
  // Only whole lines count: height 100 with 12-pixel lines gives 8.
  mVisibleLines = Height() / LineHeight();
}

int32_t TextListWindow::GetItemRef(int32_t index, std::string*& item) {
  if (!IsItem(index)) return 0;
  // The pointer points into the vector, so any later insertion or removal can leave it dangling.
  item = &mItems[static_cast<size_t>(index)];
  return 1;
}

int32_t TextListWindow::GetItemText(int32_t index, std::string& text) const {
  if (IsItem(index)) text = mItems[static_cast<size_t>(index)];
  return 0;
}

int32_t TextListWindow::FindItem(int32_t& index, const std::string& text) const {
  // A linear search for an exact, case-sensitive match.
  auto found = std::find(mItems.begin(), mItems.end(), text);
  if (found == mItems.end()) return 0;
  index = static_cast<int32_t>(found - mItems.begin());
  return 1;
}

int32_t TextListWindow::EraseAt(int32_t index) {
  if (mItems.empty()) return 0;
  if (!IsItem(index)) index = GetCount() - 1;
  mItems.erase(mItems.begin() + index);
  return 1;
}

int32_t TextListWindow::InsertAt(int32_t index, const std::string& text) {
  if (!IsItem(index)) index = GetCount();
  mItems.insert(mItems.begin() + index, text);
  return 1;
}

int32_t TextListWindow::SetItemText(int32_t index, const std::string& text) {
  if (!IsItem(index)) return 0;
  // The text is replaced in place; a sorted list is not sorted again.
  mItems[static_cast<size_t>(index)] = text;
  SetDirty(1, 1);
  return 1;
}

// A list lower than one line still counts one line, so the page count has a divisor.
void TextListWindow::UpdateScrollBar() {
  if (!mpVerticalScrollBar) return;
  const int32_t visibleLines = std::max(mVisibleLines, 1);
  // With 20 items and 5 visible lines the range is 15. Line steps of 15 make each arrow move one
  // line, and page steps of 20 / 5 + 1 = 5 make each track click move 15 / 5 = 3 lines.
  const int32_t range = std::max(GetCount() - visibleLines, 0);
  // The range is set before the value, so SetValue clamps the top line into the new range. When
  // every item is in view the range is 0, and SetSteps ignores the line count of 0 and keeps the
  // old counts.
  mpVerticalScrollBar->SetMinimum(0);
  mpVerticalScrollBar->SetMaximum(range);
  mpVerticalScrollBar->SetSteps(range, GetCount() / visibleLines + 1);
  mpVerticalScrollBar->SetValue(mTopLine);
}

void TextListWindow::PlaceScrollBar() {
  if (!mpVerticalScrollBar) return;
  // The bar sits one pixel down when the frame is drawn, and is one pixel shorter than the list.
  mpVerticalScrollBar->MoveTo(Width() - mpVerticalScrollBar->Width(), mUserValue ? 1 : 0);
  mpVerticalScrollBar->Resize(-1, Height() - 1);
}

int32_t TextListWindow::DrawContents() {
  if (!mVisible) return 0;
  if (!mpTarget) return 1;
  // The background goes first, then the selection bar, then the text on top, then the frame; each
  // fill is skipped at kNoFill.
  if (mBackgroundIndex != kNoFill) mpTarget->FillRect(static_cast<uint32_t>(mBackgroundIndex), &mAbsRect);
  if (IsItem(mSelectedIndex) && IsLineVisible(mSelectedIndex) && mSelectionBarIndex != kNoFill) {
    // LineRect takes a visible line, so the item index is made relative to the top line.
    const platform::Rect bar = LineRect(mSelectedIndex - mTopLine);
    mpTarget->FillRect(static_cast<uint32_t>(mSelectionBarIndex), &bar);
  }
  DrawLines();
  if (mUserValue) DrawFrame(nullptr);
  return 1;
}

// A line stops at the scroll bar: a long line's end would show through its track.
platform::Rect TextListWindow::LineRect(int32_t line) const {
  const int32_t top = mAbsRect.top + mLineHeight * line;
  const int32_t right = mpVerticalScrollBar ? mAbsRect.right - mpVerticalScrollBar->Width() : mAbsRect.right;
  return {mAbsRect.left, top, right, std::min(top + mLineHeight, mAbsRect.bottom)};
}

void TextListWindow::DrawLines() {
  mpTarget->mTextColor = mTextColor;
  // Stops at the last visible line or the last item, whichever comes first.
  for (int32_t line = 0; line < mVisibleLines && mTopLine + line < GetCount(); ++line) {
    const int32_t index = mTopLine + line;
    const platform::Rect box = LineRect(line);
    int32_t left = box.left + kTextInset;
    int32_t top = box.top;
    int32_t right = box.right;
    int32_t bottom = box.bottom;
    // The colour is switched for the selected line only and reset right after, so the following
    // lines draw in the normal colour.
    if (index == mSelectedIndex) mpTarget->mTextColor = mSelectedTextColor;
    mpTarget->DrawBufferText(mItems[static_cast<size_t>(index)].c_str(), mTextOptions, &left, &top, &right, &bottom,
                             &mFont);
    mpTarget->mTextColor = mTextColor;
  }
}
