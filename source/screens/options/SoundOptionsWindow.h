#pragma once
#include <cstdint>

#include "screens/dialogs/OkCancelDialog.h"
#include "sound/RadioState.h"

class SliderWindow;
class SoundCheckBox;

// The modal "Sound" dialog: the effects' volume, and the music radio's volume (its lowest
// part switches the radio off), station, DJ and commercials. The values live in the
// controls; OK reports 1001, Cancel or Escape 1002, and the opener reads them on OK.
class SoundOptionsWindow : public OkCancelDialog {
public:
  static constexpr int32_t kWindowId = 2006;

  SoundOptionsWindow(const platform::Rect& rect, int32_t id, GraphicWindow* parent, CommandReceiver* notify,
                     int32_t addToParent);

  // The labels, the two check boxes, the three sliders and the buttons; then modal and the
  // taker of keys. 1.
  int32_t Initialize() override;

  virtual int32_t SetEffectVolume(const int32_t* volume);
  // The volume of the effect slider's place, also written through the pointer.
  virtual int32_t GetEffectVolume(int32_t* volume) const;
  // A radio stored off opens with its volume slider at the bottom; the station slider
  // runs over the stations there are.
  virtual int32_t SetRadioSettings(const RadioState* state, int32_t stationCount);
  // The bottom of the volume slider (below 600) is the radio off; the record is marked
  // as filled here.
  virtual void GetRadioSettings(RadioState* state) const;

private:

  SliderWindow* mEffectVolume = nullptr;
  SliderWindow* mStation = nullptr;
  SliderWindow* mRadioVolume = nullptr;
  SoundCheckBox* mDj = nullptr;
  SoundCheckBox* mCommercials = nullptr;
};
