/*
 * Selects a clicked line first and reports it as activated only on a click on the already selected
 * line.
 */
#include "screens/dialogs/FileDialogList.h"

#include "Drovane/toolkit/DispatchBracket.h"

FileDialogList::FileDialogList(const platform::Rect& rect, int32_t id, GraphicWindow* parent, CommandReceiver* notify)
    : TextListWindow(rect, id, parent, notify, 1) {}

int32_t FileDialogList::OnMouseDown(int32_t, int32_t y, int32_t) {
  DispatchBracket bracket;
  const int32_t line = mTopLine + y / LineHeight();
  if (line < 0 || line >= GetCount()) return 1;
  if (line != mSelectedIndex) {
    SetSelection(line);
    return 1;
  }
  Notify(kListLineActivated, line);
  return 1;
}
