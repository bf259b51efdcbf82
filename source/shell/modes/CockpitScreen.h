#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/window/WindowMessages.h"
#include "shell/modes/ScreenHolder.h"
#include "shell/modes/SkyBackdrop.h"

class CBackBuffer;
class ScreenBuffer;

// How flight goes: running, failed to start (the world did not load), failed while running
// (a frame threw). Only a running flight steps the world.
enum FlightState : int32_t { kFlightRunning = 0, kFlightFailedToStart = 1, kFlightFailedWhileRunning = 2 };

// What ShowPanelsForCamera did.
enum PanelChange : int32_t {
  kPanelsUnchanged = 0,
  kPanelsShownAgain = 1,  // the first time since the camera was on foot: back aboard
  kPanelsHidden = 2,
  kPanelsHiddenOnFoot = 3,
  kPanelsSwitchedOn = 4,  // the panel display switched on again in flight, with no walk between
};

// The screen colour around the 3D view where no panel covers it.
constexpr uint8_t kCockpitBackground = 46;

// An equipment panel's place on the screen, for one equipment bit.
struct EquipmentPanelPlace {
  uint32_t bit = 0;
  platform::Rect rect;
};
// The sizes of the four panels, for bits 1, 2, 4 and 8.
using EquipmentPanelSizes = std::array<platform::Point, 4>;
// The owned panels, bits 1, 2, 4 and 8 in that order, stacked down from the top right
// corner of a screen `screenWidth` wide, each at x = screenWidth - its width.
std::vector<EquipmentPanelPlace> EquipmentPanelPlaces(uint32_t ownedBits, int32_t screenWidth,
                                                      const EquipmentPanelSizes& sizes);

// The flight mode's holder: the 3D view's buffers and sky, the cockpit's layout and panels,
// and the map that carries the fixed flight keys and the player's bindings.
class CockpitScreen : public ScreenHolder {
public:
  enum class BindingSource { kFile, kDefaults };

  CockpitScreen();
  ~CockpitScreen() override;

  // Rebuilds the binding list: the fixed flight keys first, then "input.cfg", or the
  // built-in defaults when it cannot be loaded; a later binding wins its key, so the
  // player's beat the fixed ones. Then the tables are rebuilt.
  BindingSource LoadBindings();

  // The colour map "PEL3D1" of "PEL3D1.ZEF": the colours the world is drawn in.
  bool LoadPalette() override;

  // The layout for a screen of that size: the full view rectangle over the top of the
  // screen above the panels while they show, the whole screen while they are away; and the
  // small one, half its size, in the render buffer.
  void SetLayout(int32_t screenWidth, int32_t screenHeight);
  // The sky (by the night flag) and the half-size render buffer for the screen's size, and
  // the world's day/night hook pointed at the sky. Any earlier ones are destroyed first.
  void CreateRenderBuffers(int32_t screenWidth, int32_t screenHeight);
  // The engine's frame pointer is cleared first, since it may point into the buffer.
  void DestroyRenderBuffers();

  // Shows the panels while the panel display is on and the camera is not on foot, hides
  // them otherwise (the view then takes the whole screen); hiding fills the screen outside
  // the view rectangle with the background colour.
  PanelChange ShowPanelsForCamera(int32_t cameraMode, ScreenBuffer* screen);
  // The screen outside the view rectangle in the background colour, but for the windows
  // shown there over the root (the panels, a dialog), which draw themselves: what hidden
  // panels or a closed window left there goes.
  void FillAroundView(ScreenBuffer* screen, const GraphicWindow* root = nullptr) const;

  // The cockpit's panels over the root window.
  void Create() override;
  // The compass and radio panel (with the music radio) and the dashboard along the bottom
  // of the screen, 456 wide: on 480 rows the compass at (0, 355)-(456, 398) and the
  // dashboard at (0, 398)-(456, 480). Each is initialised and joins the panels.
  // Then, at the right edge, the radar panel (on 640 x 480 at (455, 290)-(640, 438)) and the
  // passenger drawer over the bottom right corner, closed at (454, 437)-(640, 480).
  void CreateCockpitWindows();
  // One equipment panel for each equipment bit of the game record, where
  // EquipmentPanelPlaces puts it; each holds its commands through the host.
  void CreateEquipmentPanels();
  // Shows or hides the equipment panels among the shown panels (they stand over the view,
  // which the next frame draws where they were).
  void ToggleEquipmentDisplay();

  void ForgetWindows() override;
  void Destroy() override;

  CBackBuffer* RenderBuffer() const { return mpRenderBuffer.get(); }
  SkyBackdrop& Sky() { return mSky; }
  const platform::Rect& FullView() const;
  platform::Rect SmallView() const;

  int32_t mFlightState = kFlightRunning;
  // The panel display and the equipment panels' display, switched by the player.
  int32_t mPanelDisplay = 1;
  int32_t mEquipmentDisplay = 1;
  // Whether the panels show now.
  bool mPanelsShown = true;
  // Whether the camera was on foot since the panels last came back.
  bool mWalkedSincePanels = false;
  // The cockpit's windows; the panels come with the instruments.
  std::vector<GraphicWindow*> mPanels;
  // Those of them that are equipment panels.
  std::vector<GraphicWindow*> mEquipmentPanels;

private:
  void SetPanelsVisible(bool visible);

  SkyBackdrop mSky;
  std::unique_ptr<CBackBuffer> mpRenderBuffer;
  platform::Rect mPanelView;
  platform::Rect mWholeView;
};

// Appends the flight keys the player cannot change.
void AddFixedFlightBindings(KeyBindingList& list);
