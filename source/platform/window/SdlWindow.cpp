#include <SDL.h>

#include <map>

#include "platform/display/Display.h"
#include "platform/window/NativeWindow.h"
#include "platform/system/MainThreadCalls.h"
#include "platform/display/SdlPresenter.h"
#include "platform/input/SdlEventTranslator.h"

namespace platform {
namespace {

class SdlWindow;

// SDL's window ids to our windows, for routing events. Never destroyed: a window still open at exit
// is closed by the window table's own teardown, which may run after this file's statics are gone.
std::map<uint32_t, SdlWindow*>& WindowsById() {
  static auto* windows = new std::map<uint32_t, SdlWindow*>;
  return *windows;
}
SdlEventTranslator gTranslator;

// A window on the display. Until the game presents pictures into it, it shows the black
// of an empty screen; after that the last picture, also when it is uncovered or moved.
class SdlWindow : public NativeWindow {
public:
  SdlWindow(WindowHandle handle, SDL_Window* window, const Rect& bounds)
      : mHandle(handle), mWindow(window), mPicture{bounds.Width(), bounds.Height()} {
    // A presenting frame waits for the display's refresh, which paces the game.
    mPresenter = CreateSdlPresenter(mWindow);
    WindowsById()[SDL_GetWindowID(mWindow)] = this;
  }
  ~SdlWindow() override {
    WindowsById().erase(SDL_GetWindowID(mWindow));
    mPresenter.reset();
    SDL_DestroyWindow(mWindow);
  }

  void Show() override {
    SDL_ShowWindow(mWindow);
    Redisplay();
  }
  void Hide() override { SDL_HideWindow(mWindow); }
  void Raise() override { SDL_RaiseWindow(mWindow); }
  void SetBounds(const Rect& bounds) override {
    mPicture = {bounds.Width(), bounds.Height()};
    SDL_SetWindowPosition(mWindow, bounds.left, bounds.top);
    SDL_SetWindowSize(mWindow, bounds.Width(), bounds.Height());
  }
  Point Position() const override {
    Point position;
    SDL_GetWindowPosition(mWindow, &position.x, &position.y);
    return position;
  }
  Point PixelSize() const override {
    Point size;
    SDL_GetWindowSize(mWindow, &size.x, &size.y);
    return size;
  }
  void SetFrame(bool decorated, bool resizable) override {
    SDL_SetWindowBordered(mWindow, decorated ? SDL_TRUE : SDL_FALSE);
    SDL_SetWindowResizable(mWindow, resizable ? SDL_TRUE : SDL_FALSE);
  }
  void SetSizeLimits(Point minimum, Point maximum) override {
    SDL_SetWindowMinimumSize(mWindow, std::max(minimum.x, 1), std::max(minimum.y, 1));
    SDL_SetWindowMaximumSize(mWindow, std::max(maximum.x, 1), std::max(maximum.y, 1));
  }
  void SetFullScreen(bool fullScreen) override {
    SDL_SetWindowFullscreen(mWindow, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    Redisplay();
  }
  // Not every video driver can capture; without it the drag ends at the window's edge.
  void CaptureMouse(bool capture) override { SDL_CaptureMouse(capture ? SDL_TRUE : SDL_FALSE); }

  void Present(const WindowPicture& picture) override {
    if (mPresenter) mPresenter->Present(picture);
  }
  void Redisplay() override {
    if (mPresenter) mPresenter->Redisplay();
  }
  TranslationTarget Target() const { return {mHandle, mPicture, PixelSize()}; }

private:
  WindowHandle mHandle;
  SDL_Window* mWindow;
  std::unique_ptr<SdlPresenter> mPresenter;
  Point mPicture;
};

// The window an event is for: the one it names, else (when it names none) the only one there
// is. An event of a window that is gone, still queued when it closed, reaches no window.
SdlWindow* EventWindow(const SDL_Event& event) {
  uint32_t id = 0;
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: id = event.key.windowID; break;
    case SDL_TEXTINPUT: id = event.text.windowID; break;
    case SDL_MOUSEMOTION: id = event.motion.windowID; break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: id = event.button.windowID; break;
    case SDL_WINDOWEVENT: id = event.window.windowID; break;
    default: return nullptr;
  }
  if (id != 0) {
    auto found = WindowsById().find(id);
    return found != WindowsById().end() ? found->second : nullptr;
  }
  return WindowsById().size() == 1 ? WindowsById().begin()->second : nullptr;
}

}  // namespace

std::unique_ptr<NativeWindow> CreateNativeWindow(WindowHandle window, const std::string& title,
                                                 const Rect& bounds, bool decorated, bool resizable) {
  if (!InitializeVideo()) return CreateHeadlessWindow(bounds);
  uint32_t flags = SDL_WINDOW_HIDDEN;
  if (!decorated) flags |= SDL_WINDOW_BORDERLESS;
  if (resizable) flags |= SDL_WINDOW_RESIZABLE;
  SDL_Window* sdlWindow =
      SDL_CreateWindow(title.c_str(), bounds.left, bounds.top, bounds.Width(), bounds.Height(), flags);
  if (!sdlWindow) return nullptr;
  SDL_StartTextInput();
  return std::make_unique<SdlWindow>(window, sdlWindow, bounds);
}

void PumpNativeEvents(std::vector<Message>& messages) {
  if (WindowsById().empty()) return;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    SdlWindow* window = EventWindow(event);
    if (!window) continue;
    if (event.type == SDL_WINDOWEVENT &&
        (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
      window->Redisplay();
    gTranslator.Translate(event, window->Target(), messages);
  }
}

void WaitNativeEvents(std::chrono::milliseconds timeout) {
  if (WindowsById().empty()) {
    WaitForMainThreadCalls(timeout);
    return;
  }
  SDL_WaitEventTimeout(nullptr, static_cast<int>(timeout.count()));
}

}  // namespace platform
