#pragma once
#include <string>

#include "Drovane/toolkit/GraphicWindow.h"
#include "game/KeyBinding.h"

class TextListWindow;

// The modal "Keyboard Controls" window: every bound command beside the keyboard keys that
// trigger it, in two columns that scroll and select as one table; OK reports 1001 to the
// opener and closes the window.
class KeyboardListWindow : public GraphicWindow {
public:
  static constexpr int32_t kWindowId = 10001;
  static constexpr int32_t kOkReport = 1001;

  // Sized by "menu4.bmp"; the opener initialises it, centres it and adds its bindings.
  KeyboardListWindow(GraphicWindow* parent, CommandReceiver* notify);

  // While rows are added nothing is answered (0); a column's scroll or selection moves
  // the other; OK reports and closes. 1 otherwise.
  int32_t DoCommand(GraphicWindow* sender, int32_t senderId, int32_t code, intptr_t value) override;
  int32_t OnKeyDown(uint32_t key, uint32_t flags) override;
  // The title, the headings, the two columns and OK; then modal and the taker of keys.
  int32_t Initialize() override;
  // One row per command id from 1 to 57 in the list, in ascending order, with its
  // keyboard bindings in list order.
  virtual void AddBindings(const KeyBindingList& list);

  // The command's name (string 150 + id).
  static std::string GetCommandName(int32_t command);
  // Appends ", " before all but the first key, then "Control-Alt-Shift-" as the modifier
  // bits say (2 Control, 4 Alt, 1 Shift), then the key's name (string 700 + key).
  static void AppendKeyText(std::string& text, int32_t key, int32_t modifiers, int32_t n);

  TextListWindow* CommandColumn() const { return mCommands; }
  TextListWindow* KeysColumn() const { return mKeys; }

private:
  void ReportOkAndClose();
  void AddTexts();
  TextListWindow* AddColumn(const platform::Rect& rect, int32_t id);
  void Follow(TextListWindow& from, TextListWindow& to, int32_t code);

  TextListWindow* mCommands = nullptr;
  TextListWindow* mKeys = nullptr;
  bool mBusy = true;
};
