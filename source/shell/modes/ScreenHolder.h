#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "shell/commands/CommandMap.h"

class ContainerWindow;
class GraphicWindow;
class ScreenBuffer;
class ScreenHost;

// What builds one full-screen mode: its window over the root window, its 256 colours and
// the command map its mode reads keys through. The mode stack enters a holder (Attach,
// Create, LoadPalette and ApplyPalette) and leaves it (Destroy).
class ScreenHolder {
public:
  using Palette = std::array<uint32_t, 256>;

  ScreenHolder() = default;
  virtual ~ScreenHolder() = default;
  ScreenHolder(const ScreenHolder&) = delete;
  ScreenHolder& operator=(const ScreenHolder&) = delete;

  // The application and the root window the screen's windows are made for.
  void Attach(ScreenHost* host, ContainerWindow* root);
  // Makes the screen's window. The screens' windows come with the screens themselves; a
  // holder whose screen has none yet makes nothing.
  virtual void Create() {}
  // Closes the screen's window when it has one.
  virtual void Destroy();
  // The screen's window is gone with the root's children: it is not closed again.
  virtual void ForgetWindows() { mpWindow = nullptr; }
  // Reads the screen's colours (0x00RRGGBB); false, with a debug line, when they cannot
  // be read, and the screen then keeps the palette it had. A holder without colours of its
  // own reads none.
  virtual bool LoadPalette() { return false; }
  // Gives the colours read last to the screen buffer and points the game palette at them;
  // nothing before a palette was read.
  void ApplyPalette(ScreenBuffer* screen);

  bool HasPalette() const { return mHasPalette; }
  const Palette& Colours() const { return mPalette; }

  CommandMap mCommandMap;
  // The screen's window; null while there is none.
  GraphicWindow* mpWindow = nullptr;

protected:
  // Reads the colour table of a bitmap file of the bitmaps folder.
  bool LoadBitmapColours(const char* fileName);
  // Takes 256 red, green, blue triples.
  void SetColoursFromTriples(const uint8_t* triples);
  // Reads the colours through a window's palette reader (0x00RRGGBB entries); false, with a
  // debug line, when it fails, and the colours read before stay.
  template <typename Window>
  bool LoadWindowColours(Window* window, const char* screenName) {
    Palette colours{};
    if (!window || !window->LoadPalette(colours.data())) return RefuseColours(screenName);
    SetColours(colours);
    return true;
  }
  void SetColours(const Palette& colours);
  bool RefuseColours(const char* screenName);

  ScreenHost* mpHost = nullptr;
  ContainerWindow* mpRoot = nullptr;

private:
  Palette mPalette{};
  bool mHasPalette = false;
};
