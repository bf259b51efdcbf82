/*
 * Draws a keyboard picture whose key regions come from per-language hot-spot resources: one main
 * block and two numeric-pad sets, with the Num Lock state choosing the pad. Initialize loads the
 * regions and reads the lock states. Draw repaints only when the window is dirty or a lock key
 * changed; it puts the lamps into the image first, then fills the owner-coloured keys and draws
 * names or symbols into the target. Real key presses, and mouse events over a region, go to the
 * owner as notifications whose value points to a local, so the owner must read it during the call.
 * Drawing and hit testing both walk Regions(), main block first.
 */
#include "screens/options/KeyboardPanel.h"

#include "Drovane/graphics/BackBuffer.h"
#include "Drovane/files/HotSpotList.h"
#include "Drovane/input/KeyCharacters.h"
#include "Drovane/text/LanguageStrings.h"
#include "Drovane/text/Languages.h"
#include "StringIds.h"
#include "platform/input/VirtualKeys.h"
#include "screens/options/CommandAndKeyNames.h"
#include "screens/options/ControlsPicture.h"

using namespace platform;

namespace {

constexpr const char* kLightsPicture = "keylight.bmp";
constexpr const char* kSymbolsPicture = "nontext.bmp";
// "keylight.bmp": the lit lamp, then the dark one; each 5 x 8.
constexpr int32_t kLampWidth = 5;
constexpr int32_t kLampHeight = 8;
// The lit lamp is x 0..5 of the lights picture and the dark one x 5..10.
constexpr Rect kLampOn{0, 0, kLampWidth, kLampHeight};
constexpr Rect kLampOff{kLampWidth, 0, 2 * kLampWidth, kLampHeight};
constexpr int32_t kNumLockLampX = 452, kCapsLockLampX = 468, kScrollLockLampX = 484, kLampY = 30;
// "nontext.bmp": ten symbols of 13 x 10 side by side.
constexpr int32_t kSymbolWidth = 13;
constexpr int32_t kSymbolHeight = 10;
constexpr int32_t kSymbols = 10;

constexpr int32_t kLabelFontHeight = 10;
// Used for a key the owner gave no colour to.
constexpr uint32_t kLabelColor = 0x000000;
// Labels start just inside the key's edge.
constexpr int32_t kLabelInsetX = 2;
constexpr int32_t kLabelInsetY = 1;

// Keys whose names are longer than their keys on the picture, and their short names' strings.
struct ShortKeyName {
  int32_t key;
  uint32_t stringId;
};
// Consulted only by LabelFor, and only after a key's full name has measured larger than its label
// area.
constexpr ShortKeyName kShortKeyNames[] = {
    {VK_CLEAR, kStringShortClear},   {VK_DELETE, kStringShortDelete},     {VK_HOME, kStringShortHome},
    {VK_INSERT, kStringShortInsert}, {VK_NUMLOCK, kStringShortNumLock},   {VK_NEXT, kStringShortPageDown},
    {VK_PRIOR, kStringShortPageUp},  {VK_PAUSE, kStringShortPause},       {VK_SNAPSHOT, kStringShortPrintScreen},
    {VK_SCROLL, kStringShortScrollLock},
};

// The symbol's column in "nontext.bmp", or -1 for a key drawn without one.
int32_t SymbolColumn(int32_t key) {
  // Shift shares Up's column (1) and Backspace shares Left's (2), so each pair draws the same
  // symbol; for example VK_DIVIDE gives column 6, which is x 78..91 of the symbols picture.
  switch (key) {
    case VK_TAB: return 0;
    case VK_SHIFT:
    case VK_UP: return 1;
    case VK_BACK:
    case VK_LEFT: return 2;
    case VK_RETURN: return 3;
    case VK_DOWN: return 4;
    case VK_RIGHT: return 5;
    case VK_DIVIDE: return 6;
    case VK_MULTIPLY: return 7;
    case VK_SUBTRACT: return 8;
    case VK_ADD: return 9;
    default: return -1;
  }
}

}  // namespace

KeyboardPanel::KeyboardPanel(const Rect& rect, int32_t id, GraphicWindow* parent, CommandReceiver* notify,
                             int32_t addToParent)
    : GraphicWindow(kPicture, rect, id, parent, notify, addToParent, -1) {}

KeyboardPanel::~KeyboardPanel() = default;

int32_t KeyboardPanel::Initialize() {
  GraphicWindow::Initialize();
  // Reading the locks after loading the regions means the first NeedsRedraw compares against the
  // live state, and CurrentPad picks the pad that matches the real Num Lock.
  LoadKeyRegions(mMainBlock, kMainBlockRegions);
  LoadKeyRegions(mPadOn, kPadOnRegions);
  LoadKeyRegions(mPadOff, kPadOffRegions);
  ReadLocks();
  AddToInputList(this);
  CreateImage(1);
  return 1;
}

// Regions exist for language 1 only; every other language shows its keys.
void KeyboardPanel::LoadKeyRegions(std::list<HotSpot>& list, uint32_t base) {
  const int32_t language = CurrentLanguage();
  // A successful load of the current language's resource ends here; language 1 is the fallback, so
  // when language 1 itself fails there is no second try. For example, language 3 with base 200
  // tries 203, then 201.
  if (LoadHotSpots(list, base + static_cast<uint32_t>(language)) || language == 1) return;
  LoadHotSpots(list, base + 1);
}

KeyboardPanel::LockStates KeyboardPanel::ReadLockStates() {
  // Static, and queried from the system on each call, so NeedsRedraw sees a lock toggled on the
  // real keyboard without any key event.
  return {IsKeyToggled(VK_NUMLOCK), IsKeyToggled(VK_CAPITAL), IsKeyToggled(VK_SCROLL)};
}

void KeyboardPanel::ReadLocks() { mLocks = ReadLockStates(); }

CBackBuffer* KeyboardPanel::CreateImage(int32_t sizeFromImage) {
  CBackBuffer* image = GraphicWindow::CreateImage(sizeFromImage);
  // Each picture is loaded once and kept until DestroyImage. The lights picture is 10 x 8, holding
  // both lamps.
  if (!mpLights) mpLights = LoadControlsPicture(kLightsPicture, 2 * kLampWidth, kLampHeight, -1);
  if (!mpSymbols)
    mpSymbols = LoadControlsPicture(kSymbolsPicture, kSymbols * kSymbolWidth, kSymbolHeight, defaultTransparentIndex);
  return image;
}

void KeyboardPanel::DestroyImage() {
  GraphicWindow::DestroyImage();
  mpLights.reset();
  mpSymbols.reset();
}

// A changed Num Lock both relights a lamp and swaps the pad regions, which is why a lock change
// alone forces a full redraw.
bool KeyboardPanel::NeedsRedraw() const { return mDirty || !(ReadLockStates() == mLocks); }

int32_t KeyboardPanel::Draw() {
  if (!mVisible) return 0;
  if (!NeedsRedraw()) return 1;
  SetDirty(0, 1);
  // The locks are read before anything is drawn, so the lamps and the pad that Regions() returns
  // agree. The lamps go into the image before ComposeImage copies it out; the colours and labels
  // go onto the target afterwards, so they lie on top.
  ReadLocks();
  DrawLockLights();
  ComposeImage();
  DrawKeyColors();
  DrawKeyLabels();
  return 1;
}

void KeyboardPanel::DrawLockLights() {
  if (!mpLights || !mpImage) return;
  const std::pair<int32_t, bool> lamps[] = {
      {kNumLockLampX, mLocks.numLock}, {kCapsLockLampX, mLocks.capsLock}, {kScrollLockLampX, mLocks.scrollLock}};
  // Each lamp takes the lit or the dark half of the lights picture at its fixed x on row 30.
  for (const auto& [x, on] : lamps) mpLights->ComposeAtPoint(mpImage, {x, kLampY}, on ? kLampOn : kLampOff);
}

void KeyboardPanel::DrawKeyColors() {
  if (!mpTarget) return;
  for (const HotSpot* region : Regions()) {
    const KeyColor* color = ColorOf(static_cast<int32_t>(region->GetId()));
    // A key without an owner colour keeps the face the picture gives it.
    if (!color) continue;
    const Rect rect = TargetRect(*region);
    mpTarget->FillRect(static_cast<uint32_t>(color->colorIndex), &rect);
  }
}

void KeyboardPanel::DrawKeyLabels() {
  if (!mpTarget) return;
  // The font is built once, from the current language's face on the first draw, and reused by
  // every later draw.
  if (!mpLabelFont) {
    std::string face;
    GetFontFaceForLanguage(CurrentLanguage(), 0, face);
    mpLabelFont = std::make_unique<GdiFont>(face, kLabelFontHeight, 0, 0, 1);
  }
  for (const HotSpot* region : Regions()) {
    const int32_t key = static_cast<int32_t>(region->GetId());
    Rect rect = TargetRect(*region);
    Rect symbol;
    // Symbol keys get no text; when the symbols picture is missing they are left as the picture
    // shows them. The symbol is placed at the key's top-left corner.
    if (!HasTextLabel(key)) {
      if (mpSymbols && GetSymbolRect(key, symbol)) mpSymbols->ComposeAtPoint(mpTarget, {rect.left, rect.top}, symbol);
      continue;
    }
    rect.left += kLabelInsetX;
    // The inset rectangle is the one LabelFor measures against, so the fit test matches where the
    // text goes.
    rect.top += kLabelInsetY;
    const KeyColor* color = ColorOf(key);
    mpTarget->mTextColor = color ? color->labelColor : kLabelColor;
    const std::string name = LabelFor(key, rect);
    mpTarget->DrawBufferText(name.c_str(), -1, 0, &rect, mpLabelFont.get());
  }
}

int32_t KeyboardPanel::OnKeyDown(uint32_t key, uint32_t) {
  if (!mVisible) return 0;
  int32_t virtualKey = static_cast<int32_t>(key);
  // The value points to a local, valid only while Notify runs.
  Notify(kPanelKeyPressed, reinterpret_cast<intptr_t>(&virtualKey));
  return 1;
}

int32_t KeyboardPanel::OnKeyUp(uint32_t key, uint32_t) {
  if (!mVisible) return 0;
  int32_t virtualKey = static_cast<int32_t>(key);
  Notify(kPanelKeyReleased, reinterpret_cast<intptr_t>(&virtualKey));
  return 1;
}

int32_t KeyboardPanel::OnMouseDown(int32_t x, int32_t y, int32_t buttons) {
  // Clicking the picture makes the panel take the keyboard, so later real key presses come here.
  AddToInputList(this);
  return ReportMouse(kPanelKeyClicked, x, y, buttons);
}

int32_t KeyboardPanel::OnMouseUp(int32_t x, int32_t y, int32_t buttons) {
  return ReportMouse(kPanelKeyMouseUp, x, y, buttons);
}

int32_t KeyboardPanel::OnMouseMove(int32_t x, int32_t y) { return ReportMouse(kPanelKeyMouseMove, x, y, 0); }

int32_t KeyboardPanel::ReportMouse(int32_t code, int32_t x, int32_t y, int32_t buttons) {
  // Holds the key (filled in by KeyAtPoint) and then the buttons. A point over no key is not
  // reported, but still returns 1.
  int32_t keyAndButtons[2] = {0, buttons};
  if (KeyAtPoint(x, y, keyAndButtons[0])) Notify(code, reinterpret_cast<intptr_t>(keyAndButtons));
  return 1;
}

bool KeyboardPanel::HasKey(int32_t key) const {
  for (const HotSpot* region : Regions())
    if (static_cast<int32_t>(region->GetId()) == key) return true;
  return false;
}

bool KeyboardPanel::KeyAtPoint(int32_t x, int32_t y, int32_t& key) const {
  // The first hit wins: main-block keys take precedence over the pad.
  for (const HotSpot* region : Regions()) {
    if (!region->HitTest(x, y)) continue;
    key = static_cast<int32_t>(region->GetId());
    return true;
  }
  return false;
}

std::string KeyboardPanel::GetKeyName(int32_t language, int32_t key) const {
  return LocalizedString(KeyNameString(key), language);
}

// The key's name, or its short name where the name would not be whole on the key.
std::string KeyboardPanel::LabelFor(int32_t key, const Rect& area) const {
  // Language 0 means the current language. The text is measured with kTextMeasure into a copy of
  // the area; the full name is kept when it fits in both width and height. Otherwise the short
  // name is used if the key has one, and the full name if it does not.
  std::string name = GetKeyName(0, key);
  Rect extent = area;
  mpTarget->DrawBufferText(name.c_str(), -1, kTextMeasure, &extent, mpLabelFont.get());
  if (extent.Width() <= area.Width() && extent.Height() <= area.Height()) return name;
  for (const ShortKeyName& entry : kShortKeyNames)
    if (entry.key == key) return LocalizedString(entry.stringId);
  return name;
}

// Space has no SymbolColumn entry, so it is excluded here and handled by GetSymbolRect.
bool KeyboardPanel::HasTextLabel(int32_t key) const { return key != VK_SPACE && SymbolColumn(key) < 0; }

bool KeyboardPanel::GetSymbolRect(int32_t key, Rect& rect) const {
  if (key == VK_SPACE) {
    rect = {0, 0, 1, 1};
    return true;
  }
  const int32_t column = SymbolColumn(key);
  if (column < 0) return false;
  // For example, Enter (column 3) gives x 39..52, y 0..10.
  rect = {column * kSymbolWidth, 0, (column + 1) * kSymbolWidth, kSymbolHeight};
  return true;
}

// Rebuilt on each call; the pad follows mLocks from the last read, so hit tests use the pad that
// was last drawn.
std::vector<const HotSpot*> KeyboardPanel::Regions() const {
  std::vector<const HotSpot*> regions;
  for (const HotSpot& region : mMainBlock) regions.push_back(&region);
  for (const HotSpot& region : CurrentPad()) regions.push_back(&region);
  return regions;
}

const KeyColor* KeyboardPanel::ColorOf(int32_t key) const {
  for (const KeyColor& color : mKeyColors)
    if (color.key == key) return &color;
  return nullptr;
}

Rect KeyboardPanel::TargetRect(const HotSpot& region) const {
  Rect bounds;
  region.GetBounds(bounds);
  // The region's bounds are relative to the panel; adding mAbsRect's top-left corner moves them
  // into target coordinates.
  return {bounds.left + mAbsRect.left, bounds.top + mAbsRect.top, bounds.right + mAbsRect.left,
          bounds.bottom + mAbsRect.top};
}
