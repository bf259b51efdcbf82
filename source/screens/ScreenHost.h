#pragma once
#include <cstdint>

class CommandReceiver;

// What the game's screens ask of the application. The screens' library sits below the
// shell, so the application implements this interface and hands it to the windows it
// creates; later screens add their operations here.
class ScreenHost {
public:
  virtual ~ScreenHost() = default;
  // A cockpit button holds (on) or releases a flight command with the mouse: bit 0x20 of
  // the command in the flight screen's map.
  virtual void SetCommandHeld(int32_t command, bool on) = 0;
  // Where the screens' windows report their commands.
  virtual CommandReceiver* WindowCommandReceiver() = 0;
};
