#pragma once
#include <string>
#include <vector>

#include "Drovane/files/HotSpot.h"
#include "dataset/DataSetStep.h"
#include "imagefiles/ControlImages.h"

// The controls dialog's pictures in bmp/: "input.bmp" (580 x 430), the dialog with the
// panel area, the two list wells and room for the instructions and buttons; "input_b.bmp"
// (500 x 217), the empty panel area from (40, 9); "keyboard.bmp" (500 x 200), a key face
// for every region of the key-region sources (resources/201-keys.hspt, 301-pad-on.hspt)
// and the lamps' sockets; "keylight.bmp" (10 x 8), the lamp lit and dark; "nontext.bmp"
// (130 x 10), the ten key symbols. The joystick's pictures are JoystickImageSteps'.
void AddControlsDialogImageSteps(std::vector<DataSetStep>& steps);

ControlImage ControlsDialogImage();
// The keyboard with a key face on every region's bounding rectangle.
ControlImage KeyboardImage(const std::vector<HotSpot>& keys);
