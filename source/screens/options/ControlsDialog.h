#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Drovane/toolkit/GraphicWindow.h"
#include "game/KeyBinding.h"

class JoystickPanel;
class KeyboardPanel;
class TextListWindow;
class TextWindow;

// The modal dialog on which the player binds game commands (2 to 32) to keyboard keys and
// joystick controls. A device list (the keyboard, then each joystick) and a command list
// choose what the keyboard or joystick panel shows: the chosen command's keys or controls,
// the other commands' and the reserved keys. A key pressed, a key clicked or a control
// clicked toggles its binding; an axis takes a command and its opposite together. OK reports
// kWindowOk and Cancel or Esc kWindowCancel to the opener, which saves or drops the edits.
class ControlsDialog : public GraphicWindow {
public:
  static constexpr int32_t kWindowId = 2004;
  // The children.
  static constexpr int32_t kOkId = 1;
  static constexpr int32_t kCancelId = 2;
  static constexpr int32_t kDefaultsId = 3;
  static constexpr int32_t kInstructionsId = 4;
  static constexpr int32_t kKeyboardPanelId = 5;
  static constexpr int32_t kJoystickPanelId = 6;
  static constexpr int32_t kDeviceListId = 7;
  static constexpr int32_t kCommandListId = 8;
  static constexpr int32_t kListAllId = 9;
  // Where a panel's colours come from: the chosen command's keys, the other commands', and
  // the keys that may never be bound.
  static constexpr int32_t kChosenKeyColor = 157;
  static constexpr int32_t kOtherKeyColor = 100;
  // Black names do not read on the dark red of keys bound to other commands nor on the dark
  // grey of reserved keys.
  static constexpr uint32_t kOtherKeyLabelColor = 0xFFFFFF;
  static constexpr int32_t kReservedKeyColor = 54;
  static constexpr uint32_t kReservedKeyLabelColor = 0xFFFFFF;
  // What a key or control is to the chosen command.
  enum ControlState : int32_t { kFree = 0, kReserved = 1, kChosen = 2, kTaken = 3 };

  // Sized by "input.bmp"; the opener initialises it, centres it and gives it its bindings.
  ControlsDialog(GraphicWindow* parent, CommandReceiver* notify);
  ~ControlsDialog() override;

  // While initialising, nothing is answered (0).
  int32_t DoCommand(GraphicWindow* sender, int32_t senderId, int32_t code, intptr_t value) override;
  // The panels, lists, instructions and buttons; the first device and command chosen; then
  // modal and the taker of keys. 1.
  int32_t Initialize() override;
  // Esc reports kWindowCancel. Every key gives 1; 0 while the dialog is hidden.
  int32_t OnKeyDown(uint32_t key, uint32_t flags) override;

  virtual void FillDeviceList();
  virtual void FillCommandList();
  // Bindings of bindable commands become the editable ones; the rest are kept for the listing.
  virtual void SetBindings(const KeyBindingList& list);
  // Writes the editable bindings as the key-binding file; false when it could not.
  virtual bool SaveBindings();

  // What the key (device 0) or joystick control (devices 1-4) is to the chosen command.
  int32_t QueryControlState(int32_t control, int32_t device) const;
  // Whether the control is an axis on which the command's opposite is bound.
  bool IsOppositeBoundOnAxis(int32_t device, int32_t command, int32_t control) const;

  bool IsModified() const { return mModified != 0; }
  const KeyBindingList& EditableBindings() const { return mEditable; }
  const KeyBindingList& FixedBindings() const { return mFixed; }
  KeyboardPanel* Keyboard() const { return mpKeyboard; }
  JoystickPanel* Joystick() const { return mpJoystick; }
  TextListWindow* DeviceList() const { return mpDevices; }
  TextListWindow* CommandList() const { return mpCommands; }

private:
  struct DeviceRow {
    std::string text;
    int32_t device = 0;
  };
  struct CommandRow {
    std::string text;
    int32_t command = 0;
  };

  void CreateChildren();
  TextListWindow* CreateList(const platform::Rect& rect, int32_t id);
  void CreateButton(int32_t left, int32_t top, int32_t id, uint32_t stringId);
  void Report(int32_t code);
  void RestoreDefaults();
  void OpenListing();

  // The panel of the chosen device with the chosen command's colours; with patch, the
  // panel area is cleared first.
  void Refresh(bool patch);
  void ShowKeyboard();
  void ShowJoystick(int32_t device);
  void HideKeyboard();
  void HideJoystick();
  void DrawPanelBackground();
  int32_t SelectedDevice() const;
  int32_t SelectedCommand() const;

  int32_t OnKeyboardPanelEvent(int32_t code, intptr_t value);
  int32_t OnJoystickPanelEvent(int32_t code, intptr_t value);
  // The axis takes the command and, when it has one, its opposite.
  void BindAxis(int32_t device, int32_t command, int32_t control);
  void AddBinding(int32_t device, int32_t command, int32_t control);
  void RemoveBinding(int32_t command, int32_t device, int32_t control);
  void Edited();

  KeyboardPanel* mpKeyboard = nullptr;
  JoystickPanel* mpJoystick = nullptr;
  TextListWindow* mpDevices = nullptr;
  TextListWindow* mpCommands = nullptr;
  TextWindow* mpInstructions = nullptr;
  std::vector<DeviceRow> mDeviceRows;
  std::vector<CommandRow> mCommandRows;
  KeyBindingList mFixed;
  KeyBindingList mEditable;
  int32_t mModified = 0;
  int32_t mInitializing = 1;
};
