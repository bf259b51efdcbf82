/*
 * Decides from the environment alone. An SDL driver of dummy or offscreen gives false; otherwise a
 * non-empty X11 or Wayland display name gives true.
 */
#include "platform/display/Desktop.h"

#include <cstdlib>
#include <cstring>

namespace platform {

bool HasDesktopDisplay() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0))
    return false;
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

}  // namespace platform
