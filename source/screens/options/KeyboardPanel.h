#pragma once
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "Drovane/text/GdiFont.h"
#include "Drovane/files/HotSpot.h"
#include "Drovane/toolkit/GraphicWindow.h"

class CBackBuffer;

// Reports of the keyboard panel to its owner. A key report's value points to the virtual
// key; a mouse report's to the key and then the mouse-button word.
constexpr int32_t kPanelKeyPressed = 0x10001;
constexpr int32_t kPanelKeyReleased = 0x10002;
constexpr int32_t kPanelKeyClicked = 0x10003;
constexpr int32_t kPanelKeyMouseUp = 0x10004;
constexpr int32_t kPanelKeyMouseMove = 0x10005;

// A key of the picture, the palette index its face is filled with and the colour of its name
// (0x00RRGGBB) on that face.
struct KeyColor {
  int32_t key = 0;
  int32_t colorIndex = 0;
  uint32_t labelColor = 0x000000;
};

// The picture of a keyboard in the controls dialog: every key with its name, the keys the
// owner colours, and the Num Lock, Caps Lock and Scroll Lock lamps as they are on the real
// keyboard. It reports which key the player pressed on the real keyboard or clicked on the
// picture; the owner decides what that means.
class KeyboardPanel : public GraphicWindow {
public:
  static constexpr const char* kPicture = "keyboard.bmp";
  // The key-region resources: this base plus the language number.
  static constexpr uint32_t kMainBlockRegions = 200;
  static constexpr uint32_t kPadOnRegions = 300;
  static constexpr uint32_t kPadOffRegions = 400;

  KeyboardPanel(const platform::Rect& rect, int32_t id, GraphicWindow* parent, CommandReceiver* notify,
                int32_t addToParent);
  ~KeyboardPanel() override;

  // Loads the key regions, reads the lamps, takes the keyboard and makes the images. 1.
  int32_t Initialize() override;
  // The picture, then the lamps' and the symbols' pictures when they are not loaded yet.
  CBackBuffer* CreateImage(int32_t sizeFromImage) override;
  void DestroyImage() override;
  // The picture with its lamps, then the coloured keys and the labels, into the target.
  int32_t Draw() override;
  // Reported while visible (1); 0 while hidden.
  int32_t OnKeyDown(uint32_t key, uint32_t flags) override;
  int32_t OnKeyUp(uint32_t key, uint32_t flags) override;
  // A press first takes the keyboard. Events over a key are reported; every one gives 1.
  int32_t OnMouseDown(int32_t x, int32_t y, int32_t buttons) override;
  int32_t OnMouseUp(int32_t x, int32_t y, int32_t buttons) override;
  int32_t OnMouseMove(int32_t x, int32_t y) override;
  // Dirty, or a lock key changed since the last drawing.
  bool NeedsRedraw() const override;

  // Whether the key has a region in the main block or the current pad.
  virtual bool HasKey(int32_t key) const;
  // The first region holding the point, main block first, then the current pad.
  virtual bool KeyAtPoint(int32_t x, int32_t y, int32_t& key) const;
  // The key's name (string 700 + key) in the language (0 = current).
  virtual std::string GetKeyName(int32_t language, int32_t key) const;
  // The name drawn on a key whose label goes in area.
  std::string LabelFor(int32_t key, const platform::Rect& area) const;
  // False for the thirteen keys drawn with a symbol: Tab, Shift, the arrows, Enter,
  // Backspace, the pad's operators and Space.
  virtual bool HasTextLabel(int32_t key) const;
  // The key's symbol in "nontext.bmp"; Space's is empty. False for any other key.
  virtual bool GetSymbolRect(int32_t key, platform::Rect& rect) const;

  // The owner's colours; the first entry of a key counts.
  std::vector<KeyColor> mKeyColors;

protected:
  virtual void DrawKeyColors();
  virtual void DrawKeyLabels();
  virtual void DrawLockLights();

private:
  struct LockStates {
    bool numLock = false;
    bool capsLock = false;
    bool scrollLock = false;
    bool operator==(const LockStates&) const = default;
  };
  static LockStates ReadLockStates();
  // The resource of the current language, or language 1's when it has none.
  static void LoadKeyRegions(std::list<HotSpot>& list, uint32_t base);
  void ReadLocks();
  const std::list<HotSpot>& CurrentPad() const { return mLocks.numLock ? mPadOn : mPadOff; }
  // Every region drawn and hit: the main block, then the current pad.
  std::vector<const HotSpot*> Regions() const;
  const KeyColor* ColorOf(int32_t key) const;
  // The region's bounding rectangle in the target.
  platform::Rect TargetRect(const HotSpot& region) const;
  int32_t ReportMouse(int32_t code, int32_t x, int32_t y, int32_t buttons);

  std::list<HotSpot> mMainBlock;
  std::list<HotSpot> mPadOn;
  std::list<HotSpot> mPadOff;
  std::unique_ptr<CBackBuffer> mpLights;
  std::unique_ptr<CBackBuffer> mpSymbols;
  std::unique_ptr<GdiFont> mpLabelFont;
  LockStates mLocks;
};
