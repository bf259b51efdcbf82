#pragma once
#include "Drovane/toolkit/TextListWindow.h"

// A line the list's owner should act on: the value is the line's index.
constexpr int32_t kListLineActivated = 0x10005;

// The file dialog's list: a click selects the line under the pointer, a second click on the
// selected line reports it as activated. It leaves the keyboard with its dialog, which hands
// it the keys that move the selection.
class FileDialogList : public TextListWindow {
public:
  FileDialogList(const platform::Rect& rect, int32_t id, GraphicWindow* parent, CommandReceiver* notify);

  int32_t OnMouseDown(int32_t x, int32_t y, int32_t buttons) override;
};
