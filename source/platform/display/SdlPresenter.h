#pragma once
#include <SDL.h>

#include <memory>
#include <optional>

#include "platform/display/PresentPacer.h"
#include "platform/display/PresentPath.h"
#include "platform/display/WindowPicture.h"

namespace platform {

// Shows a window's 8-bit pictures on the display, letterboxed in black, through one of the
// ways SDL offers (PresentPath.h). Without vertical sync each present waits for the
// display's next refresh, so that a game with nothing else to pace it does not spin.
class SdlPresenter {
public:
  virtual ~SdlPresenter() = default;
  // Converts the picture through its colours and shows it. As with the window's Present,
  // the picture stays, unchanged, until the next.
  virtual void Present(const WindowPicture& picture) = 0;
  // Shows the last picture again as it was converted then; black alone before the first.
  virtual void Redisplay() = 0;

protected:
  // Waits, when this presenter paces itself, until the display's next refresh is due.
  void WaitForRefresh();
  std::optional<PresentPacer> mPacer;
};

// The presenter of the path chosen for this process: the first window chooses it through
// the probe (PresentProbe.h; HALVORINE_PRESENT forces a path); later windows take the same
// path. Falls back to the window's surface when the chosen path cannot be had.
std::unique_ptr<SdlPresenter> CreateSdlPresenter(SDL_Window* window);

// The two families of presenters; null when SDL cannot make one for the window.
std::unique_ptr<SdlPresenter> CreateRendererPresenter(SDL_Window* window, SDL_Renderer* renderer);
std::unique_ptr<SdlPresenter> CreateSurfacePresenter(SDL_Window* window);

// SDL's OpenGL renderer for the window, with vertical sync where the driver gives it; null
// where there is none.
SDL_Renderer* CreateOpenGlRenderer(SDL_Window* window);

// A pacer at the window's display rate, or none where the display paces presents itself or
// there is no display to wait for (SDL's window-less drivers).
std::optional<PresentPacer> PacerFor(SDL_Window* window, bool verticalSync);

}  // namespace platform
