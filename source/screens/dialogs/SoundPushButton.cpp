/*
 * Wraps ButtonWindow so that a press plays the shared push-button click; the sound counts live
 * buttons through AddInstance and RemoveInstance.
 */
#include "screens/dialogs/SoundPushButton.h"

#include "screens/dialogs/ControlClickSound.h"

SoundPushButton::SoundPushButton(const platform::Rect& rect, int32_t id, GraphicWindow* parent,
                                 const char* bitmapFileName, CommandReceiver* notify, int32_t addToParent)
    : ButtonWindow(rect, id, parent, bitmapFileName, notify, addToParent) {
  gPushButtonClick.AddInstance();
}

SoundPushButton::~SoundPushButton() { gPushButtonClick.RemoveInstance(); }

// Only the way down clicks; coming back up is silent.
void SoundPushButton::SetState(int32_t state) {
  // A repeated down state plays nothing.
  if (state != mState && state == kButtonDown) gPushButtonClick.Play();
  ButtonWindow::SetState(state);
}
