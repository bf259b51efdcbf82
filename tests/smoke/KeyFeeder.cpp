// Loaded into the real program (LD_PRELOAD) by the smoke tests that must get past its menus
// headless, where no one can type: presses one key, again and again, into the window the
// program made last, as a player at the keyboard would.
//   KEY_FEEDER_KEY    the key's SDL name ("Escape")
//   KEY_FEEDER_EVERY  milliseconds between two presses (at least 50; 1000 when not given)
// The program's own events come first; a press is a key-down and, at the next poll, its key-up.
#include <SDL.h>
#include <dlfcn.h>

#include <cstdlib>
#include <cstring>

namespace {

using PollEvent = int (*)(SDL_Event*);
using CreateWindow = SDL_Window* (*)(const char*, int, int, int, int, Uint32);

template <typename Function>
Function Real(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

Uint32 gWindowId = 0;
Uint32 gLastPress = 0;
bool gKeyIsDown = false;

Uint32 Interval() {
  const char* every = std::getenv("KEY_FEEDER_EVERY");
  long value = every ? std::strtol(every, nullptr, 10) : 1000;
  return static_cast<Uint32>(value < 50 ? 50 : value);
}

SDL_Keycode Key() {
  const char* name = std::getenv("KEY_FEEDER_KEY");
  return name ? SDL_GetKeyFromName(name) : SDLK_UNKNOWN;
}

void MakeKeyEvent(SDL_Event* event, SDL_Keycode key, bool down) {
  std::memset(event, 0, sizeof *event);
  event->type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event->key.timestamp = SDL_GetTicks();
  event->key.windowID = gWindowId;
  event->key.state = down ? SDL_PRESSED : SDL_RELEASED;
  event->key.keysym.sym = key;
  event->key.keysym.scancode = SDL_GetScancodeFromKey(key);
}

// The next made-up event: the key-up of the last press, or a new press when it is due.
bool NextKeyEvent(SDL_Event* event) {
  SDL_Keycode key = Key();
  if (gWindowId == 0 || key == SDLK_UNKNOWN || !event) return false;
  if (gKeyIsDown) {
    MakeKeyEvent(event, key, false);
    gKeyIsDown = false;
    return true;
  }
  Uint32 now = SDL_GetTicks();
  if (now - gLastPress < Interval()) return false;
  gLastPress = now;
  MakeKeyEvent(event, key, true);
  gKeyIsDown = true;
  return true;
}

}  // namespace

extern "C" SDL_Window* SDL_CreateWindow(const char* title, int x, int y, int w, int h, Uint32 flags) {
  static CreateWindow real = Real<CreateWindow>("SDL_CreateWindow");
  SDL_Window* window = real ? real(title, x, y, w, h, flags) : nullptr;
  if (window) gWindowId = SDL_GetWindowID(window);
  return window;
}

extern "C" int SDL_PollEvent(SDL_Event* event) {
  static PollEvent real = Real<PollEvent>("SDL_PollEvent");
  if (real && real(event)) return 1;
  return NextKeyEvent(event) ? 1 : 0;
}
