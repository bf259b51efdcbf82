#pragma once
#include <cstdint>
#include <string>

class GraphicWindow;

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

  // What a modal dialog's own loop needs. The window it opens over, centred (the root);
  // null when there is none.
  virtual GraphicWindow* DialogParent() = 0;
  // Draws the windows and shows the frame.
  virtual void DrawAndPresent() = 0;
  virtual void Wait(uint32_t milliseconds) = 0;
  // The folder a file dialog starts in when it is given none that exists.
  virtual std::string DefaultDialogFolder() = 0;
  // Where the screens' windows report their commands.
  virtual CommandReceiver* WindowCommandReceiver() = 0;
};
