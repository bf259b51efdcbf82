#pragma once
#include <vector>

#include "dataset/DataSetStep.h"
#include "imagefiles/ControlImages.h"

// The joystick panel's pictures in bmp/, each part in three binding states (grey not bound,
// red another command's, green the chosen command's): "joystick.bmp" (160 x 188), the base;
// "jbutton.bmp" (156 x 23), a button up and pressed per state; "jslider.bmp" (261 x 52), a
// slider lever at the top, the middle and the bottom per state; "jhandle.bmp" (360 x 80),
// the handle leaning each way, from up-left to down-right; "jhbase.bmp" (72 x 70), the
// arrows that mark the X and Y axes, a 24-pixel column per state.
void AddJoystickImageSteps(std::vector<DataSetStep>& steps);

ControlImage JoystickBaseImage();
ControlImage JoystickButtonsImage();
ControlImage JoystickSlidersImage();
ControlImage JoystickHandleImage();
ControlImage JoystickAxisMarksImage();
