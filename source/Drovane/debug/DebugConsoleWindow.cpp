/*
 * Gives the debug console its desktop window: placing it beside the game, passing the window's
 * messages to the console stored in its user data, and drawing. Keystrokes edit the console's
 * input text or scroll it, and closing only hides. Drawing is deferred: Invalidate posts one
 * WM_PAINT, and Paint then draws the visible lines, the bar and the input line into a surface
 * sized by Layout and presents it. UpdateScrollBars keeps the scroll range in step with the log
 * length and the window height.
 */
#include <algorithm>

#include "Drovane/debug/DebugConsole.h"
#include "platform/display/Display.h"
#include "platform/display/ScreenColours.h"
#include "platform/input/VirtualKeys.h"
#include "platform/window/MessageQueue.h"
#include "platform/window/Window.h"

// The console's desktop window: the lines above an input line, a bar for the position.

using namespace platform;

namespace {

constexpr const char* kConsoleClass = "GUI DEBUG WINDOW";
constexpr uint32_t kConsoleStyle = WS_POPUP | WS_CAPTION | WS_THICKFRAME | 0x00200000;  // and a scroll bar
constexpr int32_t kGameWidth = 640;
constexpr int32_t kGameHeight = 480;
// The least room in which the console's lines still read.
constexpr int32_t kLeastConsoleWidth = 160;
constexpr int32_t kLeastConsoleHeight = 120;
constexpr uint32_t kWhite = 0x00FFFFFF;
constexpr uint32_t kBlack = 0x00000000;
constexpr uint32_t kTrackColour = 0x00C0C0C0;
constexpr uint32_t kThumbColour = 0x00808080;
constexpr int32_t kPageLines = 10;
constexpr int32_t kInputMargin = 2;

// Measured on a context with no surface, and held at 1 at least so that UpdateScrollBars never
// divides by zero.
int32_t LineHeight() { return std::max(DeviceContext(nullptr).LineHeight(), 1); }

}  // namespace

// On a 1024 by 768 desktop the game spans x 192..832, so the 192-wide right strip is chosen. On
// 800 by 600 both side strips are 80 wide and the strip below is 60 high, so the right strip wins
// as the wider. On 640 by 480 every strip is empty, so the fixed strip is returned.
Rect ConsoleWindowBounds(int32_t desktopWidth, int32_t desktopHeight) {
  // The game's window stands centred on the desktop, as the main window places itself.
  const int32_t gameLeft = desktopWidth / 2 - kGameWidth / 2;
  const int32_t gameTop = desktopHeight / 2 - kGameHeight / 2;
  const Rect right{gameLeft + kGameWidth, 0, desktopWidth, desktopHeight};
  const Rect left{0, 0, gameLeft, desktopHeight};
  const Rect below{0, gameTop + kGameHeight, desktopWidth, desktopHeight};
  for (const Rect& room : {right, left}) {
    if (room.Width() >= kLeastConsoleWidth) return room;
  }
  if (below.Height() >= kLeastConsoleHeight) return below;
  // Too little room anywhere: the widest strip beside the game, else (a game that fills the
  // desktop) a strip over its right edge.
  const Rect& wider = right.Width() >= left.Width() ? right : left;
  if (wider.Width() > 0) return wider;
  return {540, 0, 640, desktopHeight};
}

intptr_t DebugConsoleWndProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
  auto* console = static_cast<DebugConsole*>(GetWindowUserData(window));
  // Messages that arrive before CreateConsoleWindow stores the console, or after the destructor
  // clears it, get the default handling.
  if (!console) return DefWindowProc(window, message, wParam, lParam);
  return console->WindowProc(message, wParam, lParam);
}

int DebugConsole::CreateConsoleWindow(const std::string& title) {
  if (mConsoleWindow != kNoWindow) return 0;
  RegisterWindowClass(kConsoleClass, DebugConsoleWndProc);
  const DesktopMode desktop = GetDesktopMode();
  const WindowHandle window =
      CreateWindow(kConsoleClass, title, kConsoleStyle, ConsoleWindowBounds(desktop.width, desktop.height));
  if (window == kNoWindow) return 0;
  mConsoleWindow = window;
  mTitle = title;
  // The console is stored only after creation succeeds. Layout then builds the picture for the
  // client size.
  SetWindowUserData(window, this);
  Layout();
  return 1;
}

intptr_t DebugConsole::WindowProc(uint32_t message, uintptr_t wParam, intptr_t lParam) {
  switch (message) {
    case WM_PAINT: Paint(); return 0;
    case WM_SIZE: Layout(); return 0;
    case WM_CHAR:
      // A character outside the game's set (over 255) types nothing here.
      if (wParam <= 0xFF) OnChar(static_cast<uint8_t>(wParam));
      return 0;
    case WM_KEYDOWN: OnKeyDown(wParam); return 0;
    // The low word is the scroll code. The high word, read as signed 16 bits, is the thumb
    // position used by the thumb codes.
    case WM_VSCROLL: Scroll(wParam & 0xFFFF, static_cast<int16_t>((wParam >> 16) & 0xFFFF)); return 0;
    // The console, its log and its window all survive, so Show can bring the window back.
    case WM_CLOSE: Hide(); return 0;
    default: return DefWindowProc(mConsoleWindow, message, wParam, lParam);
  }
}

void DebugConsole::OnChar(uint8_t character) {
  if (character == '\r' || character == '\n') {
    TypeInput("\n");
  } else if (character == '\b') {
    // Backspace edits the text in place without TypeInput, because removing a character can never
    // complete a line.
    if (!mInputText.empty()) mInputText.pop_back();
    Invalidate();
  } else if (character >= 0x20 && character != 0x7F && mInputText.size() < kMaxInputLine) {
    TypeInput(std::string(1, static_cast<char>(character)));
  }
}

void DebugConsole::OnKeyDown(uintptr_t key) {
  switch (key) {
    case VK_PRIOR: Scroll(SB_PAGEUP, 0); break;
    case VK_NEXT: Scroll(SB_PAGEDOWN, 0); break;
    case VK_UP: Scroll(SB_LINEUP, 0); break;
    case VK_DOWN: Scroll(SB_LINEDOWN, 0); break;
    default: break;
  }
}

void DebugConsole::Layout() {
  const Rect client = GetClientRect(mConsoleWindow);
  MakePicture(client.Width(), client.Height());
  UpdateScrollBars();
  Invalidate();
}

// A view that showed the newest lines keeps following them.
void DebugConsole::UpdateScrollBars() {
  if (mConsoleWindow == kNoWindow) return;
  const int32_t visible = (GetClientRect(mConsoleWindow).Height() - kInputHeight) / LineHeight();
  const int32_t maximum = std::max(static_cast<int32_t>(mLog.size()) - visible, 0);
  // This compares against the old maximum before it is replaced. Both start at 0, so a new window
  // follows the newest line.
  const bool following = mScrollPosition >= mScrollMaximum;
  mScrollMaximum = maximum;
  mScrollPosition = following ? maximum : std::min(mScrollPosition, maximum);
}

void DebugConsole::Scroll(uint32_t code, int32_t position) {
  int32_t next = mScrollPosition;
  switch (code) {
    case SB_LINEUP: next -= 1; break;
    case SB_LINEDOWN: next += 1; break;
    case SB_PAGEUP: next -= kPageLines; break;
    case SB_PAGEDOWN: next += kPageLines; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: next = position; break;
    default: break;
  }
  // Paging up from position 3 gives 0. An unknown code only pulls the position back into range.
  mScrollPosition = std::clamp(next, 0, mScrollMaximum);
  Invalidate();
}

void DebugConsole::Invalidate() {
  // Paint clears the pending flag, so only one WM_PAINT is ever queued. A hidden window posts
  // none.
  if (mConsoleWindow == kNoWindow || mPaintPending || !(GetWindowStyle(mConsoleWindow) & WS_VISIBLE)) return;
  mPaintPending = true;
  PostMessage(mConsoleWindow, WM_PAINT, 0, 0);
}

void DebugConsole::MakePicture(int32_t width, int32_t height) {
  int32_t oldWidth = 0, oldHeight = 0;
  if (mpPicture) mpPicture->GetSize(oldWidth, oldHeight);
  // An unchanged client size keeps the surface. A zero-sized client leaves no picture, and Paint
  // then draws nothing.
  if (mpPicture && oldWidth == width && oldHeight == height) return;
  ReleasePicture();
  if (width > 0 && height > 0) mpPicture = new MemorySurface(width, height, kSurfaceOffscreenPlain | kSurfaceSystemMemory);
}

void DebugConsole::ReleasePicture() {
  if (mpPicture) mpPicture->Release();
  mpPicture = nullptr;
}

void DebugConsole::Paint() {
  // The flag is cleared before any early return, so Invalidate can always post the next paint.
  mPaintPending = false;
  if (!mpPicture) return;
  int32_t width = 0, height = 0;
  mpPicture->GetSize(width, height);
  {
    DeviceContext context(mpPicture);
    if (!context.IsValid()) return;
    context.FillRect({0, 0, width, height}, kWhite);
    context.SetTextColor(kBlack);
    const int32_t lineHeight = LineHeight();
    const int32_t linesBottom = height - kInputHeight;
    // Rows start at the scroll position and stop at the end of the log or once a row's top reaches
    // the input area.
    for (size_t index = static_cast<size_t>(mScrollPosition), row = 0;
         index < mLog.size() && static_cast<int32_t>(row) * lineHeight < linesBottom; ++index, ++row) {
      context.TextOut(0, static_cast<int32_t>(row) * lineHeight, WithoutLineBreak(mLog[index]));
    }
    PaintBar(context, {width - kBarWidth, 0, width, linesBottom});
    PaintInput(context, {0, linesBottom, width, height});
  }
  // Each shown screen colour is split into its bytes from bit 16, bit 8 and bit 0, in that order,
  // to form the table used for presenting.
  const std::array<uint32_t, 256> screen = ShownScreenColours();
  std::array<Rgb, 256> colours{};
  for (size_t i = 0; i < colours.size(); ++i) {
    colours[i] = {static_cast<uint8_t>(screen[i] >> 16), static_cast<uint8_t>(screen[i] >> 8),
                  static_cast<uint8_t>(screen[i])};
  }
  PresentPicture(mConsoleWindow, mpPicture->Pixels(), mpPicture->Pitch(), {width, height}, colours);
}

// The track in light grey and the thumb in grey, at the scroll position within the range.
void DebugConsole::PaintBar(DeviceContext& context, const Rect& area) const {
  context.FillRect(area, kTrackColour);
  const int32_t track = area.Height();
  // With a 400-pixel track and a maximum of 75, 400 / 76 = 5 is raised to 8 pixels. The thumb's
  // top then runs over 392 pixels and reaches 392 at position 75. The 64-bit product keeps the
  // multiplication from overflowing.
  const int32_t thumb = std::max(track / (mScrollMaximum + 1), std::min(track, kBarWidth));
  const int32_t top =
      area.top + (mScrollMaximum > 0 ? static_cast<int32_t>(int64_t{track - thumb} * mScrollPosition / mScrollMaximum) : 0);
  context.FillRect({area.left, top, area.right, top + thumb}, kThumbColour);
}

// A rule along the top, then the typed text; a text too wide shows its end.
void DebugConsole::PaintInput(DeviceContext& context, const Rect& area) const {
  context.FillRect({area.left, area.top, area.right, area.top + 1}, kBlack);
  std::string_view text = mInputText;
  while (!text.empty() && context.GetTextExtent(text).x > area.Width() - 2 * kInputMargin) text.remove_prefix(1);
  context.TextOut(area.left + kInputMargin, area.top + (area.Height() - context.LineHeight()) / 2, text);
}
