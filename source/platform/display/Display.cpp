/*
 * Brings SDL's video subsystem up at most once, keeping the outcome in gVideoState, and answers
 * from it whether a window can be shown and how large the desktop is. Later calls read the cached
 * state instead of starting SDL again.
 */
#include "platform/display/Display.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

enum class VideoState { Untried, Available, Unavailable };
VideoState gVideoState = VideoState::Untried;

// What a headless run reports: the size of SDL's own headless display.
constexpr DesktopMode kHeadlessDesktop{1024, 768, 8};

// Only the first call tries SDL. Every later call returns the cached outcome whatever it passes,
// so reportFailure counts only on that first try.
bool TryVideo(bool reportFailure) {
  if (gVideoState != VideoState::Untried) return gVideoState == VideoState::Available;
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  gVideoState = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 ? VideoState::Available : VideoState::Unavailable;
  if (gVideoState == VideoState::Unavailable && reportFailure)
    std::fprintf(stderr, "No video device (%s): running without a window.\n", SDL_GetError());
  return gVideoState == VideoState::Available;
}

bool IsWindowlessDriver(const char* name) {
  return name && (std::strcmp(name, "dummy") == 0 || std::strcmp(name, "offscreen") == 0);
}

}  // namespace

bool InitializeVideo() {
  return TryVideo(true);
}

bool NoDisplayFound() {
  const char* chosen = std::getenv("SDL_VIDEODRIVER");
  // A driver the user named through the variable counts as chosen on purpose, so this returns
  // false without bringing up video.
  if (chosen && chosen[0]) return false;
  return !TryVideo(false) || IsWindowlessDriver(SDL_GetCurrentVideoDriver());
}

bool WindowlessVideoDriver() { return IsWindowlessDriver(SDL_GetCurrentVideoDriver()); }

void ShutdownVideo() {
  if (gVideoState == VideoState::Available) SDL_Quit();
  // Setting Unavailable rather than Untried means TryVideo never starts SDL again after shutdown.
  gVideoState = VideoState::Unavailable;
}

DesktopMode GetDesktopMode() {
  SDL_DisplayMode mode{};
  // Falls back to the headless size when video is missing or the mode query fails. The depth is
  // always 8, whatever the real desktop uses.
  if (!InitializeVideo() || SDL_GetDesktopDisplayMode(0, &mode) != 0) return kHeadlessDesktop;
  return {mode.w, mode.h, 8};
}

}  // namespace platform
