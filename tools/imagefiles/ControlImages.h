#pragma once
#include <cstdint>
#include <vector>

// One of the toolkit's control bitmaps: its size and pixels (rows top-down).
struct ControlImage {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint8_t> pixels;
};

// The push button: disabled, up and pressed, 80 x 28 each.
ControlImage ButtonImage();
// The check-up's push button, the same size: light, dark when pressed.
ControlImage CheckupButtonImage();
// The push button of a dialog that stacks OK 28 pixels above Cancel: the same faces, 25
// high, so that the two stand 3 pixels apart.
ControlImage StackedButtonImage();
// The check box and the radio button: off and on disabled, off and on, 20 x 20 each.
ControlImage CheckBoxImage();
ControlImage RadioButtonImage();
// The check box of a dialog whose labels start 60 pixels right of the boxes' places and
// 8 rows below them: each 20 x 20 frame in the bottom right of a 59 x 28 frame, the rest
// transparent, so that the box shows just left of its label and level with it.
ControlImage CheckBoxBesideLabelImage();
